#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/omm_values.h"

namespace quarvo {

// One OMM message as the CCSDS forms (XML and KVN) lay it out: the header, the metadata,
// the mean elements, the two-line parameters and the user-defined parameters, each in the
// standard's order of keywords, with the comments the record carried.
struct OmmSections {
  std::string version;  // CCSDS_OMM_VERS
  std::vector<std::string> comments;
  std::vector<OmmValue> header;
  std::vector<OmmValue> metadata;
  std::vector<OmmValue> mean_elements;
  std::vector<OmmValue> tle_parameters;
  // Keywords of no section of the standard, named without a USER_DEFINED_ in front.
  std::vector<OmmValue> user_defined;
};

// The sections of a set's values. What the message needs and the values lack is filled in:
// version 2.0, `creation_date` and the originator QUARVO, the centre EARTH, the frame TEME,
// the time system UTC and the theory SGP4.
OmmSections OmmSectionsOf(const std::vector<OmmValue>& values, std::string_view creation_date);

// The time of writing as a creation date, ISO-8601 UTC to the second.
std::string CreationDateNow();

}  // namespace quarvo
