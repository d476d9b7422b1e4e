/*
 * Keeps the text screen as a grid of cells and turns typed keys into answers. Output lands in the
 * cells at the cursor, and the write methods then offer the whole screen to the terminal without
 * forcing it. The prompts write their text first, because the edit field starts wherever that
 * leaves the cursor. Cursor, colours, scroll area and a pending wrap carry over from one call to
 * the next.
 */
#include "screen/screen.h"

#include <algorithm>
#include <cstdio>

#include "screen/field_editor.h"
#include "screen/layout.h"
#include "text/cp437.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

}  // namespace

Screen::Screen(Terminal& terminal, Clock& clock) : terminal_(terminal), clock_(clock) {}

void Screen::MoveCursor(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  // Dropping the wrap makes the next character land at the new position instead of in column 1 of
  // a following row.
  wrap_pending_ = false;
}

// The masks keep foregrounds in 0 to 31 and backgrounds in 0 to 7, so a foreground of 33 becomes
// 1.
void Screen::SetColors(int fg, int bg) { colors_ = ColorPair{fg & 31, bg & 7}; }

void Screen::PutChar(unsigned char c) {
  // The character in column 80 leaves the cursor there, and only the next one moves on. Text can
  // thus fill the bottom row of the scroll area without scrolling it.
  if (wrap_pending_) {
    wrap_pending_ = false;
    col_ = 1;
    LineFeed();
  }
  cells_[row_ - 1][col_ - 1] = Cell{c, static_cast<unsigned char>(colors_.fg), static_cast<unsigned char>(colors_.bg)};
  if (col_ == kCols) {
    wrap_pending_ = true;
  } else {
    ++col_;
  }
}

void Screen::LineFeed() {
  // With the area at 1 to 24, rows 2 to 24 move up and the cursor stays on 24. On row 25 neither
  // branch applies, so nothing moves.
  if (row_ == scroll_bottom_) {
    for (int r = scroll_top_; r < scroll_bottom_; ++r) cells_[r - 1] = cells_[r];
    Cell blank{' ', static_cast<unsigned char>(colors_.fg), static_cast<unsigned char>(colors_.bg)};
    cells_[scroll_bottom_ - 1].fill(blank);
  } else if (row_ < kRows) {
    ++row_;
  }
}

void Screen::Write(std::string_view text) {
  const auto fg = static_cast<unsigned char>(colors_.fg);
  const auto bg = static_cast<unsigned char>(colors_.bg);
  std::size_t i = 0;
  while (i < text.size()) {
    if (wrap_pending_ || col_ == kCols) {
      PutChar(static_cast<unsigned char>(text[i++]));
      continue;
    }
    // The characters before the row's last column go straight into their cells; the last
    // column, with its wrap, is PutChar's.
    const std::size_t run = std::min(static_cast<std::size_t>(kCols - col_), text.size() - i);
    // From column 75, ten characters put five here in columns 75 to 79; PutChar then takes column
    // 80 and column 1 of the next row, and a second run takes the last three.
    Cell* cell = &cells_[row_ - 1][col_ - 1];
    for (std::size_t k = 0; k < run; ++k) cell[k] = Cell{static_cast<unsigned char>(text[i + k]), fg, bg};
    col_ += static_cast<int>(run);
    i += run;
  }
  terminal_.Show(*this, false);
}

void Screen::WriteLine(std::string_view text) {
  for (char c : text) PutChar(static_cast<unsigned char>(c));
  // A line that filled column 80 has already moved on; its line end does not move again.
  wrap_pending_ = false;
  col_ = 1;
  LineFeed();
  terminal_.Show(*this, false);
}

void Screen::WriteAt(int row, int col, std::string_view text) {
  MoveCursor(row, col);
  Write(text);
}

void Screen::WriteAt(int row, int col, std::string_view text, ColorPair colors) {
  SetColors(colors);
  WriteAt(row, col, text);
}

