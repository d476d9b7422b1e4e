#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell.h"
#include "screen/layout.h"

namespace quarvo {

class Screen;

// The rows of the full-screen displays: the title band (rows 2 and 4, with dividers below
// each), the display's own rows from row 6, and the band of prompts below them.
inline constexpr int kDisplayFirstRow = layout::kTitleBox.last + 1;
// Where the displays show their progress mark ("Working |") and the progress of a file
// being written ("Writing File ... |"), on the frame's row 24.
inline constexpr layout::Position kWorkingMark{layout::kMessageRow, 36};
inline constexpr layout::Position kWritingFile{layout::kMessageRow, 27};

// The frame of a full-screen display, one box over the whole screen: the title band in
// MenuColors, the display's rows 6 to `last_row` in MainColors, each row of `groups` (among
// them) a divider on the work area's background, a divider below `last_row` and the rows
// under it in BorderColors.
void DrawDisplayFrame(Screen& screen, const ColorScheme& colors, int last_row, std::initializer_list<int> groups = {});

// The title row 2: frame ends, interior in MenuColors, title at column 3, notice at column 47.
void TitleRow(Screen& screen, const ColorScheme& colors);

// A value between two blanks, as the fields of the displays show it.
std::string Padded(std::string_view value);
// The file field of the displays: the last 12 characters of the name, padded.
std::string FileField(std::string_view name);

// "Working " and the progress mark at kWorkingMark, in MenuColors; then MainColors.
void ShowWorking(Screen& screen, const ColorScheme& colors, char mark);
// "No Elements Loaded" at row 24, column 31, blinking.
void ShowNoElementsLoaded(Screen& screen, const ColorScheme& colors);
// What went wrong while reading, blinking on one row of the display, from column 4.
void ShowProblems(Screen& screen, const ColorScheme& colors, int row, const std::vector<std::string>& problems);
// "Hit any Key to Continue" at row 24, column 21, then a key without the clock.
void HitAnyKeyToContinue(Screen& screen, const ColorScheme& colors);

}  // namespace quarvo
