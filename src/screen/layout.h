#pragma once

#include "screen/cell.h"
#include "screen/color_scheme.h"

// The regions of the main screens. A row or column that a screen uses is named here once;
// screens place their text relative to these names. The colours they are drawn in stand in
// screen/color_scheme.h.
namespace quarvo {

namespace layout {

struct Position {
  int row;
  int col;
};

// Rows `first` to `last` inclusive.
struct Rows {
  int first;
  int last;
  constexpr int count() const { return last - first + 1; }
  constexpr bool contains(int row) const { return row >= first && row <= last; }
};

// Rows `rows`, `width` columns from column `col`: the part of the screen a screen clears.
struct Area {
  Rows rows;
  int col;
  int width;
};

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr Rows kScrollRows{1, 24};  // the default scroll area

// The frame: a box's sides stand in columns 1 and 80, its interior in columns 2 to 79.
inline constexpr int kFrameLeft = 1;
inline constexpr int kFrameRight = 80;
inline constexpr int kInteriorCol = 2;
inline constexpr int kInteriorWidth = 78;
inline constexpr int kInteriorLast = kInteriorCol + kInteriorWidth - 1;

// The title box, rows 1 to 5: the title and clock on row 2, the screen's heading on row 4.
inline constexpr Rows kTitleBox{1, 5};
inline constexpr int kTitleRow = 2;
inline constexpr int kHeadingRow = 4;
inline constexpr Area kHeadingArea{{kHeadingRow, kHeadingRow}, kInteriorCol, kInteriorWidth};
inline constexpr Position kTitle{kTitleRow, 3};
inline constexpr Position kNotice{kTitleRow, 47};
// The clock: the time of day as HH:MM:SS (8 characters).
inline constexpr Position kClock{kTitleRow, 35};
inline constexpr int kClockWidth = 8;

// The screens of their own (the sort, the configuration editor, the AMSAT conversion): a
// title box on rows 1 to 3, the title and notice on row 2 as above, and a key box on rows 21
// to 25.
inline constexpr Rows kShortTitleBox{1, 3};
inline constexpr Rows kKeyBox{21, 25};

// The work area between the boxes, rows 6 to 16, all 80 columns.
inline constexpr Rows kWorkRows{6, 16};
inline constexpr Area kWorkArea{kWorkRows, 1, kScreenCols};
// The menus' rows: the main menu and the selection criteria menu on rows 7 to 15, the file
// utilities menu on all of the work area; the arrow "-->" stands at column 17.
inline constexpr Rows kMenuRows{7, 15};
inline constexpr int kMenuMarkerCol = 17;

// The status box, rows 17 to 25, with dividers on rows 19 and 21.
inline constexpr Rows kStatusBox{17, 25};
// Row 18: the prompt and message row of the status box.
inline constexpr int kPromptRow = 18;
inline constexpr Area kPromptArea{{kPromptRow, kPromptRow}, kInteriorCol, kInteriorWidth};
// Row 20: the switches; rows 22 and 23: the file names and counts.
inline constexpr int kSwitchRow = 20;
inline constexpr int kInputFileRow = 22;
inline constexpr int kSelectFileRow = 23;
// Each of rows 22 and 23 has two file fields: a name with its count from column 27, over 19
// columns ("ELEMENTS.TLE (1000)"), and a name from column 64, which the screens that redraw
// it clear over 14 columns.
inline constexpr int kLeftFileCol = 27;
inline constexpr int kLeftFileWidth = 19;
inline constexpr int kRightFileCol = 64;
inline constexpr Area kLeftFileFields{{kInputFileRow, kSelectFileRow}, kLeftFileCol, kLeftFileWidth};
inline constexpr Area kRightFileFields{{kInputFileRow, kSelectFileRow}, kRightFileCol, 14};
// Row 24: the limits, the pause prompts and the file error messages.
inline constexpr int kMessageRow = 24;
inline constexpr Area kMessageArea{{kMessageRow, kMessageRow}, kInteriorCol, kInteriorWidth};
inline constexpr int kFrameBottomRow = 25;

// The column where the usual pause prompt "Any Key to Continue " starts on row 24.
inline constexpr Position kPausePrompt{kMessageRow, 30};

// The first column of a text of `width` characters centred on the 80 columns (one more blank
// on its right than on its left when the two cannot be equal).
constexpr int CentredCol(int width) { return (kScreenCols - width) / 2 + 1; }

// "CHECKING DATA FILE FORMAT" while the input is checked at the start, one row below the
// loading notices; the checksum steps clear it.
inline constexpr Position kCheckingNotice{12, 28};

// The select file's loading notice, at kLoadingNotice below.
inline constexpr const char* kLoadingSelectFile = "LOADING SELECT FILE";

// "LOADING SATELLITE ELEMENTS" and the other loading notices in the middle of the work area.
inline constexpr Position kLoadingNotice{11, 28};
inline constexpr const char* kLoadingElements = "LOADING SATELLITE ELEMENTS";

}  // namespace layout
}  // namespace quarvo
