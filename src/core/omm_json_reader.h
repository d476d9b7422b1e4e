#pragma once

#include <string_view>

#include "core/omm_parse.h"

namespace quarvo {

// Reads OMM records in JSON: an array of flat objects of keywords (or one such object), the
// values numbers (as CelesTrak writes them), strings (as Space-Track writes every value) or
// null. A value that is an object or an array is no keyword of a record and is passed over.
// A text that is not well-formed JSON is refused with the place where it breaks.
OmmParse ReadOmmJson(std::string_view text);

}  // namespace quarvo
