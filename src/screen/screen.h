#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screen/cell.h"
#include "screen/clock.h"
#include "screen/terminal.h"

namespace quarvo {

// How AskField shows its prompt and ends.
enum class AskStyle {
  kQuestion,           // prompt, "? ", the answer, then the next row
  kNoQuestion,         // prompt, the answer, then the next row
  kNoQuestionSameRow,  // prompt, the answer; the cursor stays on the row after Enter
};

// The in-memory 25x80 text screen every feature draws into and reads keys from. Rows and
// columns count from 1. Text is code page 437. The terminal backend shows it; time of day
// comes from the clock.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  // The last column a typed answer may use by default: one inside the frame's right side.
  static constexpr int kLastAnswerCol = kCols - 1;

  Screen(Terminal& terminal, Clock& clock);

  void MoveCursor(int row, int col);
  void SetColors(int fg, int bg);
  void SetColors(ColorPair colors) { SetColors(colors.fg, colors.bg); }
  ColorPair Colors() const { return colors_; }

  // Writes at the cursor; text that reaches column 80 continues on the next row.
  void Write(std::string_view text);
  // Write, then to column 1 of the next row; a line end on the last row of the scroll area
  // scrolls the area up by one row.
  void WriteLine(std::string_view text = {});
  // MoveCursor and Write in one step.
  void WriteAt(int row, int col, std::string_view text);
  void WriteAt(int row, int col, std::string_view text, ColorPair colors);

  // Blanks in the current colours over the whole screen; cursor to row 1, column 1.
  void ClearScreen();
  // Limits line ends to rows top..bottom and puts the cursor at row top, column 1.
  void SetScrollArea(int top, int bottom);
  // Rows 1 to 24 again, cursor at row 1, column 1.
  void ResetScrollArea();

  // The key value of a waiting key, or the empty text at once when none is waiting.
  std::string ReadKey();
  // ReadKey repeated until a key comes (no clock shown).
  std::string WaitKey();
  // Shows the time of day at row 2, column 35 in the current colours until a key comes.
  std::string WaitKeyWithClock();

  // The field prompt: the prompt, "? " (kQuestion), an answer typed into the field from the
  // cursor to column `last_col` (FieldEditor), and its first field (FirstFieldOf). An answer
  // of more than one field writes "?Redo from start" on the next row and asks again. The
  // field ends at column 79 unless told otherwise, so the answer never reaches a frame's side.
  std::string AskField(std::string_view prompt, AskStyle style = AskStyle::kQuestion, int last_col = kLastAnswerCol);
  // AskField whose field must read entirely as a number; an empty answer gives 0.
  double AskNumber(std::string_view prompt, AskStyle style = AskStyle::kQuestion, int last_col = kLastAnswerCol);
  // The line prompt: the edited line exactly as typed.
  std::string AskLine(std::string_view prompt, int last_col = kLastAnswerCol);

  // MM-DD-YYYY and HH:MM:SS from the clock.
  std::string Today();
  std::string NowTime();

  // Brings the terminal up to date at once (before a long wait for another program).
  void Refresh() { terminal_.Show(*this, true); }
  Terminal& terminal() { return terminal_; }
  Clock& clock() { return clock_; }

  // What a user sees: the cell, the row as code page 437 bytes or as UTF-8, the cursor.
  const Cell& CellAt(int row, int col) const;
  std::string RowBytes(int row) const;
  std::string Row(int row) const;
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }
  int ScrollTop() const { return scroll_top_; }
  int ScrollBottom() const { return scroll_bottom_; }

 private:
  void PutChar(unsigned char c);
  void LineFeed();
  // The edited line typed into the field from the cursor to `last_col`; then the next row if
  // asked.
  std::string ReadEditedLine(bool move_to_next_row, int last_col);

  Terminal& terminal_;
  Clock& clock_;
  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int row_ = 1;
  int col_ = 1;
  bool wrap_pending_ = false;
  ColorPair colors_{7, 0};
  int scroll_top_ = 1;
  int scroll_bottom_ = 24;
};

}  // namespace quarvo
