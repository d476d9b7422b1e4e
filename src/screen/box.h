#pragma once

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

// Draws `box` in `border` colours. Each row in `dividers` (strictly inside the box) becomes a
// horizontal line with tees (195, 180) at the sides. The interior rows are filled with blanks
// in `interior` colours, unless `fill` is false, when only the sides are drawn.
void DrawBox(Screen& screen, const Box& box, ColorPair border, ColorPair interior,
             std::initializer_list<int> dividers = {}, bool fill = true);

// The frame of the main screens: the title box (rows 1 to 5, divider on row 3) and the status
// box (rows 17 to 25, dividers on rows 19 and 21), full width, lines in `colors.border` and
// interiors in `colors.menu`. The work area is not touched. The colours are left at
// `colors.menu`.
void DrawScreenFrame(Screen& screen, const ColorScheme& colors);

// Blanks over `area` in the current colours, row by row.
void ClearArea(Screen& screen, const layout::Area& area);

}  // namespace quarvo
