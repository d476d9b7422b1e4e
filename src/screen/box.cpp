/*
 * Draws single-line boxes on the character screen, one row at a time from top to bottom.
 * DrawBoxRow picks the characters for a row; both DrawBox overloads decide what kind of row each
 * one is and go through it, except for sides without a filled interior, which are written
 * directly. Rows and columns are absolute screen positions, and the last row and column belong to
 * the box.
 */
#include "screen/box.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "screen/screen.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo {

void DrawBoxRow(Screen& screen, int row, int left, int right, BoxLine line, ColorPair border, ColorPair fill) {
  char first = cp437::kVertical;
  char last = cp437::kVertical;
  char middle = cp437::kHorizontal;
  switch (line) {
    case BoxLine::kTop: first = cp437::kTopLeft, last = cp437::kTopRight; break;
    case BoxLine::kDivider: first = cp437::kLeftTee, last = cp437::kRightTee; break;
    case BoxLine::kSide: middle = ' '; break;
    case BoxLine::kBottom: first = cp437::kBottomLeft, last = cp437::kBottomRight; break;
  }
  screen.WriteAt(row, left, std::string_view(&first, 1), border);
  // The line between the edges has right - left - 1 characters: columns 1 and 80 leave 78, from
  // column 2 to 79. The lower limit of 0 keeps a negative count from becoming a huge size in the
  // cast.
  screen.WriteAt(row, left + 1, std::string(static_cast<std::size_t>(std::max(0, right - left - 1)), middle), fill);
  screen.WriteAt(row, right, std::string_view(&last, 1), border);
}

void DrawBox(Screen& screen, const Box& box, ColorPair border, ColorPair interior, std::initializer_list<int> dividers,
             bool fill) {
  DrawBoxRow(screen, box.top, box.left, box.right, BoxLine::kTop, border, border);
  for (int row = box.top + 1; row < box.bottom; ++row) {
    // Only rows strictly inside the box are looked up, so a divider given on the top or bottom row
    // has no effect.
    if (std::find(dividers.begin(), dividers.end(), row) != dividers.end()) {
      DrawBoxRow(screen, row, box.left, box.right, BoxLine::kDivider, border, border);
    } else if (fill) {
      DrawBoxRow(screen, row, box.left, box.right, BoxLine::kSide, border, interior);
    } else {
      screen.WriteAt(row, box.left, std::string(1, cp437::kVertical), border);
      // No colours are passed here: the right side takes those in force after the left side is
      // written.
      screen.WriteAt(row, box.right, std::string(1, cp437::kVertical));
    }
  }
  DrawBoxRow(screen, box.bottom, box.left, box.right, BoxLine::kBottom, border, border);
}

void DrawBox(Screen& screen, const Box& box, ColorPair border, const std::function<ColorPair(int)>& fill,
             std::initializer_list<int> dividers) {
  for (int row = box.top; row <= box.bottom; ++row) {
    BoxLine line = BoxLine::kSide;
    if (row == box.top) {
      line = BoxLine::kTop;
    } else if (row == box.bottom) {
      line = BoxLine::kBottom;
    } else if (std::find(dividers.begin(), dividers.end(), row) != dividers.end()) {
      line = BoxLine::kDivider;
    }
    // `fill` is asked for every row, the top and bottom included, so it must hold a callable that
    // answers for the whole range.
    DrawBoxRow(screen, row, box.left, box.right, line, border, fill(row));
  }
}

void DrawScreenFrame(Screen& screen, const ColorScheme& colors) {
  using namespace layout;
  // Dividers are screen rows, not offsets into the box.
  DrawBox(screen, FrameBox(kTitleBox), colors.border, colors.menu, {3});
  DrawBox(screen, FrameBox(kStatusBox), colors.border, colors.menu, {19, 21});
  screen.SetColors(colors.menu);
}

void ClearArea(Screen& screen, const layout::Area& area) {
  for (int row = area.rows.first; row <= area.rows.last; ++row) screen.WriteAt(row, area.col, Blanks(area.width));
}

}  // namespace quarvo
