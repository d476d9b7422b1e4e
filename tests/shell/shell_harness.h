#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "screen/clock.h"
#include "screen/cp437.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "support/scripted_terminal.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/features.h"

namespace quarvo::testing {

// Scripted keys that also keep the screen as it stood each time the program read a key:
// what the user saw while the program waited.
class RecordingTerminal : public ScriptedTerminal {
 public:
  std::string PollKey(const Screen& screen, int timeout_ms) override {
    std::string key = ScriptedTerminal::PollKey(screen, timeout_ms);
    if (!key.empty()) seen.push_back(screen);
    return key;
  }
  // Each new content of the watched row as it is shown, so that a text the program writes
  // while it works and overwrites afterwards can be seen (UTF-8, trailing blanks removed).
  void Show(const Screen& screen, bool force) override {
    ScriptedTerminal::Show(screen, force);
    if (watched_row == 0) return;
    std::string row = cp437::ToUtf8(TrimRight(screen.RowBytes(watched_row)));
    if (shown.empty() || shown.back() != row) shown.push_back(row);
  }
  std::vector<Screen> seen;
  int watched_row = 0;
  std::vector<std::string> shown;
};

// The shell's menus on the in-memory screen, the clock at 21 January 2018, 12:00:00.
struct ShellHarness {
  ManualClock clock{DateTime{2018, 1, 21, 12, 0, 0, 0}};
  RecordingTerminal terminal;
  Screen screen{terminal, clock};
  AppState state;

  ShellHarness() { state.table.Create(kTableCapacity); }

  void Keys(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) terminal.Push(key);
  }
  void TypeLine(std::string_view text) {
    terminal.PushText(text);
    terminal.Push("\r");
  }

  // The screen now, as UTF-8.
  std::string Row(int row) const { return screen.Row(row); }
  std::string Text(int row, int col, int length) const { return TextOf(screen, row, col, length); }
  std::string TrimmedRow(int row) const { return cp437::ToUtf8(TrimRight(screen.RowBytes(row))); }
  const Cell& CellAt(int row, int col) const { return screen.CellAt(row, col); }

  // The screen when the program read key number `n` (counted from 0).
  const Screen& Seen(std::size_t n) const { return terminal.seen.at(n); }
  std::string SeenText(std::size_t n, int row, int col, int length) const { return TextOf(Seen(n), row, col, length); }
  std::string SeenRow(std::size_t n, int row) const { return cp437::ToUtf8(TrimRight(Seen(n).RowBytes(row))); }

  // Runs `body`; the exit status when it ends the program, -1 when it returns.
  int RunUntilExit(const std::function<void()>& body) {
    try {
      body();
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  }

  static std::string TextOf(const Screen& s, int row, int col, int length) {
    return cp437::ToUtf8(s.RowBytes(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length)));
  }
};

// A scheme in which every role has its own numbers, so each write shows whose colours it used.
inline void DistinctColors(AppState& state) {
  state.colors.main = ColorPair{14, 1};
  state.colors.menu = ColorPair{11, 3};
  state.colors.border = ColorPair{12, 4};
  state.colors.blink = 30;
}

inline ColorPair ColorsAt(const Screen& screen, int row, int col) {
  const Cell& cell = screen.CellAt(row, col);
  return ColorPair{cell.fg, cell.bg};
}

// What a box interior row of the main frame shows: the two sides and, between them, each
// text at its column (code page 437 text in, UTF-8 out).
inline std::string BoxRow(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row = std::string(1, '\xB3') + std::string(78, ' ') + std::string(1, '\xB3');
  for (const auto& [col, text] : texts) row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return cp437::ToUtf8(row);
}

// A feature table whose entries only record that they were called, with what they saw: the
// write-new-file marker, whether the shell's table was released, the capacity passed.
struct FeatureRecorder {
  std::vector<std::string> calls;
  Features features;

  explicit FeatureRecorder(std::function<void(AppState&, Screen&)> during = {}) {
    auto note = [this, during](const std::string& what, AppState& state, Screen& screen) {
      calls.push_back(what + (state.table.capacity() == 0 ? " released" : " loaded"));
      if (during) during(state, screen);
    };
    features.analyse_input_file = [note](AppState& state, Screen& screen, int capacity) {
      note("analyse " + state.write_new_file + " " + std::to_string(capacity), state, screen);
    };
    features.analyse_ages = [note](AppState& state, Screen& screen, bool automated, int capacity) {
      note(std::string("ages ") + (automated ? "auto " : "menu ") + std::to_string(capacity), state, screen);
    };
    features.verify_checksums = [note](AppState& state, Screen& screen) { note("verify", state, screen); };
    features.correct_checksums = [note](AppState& state, Screen& screen) { note("correct", state, screen); };
    features.convert_amsat = [note](AppState& state, Screen& screen) { note("convert", state, screen); };
    features.file_utilities = [note](AppState& state, Screen& screen, const Features&) { note("utilities", state, screen); };
    features.help = [note](AppState& state, Screen& screen, int capacity) {
      note("help " + std::to_string(capacity), state, screen);
    };
    features.run_command_interpreter = [this](Screen&) { calls.push_back("shell"); };
  }
};

}  // namespace quarvo::testing
