#pragma once

#include <string>
#include <vector>

#include "program/app_state.h"
#include "screen/screen.h"
#include "services/log_file.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/scripted_terminal.h"
#include "text/text.h"

namespace quarvo::testing {

// Column 69 moved on by one: a check digit that is certainly wrong.
inline std::string BreakDigit(std::string line) {
  int digit = IsDigit(line[68]) ? line[68] - '0' : 0;
  line[68] = static_cast<char>('0' + (digit + 1) % 10);
  return line;
}

// The sample sets with line 1 of each of the first `broken` sets given a wrong digit.
inline std::vector<std::string> SampleWithBrokenLines(int sets, int broken) {
  std::vector<std::string> lines = SampleLines(sets);
  for (int i = 0; i < broken; ++i) lines[static_cast<std::size_t>(i) * 3 + 1] = BreakDigit(lines[i * 3 + 1]);
  return lines;
}

// How set `set` (from 1) of `lines` appears in a listing or the log: catalog number of
// line 1, ":", the first 20 characters of the name.
inline std::string EntryText(const std::vector<std::string>& lines, int set) {
  std::size_t at = static_cast<std::size_t>(set - 1) * 3;
  return lines[at + 1].substr(2, 5) + ":" + FitWidth(lines[at], 20);
}

// Colour roles that can be told apart on the screen.
inline void UseDistinctColors(AppState& state) {
  state.config.colors.main = {14, 1};
  state.config.colors.menu = {15, 3};
  state.config.colors.border = {12, 3};
  state.config.colors.blink = 30;
}

// The scripted terminal, read at its last wait for a key: what the user reads before pressing
// it (the closing texts are blanked once the key comes).
class ScreenAtWait : public ScriptedTerminal {
 public:
  bool waited() const { return !seen.empty(); }
  std::string Text(int row, int col, int length) const { return Harness::TextOf(seen.back(), row, col, length); }
  const Cell& CellAt(int row, int col) const { return seen.back().CellAt(row, col); }
};

inline std::vector<std::string> LogLines(const AppState& state) { return ReadLines(state.config.log_file); }

}  // namespace quarvo::testing
