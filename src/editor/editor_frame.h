#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/element_set.h"
#include "editor/set_fields.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"

namespace quarvo {

class Screen;

// The element editor's screens: a title box on rows 1 to 3 and a command box on rows 21 to
// 25, with the title and notice on row 2.
namespace editor_layout {
inline constexpr layout::Rows kTitleBox = layout::kShortTitleBox;
inline constexpr layout::Rows kCommandBox = layout::kKeyBox;
inline constexpr int kHeadingRow = 4;     // the screen's heading and the set number
inline constexpr int kSetNumberCol = 50;  // "Element Set #:" and the number
// Rows 5 to 19, all 80 columns: cleared before another page or set.
inline constexpr layout::Area kBody{{5, 19}, 1, layout::kScreenCols};
// The heading row, all 80 columns.
inline constexpr layout::Area kHeadingLine{{kHeadingRow, kHeadingRow}, 1, layout::kScreenCols};
// The search prompt and the selector's messages, cleared over columns 1 to 78.
inline constexpr int kMessageRow = 20;
inline constexpr layout::Area kMessageLine{{kMessageRow, kMessageRow}, 1, 78};
// The three rows of commands inside the command box.
inline constexpr int kCommandRow1 = 22;
inline constexpr int kCommandRow2 = 23;
inline constexpr int kCommandRow3 = 24;
// The set's name and two lines, one below the other from row 4, column 5.
inline constexpr layout::Position kSetText{kHeadingRow, 5};
// The detail screen's " Marked Element Set " in the heading row (20 columns).
inline constexpr layout::Position kMarkIndicator{kHeadingRow, 29};
inline constexpr int kMarkIndicatorWidth = 20;
}  // namespace editor_layout

// The two boxes, lines in the border colours and interiors in the menu colours, and the
// title and notice; MainColors afterwards.
void DrawEditorFrame(Screen& screen, const ColorScheme& colors);

// Rows 5 to 19: 80 blanks each, in the current colours.
void ClearEditorBody(Screen& screen);

// Row 20, columns 1 to 78, blank in MainColors.
void ClearMessageRow(Screen& screen, const ColorScheme& colors);

// "Element Set #:" and the set number in four places, at row 4, column 50; a number wider
// than four places takes as many as the table's `capacity` needs.
void WriteSetNumber(Screen& screen, int number, int capacity);

// The copy's name and lines on rows 4 to 6 from column 5, each over the blanks of its place
// (24 columns for the name, 71 for a line), in the current colours.
void DrawSetText(Screen& screen, const SetCopy& copy);

// The editor's pauses: `text` at `at` in `text_colors` (nothing written when empty), then a
// key, with the clock in MenuColors or without it; MainColors afterwards.
std::string EditorPause(Screen& screen, const ColorScheme& colors, std::string_view text, layout::Position at,
                        ColorPair text_colors, KeyWait wait = KeyWait::kWithClock);

// Code page 437 text of a mark: "-->" for a marked set, three blanks otherwise.
inline std::string MarkText(bool marked) { return marked ? "-->" : "   "; }

}  // namespace quarvo
