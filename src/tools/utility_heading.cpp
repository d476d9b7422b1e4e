/*
 * Clears the four areas before it writes the heading, so a position inside one of them still keeps
 * its text.
 */
#include "tools/utility_heading.h"

#include "screen/box.h"
#include "screen/screen.h"

namespace quarvo {

void DrawUtilityHeading(Screen& screen, layout::Position at, std::string_view heading) {
  ClearArea(screen, layout::kHeadingArea);
  ClearArea(screen, layout::kPromptArea);
  ClearArea(screen, layout::kLeftFileFields);
  ClearArea(screen, layout::kRightFileFields);
  screen.WriteAt(at.row, at.col, heading);
}

}  // namespace quarvo
