#pragma once

#include <string_view>

#include "screen/layout.h"

namespace quarvo {

class Screen;

// A file-utilities screen's heading: row 4, the prompt row 18 and the file fields of rows 22
// and 23 cleared in the colours in force, then `heading` at `at`.
void DrawUtilityHeading(Screen& screen, layout::Position at, std::string_view heading);

}  // namespace quarvo
