#pragma once

#include <string>
#include <string_view>

#include "core/element_set.h"
#include "screen/layout.h"
#include "screen/pause.h"

namespace quarvo {

class Screen;

// The element editor's screens: a title box on rows 1 to 3 and a command box on rows 21 to
// 25, with the title and notice on row 2.
namespace editor_layout {
inline constexpr int kTitleBoxBottom = 3;
inline constexpr int kCommandBoxTop = 21;
inline constexpr int kHeadingRow = 4;            // the screen's heading and the set number
inline constexpr int kSetNumberCol = 50;         // "Element Set #:" and the number
inline constexpr layout::Rows kBodyRows{5, 19};  // cleared before another page or set
inline constexpr int kMessageRow = 20;           // the search prompt and the selector's messages
// The three rows of commands inside the command box.
inline constexpr int kCommandRow1 = 22;
inline constexpr int kCommandRow2 = 23;
inline constexpr int kCommandRow3 = 24;
}  // namespace editor_layout

// The two boxes, lines in the border colours and interiors in the menu colours, and the
// title and notice; MainColors afterwards.
void DrawEditorFrame(Screen& screen, const ColorScheme& colors);

// Rows 5 to 19: 80 blanks each, in the current colours.
void ClearEditorBody(Screen& screen);

// "Element Set #:" and the set number in four places, at row 4, column 50.
void WriteSetNumber(Screen& screen, int number);

// The editor's pauses: `text` at `at` in `text_colors` (nothing written when empty), then a
// key, with the clock in MenuColors or without it; MainColors afterwards.
std::string EditorPause(Screen& screen, const ColorScheme& colors, std::string_view text, layout::Position at,
                        ColorPair text_colors, PauseWait wait = PauseWait::kClock);

// Code page 437 text of a mark: "-->" for a marked set, three blanks otherwise.
inline std::string MarkText(bool marked) { return marked ? "-->" : "   "; }

}  // namespace quarvo
