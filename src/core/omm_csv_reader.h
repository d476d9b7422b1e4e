#pragma once

#include <string_view>

#include "core/omm_parse.h"

namespace quarvo {

// Reads OMM records in CSV: a header row of keywords, in any order and with any further
// columns, then one row a record; fields may be quoted, with commas and doubled quotes
// inside. A row with a field more or less than the header is a record with that problem.
// A quote out of place, or one left open at the end, refuses the text with its place.
OmmParse ReadOmmCsv(std::string_view text);

}  // namespace quarvo
