#pragma once

#include <string_view>

#include "core/omm_parse.h"

namespace quarvo {

// Reads OMM records in KVN: lines of "KEYWORD = value", a unit in brackets after the value
// allowed ("15.5 [rev/day]"), COMMENT lines, blank lines, and several messages in one file.
// A message begins at CCSDS_OMM_VERS, or where a keyword of the record comes a second time
// in a file that does not write the version. A line of any other shape is refused with its
// place.
OmmParse ReadOmmKvn(std::string_view text);

}  // namespace quarvo
