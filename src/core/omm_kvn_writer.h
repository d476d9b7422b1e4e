#pragma once

#include <memory>
#include <string_view>

#include "core/element_encoding.h"

namespace quarvo {

// Sets as CCSDS OMM in KVN: a message a set, each "KEYWORD = value" lines from
// CCSDS_OMM_VERS on (the header, comments, the metadata, the mean elements, the two-line
// parameters, further keywords of the set's record as USER_DEFINED_ ones), messages
// parted by an empty line. Messages whose record carries no creation date take
// `creation_date`.
std::unique_ptr<ElementEncoding> OmmKvnEncoding(std::string_view creation_date);

}  // namespace quarvo
