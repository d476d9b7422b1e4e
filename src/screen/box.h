#pragma once

#include <functional>
#include <initializer_list>

#include "screen/cell.h"
#include "screen/layout.h"

namespace quarvo {

class Screen;

// A box of single lines: corners at (top, left), (top, right), (bottom, left) and
// (bottom, right), code page 437 characters 218, 191, 192, 217, 196 and 179.
struct Box {
  int top;
  int left;
  int bottom;
  int right;
};

// A box across the whole frame, from column 1 to 80, over `rows`.
constexpr Box FrameBox(layout::Rows rows) { return {rows.first, layout::kFrameLeft, rows.last, layout::kFrameRight}; }

// The boxes of the screens of their own (the sort, the configuration editor, the AMSAT
// conversion, the element editor): the title box on rows 1 to 3 and the key box on rows 21
// to 25.
inline constexpr Box kShortTitleFrame = FrameBox(layout::kShortTitleBox);
inline constexpr Box kKeyFrame = FrameBox(layout::kKeyBox);

// What one row of a box shows between its two edge columns.
enum class BoxLine {
  kTop,      // corners 218 and 191 around a line of 196
  kDivider,  // tees 195 and 180 around a line of 196
  kSide,     // sides 179 around blanks
  kBottom,   // corners 192 and 217 around a line of 196
};

// One row of a box from column `left` to `right`: the two edge characters in `border`, and
// the line or the blanks between them in `fill` (the frame lines of most boxes use `border`
// for both; the statistics screen draws some dividers on the work area's background).
void DrawBoxRow(Screen& screen, int row, int left, int right, BoxLine line, ColorPair border, ColorPair fill);

// Draws `box` in `border` colours. Each row in `dividers` (strictly inside the box) becomes a
// horizontal line with tees (195, 180) at the sides. The interior rows are filled with blanks
// in `interior` colours, unless `fill` is false, when only the sides are drawn.
void DrawBox(Screen& screen, const Box& box, ColorPair border, ColorPair interior,
             std::initializer_list<int> dividers = {}, bool fill = true);

// DrawBox whose rows take the colours of their line or blanks from `fill(row)` (the
// full-screen displays colour the bands between their dividers differently).
void DrawBox(Screen& screen, const Box& box, ColorPair border, const std::function<ColorPair(int)>& fill,
             std::initializer_list<int> dividers);

// The frame of the main screens: the title box (rows 1 to 5, divider on row 3) and the status
// box (rows 17 to 25, dividers on rows 19 and 21), full width, lines in `colors.border` and
// interiors in `colors.menu`. The work area is not touched. The colours are left at
// `colors.menu`.
void DrawScreenFrame(Screen& screen, const ColorScheme& colors);

// Blanks over `area` in the current colours, row by row.
void ClearArea(Screen& screen, const layout::Area& area);

}  // namespace quarvo
