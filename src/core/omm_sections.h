#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/omm_values.h"

namespace quarvo {

// One OMM message as the CCSDS forms (XML and KVN) lay it out: the header, the metadata,
// the mean elements, the two-line parameters and the user-defined parameters, each in the
// standard's order of keywords, with the comments the record carried. The values stand
// where they were given (or are the fallbacks below): a writer keeps one OmmSections and
// its values for set after set.
struct OmmSections {
  const std::string* version = nullptr;  // CCSDS_OMM_VERS
  std::vector<const std::string*> comments;
  std::vector<const OmmValue*> header;
  std::vector<const OmmValue*> metadata;
  std::vector<const OmmValue*> mean_elements;
  std::vector<const OmmValue*> tle_parameters;
  // Keywords of no section of the standard.
  std::vector<const OmmValue*> user_defined;
};

// The sections of a set's values into `sections`. What the message needs and the values
// lack is filled in: version 2.0, `creation_date` (a CREATION_DATE value), the originator
// QUARVO, the centre EARTH, the frame TEME, the time system UTC and the theory SGP4.
void OmmSectionsOf(const std::vector<OmmValue>& values, const OmmValue& creation_date, OmmSections& sections);

// The time of writing as a creation date, ISO-8601 UTC to the second.
std::string CreationDateNow();

}  // namespace quarvo
