#include "screen/box.h"

#include <algorithm>
#include <string>

#include "screen/cp437.h"
#include "screen/screen.h"
#include "screen/text.h"

namespace quarvo {

namespace {

void HorizontalLine(Screen& screen, int row, const Box& box, char left, char right) {
  screen.WriteAt(row, box.left, std::string(1, left) + std::string(box.right - box.left - 1, cp437::kHorizontal) + right);
}

}  // namespace

void DrawBox(Screen& screen, const Box& box, ColorPair border, ColorPair interior, std::initializer_list<int> dividers,
             bool fill) {
  const int inner_width = box.right - box.left - 1;
  screen.SetColors(border);
  HorizontalLine(screen, box.top, box, cp437::kTopLeft, cp437::kTopRight);
  for (int row = box.top + 1; row < box.bottom; ++row) {
    if (std::find(dividers.begin(), dividers.end(), row) != dividers.end()) {
      HorizontalLine(screen, row, box, cp437::kLeftTee, cp437::kRightTee);
      continue;
    }
    screen.WriteAt(row, box.left, std::string(1, cp437::kVertical), border);
    if (fill) screen.WriteAt(row, box.left + 1, Blanks(inner_width), interior);
    screen.WriteAt(row, box.right, std::string(1, cp437::kVertical), border);
  }
  HorizontalLine(screen, box.bottom, box, cp437::kBottomLeft, cp437::kBottomRight);
}

void DrawScreenFrame(Screen& screen, const ColorScheme& colors) {
  using namespace layout;
  DrawBox(screen, {kTitleBox.first, kFrameLeft, kTitleBox.last, kFrameRight}, colors.border, colors.menu, {3});
  DrawBox(screen, {kStatusBox.first, kFrameLeft, kStatusBox.last, kFrameRight}, colors.border, colors.menu, {19, 21});
  screen.SetColors(colors.menu);
}

void ClearArea(Screen& screen, const layout::Area& area) {
  for (int row = area.rows.first; row <= area.rows.last; ++row) screen.WriteAt(row, area.col, Blanks(area.width));
}

}  // namespace quarvo
