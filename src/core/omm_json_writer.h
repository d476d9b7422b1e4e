#pragma once

#include <memory>

#include "core/element_encoding.h"

namespace quarvo {

// Sets as CelesTrak writes OMM in JSON: an array of flat objects, one a set, the keywords as
// its members, numbers as JSON numbers and texts as strings.
std::unique_ptr<ElementEncoding> OmmJsonEncoding();

}  // namespace quarvo
