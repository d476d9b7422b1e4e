#pragma once

#include <string_view>

namespace quarvo {

// Whether a typed file name keeps to the 8.3 form of the disk operating system: at most 8
// characters before the first "." (or in a name without one) and at most 3 after each ".".
// Each directory of a path ("\" or "/" separated) is held to the same rule.
bool IsShortFileName(std::string_view name);

}  // namespace quarvo