void Screen::ClearScreen() {
  Cell blank{' ', static_cast<unsigned char>(colors_.fg), static_cast<unsigned char>(colors_.bg)};
  for (auto& row : cells_) row.fill(blank);
  MoveCursor(1, 1);
  terminal_.Show(*this, false);
}

void Screen::SetScrollArea(int top, int bottom) {
  scroll_top_ = std::clamp(top, 1, kRows);
  // Clamping against the new top keeps at least one row: 10 and 5 give 10 to 10.
  scroll_bottom_ = std::clamp(bottom, scroll_top_, kRows);
  MoveCursor(scroll_top_, 1);
}

void Screen::ResetScrollArea() { SetScrollArea(1, 24); }

std::string Screen::ReadKey() { return terminal_.PollKey(*this, 0); }

std::string Screen::WaitKey() {
  for (;;) {
    std::string key = terminal_.PollKey(*this, 1000);
    if (!key.empty()) return key;
  }
}

std::string Screen::WaitKeyWithClock() {
  for (;;) {
    MoveCursor(layout::kClock.row, layout::kClock.col);
    WriteLine(NowTime());
    // Wake up when the next second starts so the clock ticks on time without spinning.
    int wait_ms = std::max(10, 1000 - clock_.Now().millisecond);
    // At 400 ms into the second the wait is 600 ms; at 995 ms the floor of 10 applies.
    std::string key = terminal_.PollKey(*this, wait_ms);
    if (!key.empty()) return key;
  }
}

std::string Screen::ReadEditedLine(bool move_to_next_row, int last_col) {
  std::string typed = FieldEditor(*this, FieldAtCursor(*this, last_col)).Edit().text;
  if (move_to_next_row) WriteLine();
  return typed;
}

std::string Screen::AskField(std::string_view prompt, AskStyle style, int last_col) {
  for (;;) {
    Write(prompt);
    if (style == AskStyle::kQuestion) Write("? ");
    FirstField field = FirstFieldOf(ReadEditedLine(style != AskStyle::kNoQuestionSameRow, last_col));
    if (field.single) return field.text;
    // The cursor is still on the answer's row in this style, so the message needs a line end
    // first.
    if (style == AskStyle::kNoQuestionSameRow) WriteLine();
    WriteLine(kRedoFromStart);
  }
}

double Screen::AskNumber(std::string_view prompt, AskStyle style, int last_col) {
  for (;;) {
    Write(prompt);
    if (style == AskStyle::kQuestion) Write("? ");
    FirstField field = FirstFieldOf(ReadEditedLine(style != AskStyle::kNoQuestionSameRow, last_col));
    if (field.single && IsWholeNumber(field.text)) return ParseNumber(field.text);
    if (style == AskStyle::kNoQuestionSameRow) WriteLine();
    WriteLine(kRedoFromStart);
  }
}

std::string Screen::AskLine(std::string_view prompt, int last_col) {
  Write(prompt);
  return ReadEditedLine(true, last_col);
}

std::string Screen::Today() {
  DateTime now = clock_.Now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", now.month, now.day, now.year);
  return buf;
}

std::string Screen::NowTime() {
  // One reading serves all three parts, so they cannot straddle a change of minute.
  DateTime now = clock_.Now();
  return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}

const Cell& Screen::CellAt(int row, int col) const {
  // Row 0 reads row 1 and row 26 reads row 25, so at() stays in range.
  return cells_.at(std::clamp(row, 1, kRows) - 1).at(std::clamp(col, 1, kCols) - 1);
}

std::string Screen::RowBytes(int row) const {
  const auto& cells = cells_.at(std::clamp(row, 1, kRows) - 1);
  std::string text(kCols, ' ');
  for (int col = 0; col < kCols; ++col) text[col] = static_cast<char>(cells[col].ch);
  return text;
}

std::string Screen::Row(int row) const { return cp437::ToUtf8(RowBytes(row)); }

}  // namespace quarvo
