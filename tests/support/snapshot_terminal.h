#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen/cp437.h"
#include "screen/screen.h"
#include "screen/scripted_terminal.h"
#include "screen/text.h"

namespace quarvo::testing {

// The screen as it stood at one moment: rows as a user reads them (UTF-8) and the cells.
struct Snapshot {
  std::array<std::string, Screen::kRows> rows;
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> cells;

  static Snapshot Of(const Screen& screen) {
    Snapshot shot;
    for (int r = 1; r <= Screen::kRows; ++r) {
      shot.rows[r - 1] = screen.Row(r);
      for (int c = 1; c <= Screen::kCols; ++c) shot.cells[r - 1][c - 1] = screen.CellAt(r, c);
    }
    return shot;
  }
  // `length` columns from `col` of `row`, as a user reads them.
  std::string Text(int row, int col, int length) const {
    std::string bytes;
    for (int c = col; c < col + length && c <= Screen::kCols; ++c) bytes += static_cast<char>(cells[row - 1][c - 1].ch);
    return cp437::ToUtf8(bytes);
  }
  const Cell& CellAt(int row, int col) const { return cells[row - 1][col - 1]; }
};

// A scripted terminal that keeps a snapshot of the screen each time it hands over a key, so
// a test can see what the user saw before every key press.
class SnapshotTerminal : public Terminal {
 public:
  ScriptedTerminal script;
  std::vector<Snapshot> shots;

  std::string PollKey(const Screen& screen, int timeout_ms) override {
    std::string key = script.PollKey(screen, timeout_ms);
    if (!key.empty()) shots.push_back(Snapshot::Of(screen));
    return key;
  }
  void Show(const Screen& screen, bool force) override { script.Show(screen, force); }
  void ShowCursor(bool on) override { script.ShowCursor(on); }
};

}  // namespace quarvo::testing
