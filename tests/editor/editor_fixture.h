#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/edit_element_file.h"
#include "services/features.h"
#include "support/harness.h"
#include "text/text.h"

// The element editor run on the in-memory screen in a temporary folder, with distinct
// colours, the printer writing into PRINTER.TXT, and every screen the user waited at kept.
namespace quarvo::testing {

// A scripted terminal that keeps the text of the screen each time a key is waited for.
class RecordingTerminal : public ScriptedTerminal {
 public:
  std::string PollKey(const Screen& screen, int timeout_ms) override {
    std::vector<std::string> rows;
    for (int row = 1; row <= Screen::kRows; ++row) rows.push_back(screen.RowBytes(row));
    if (screens_.empty() || screens_.back() != rows) screens_.push_back(std::move(rows));
    return ScriptedTerminal::PollKey(screen, timeout_ms);
  }
  const std::vector<std::vector<std::string>>& screens() const { return screens_; }

 private:
  std::vector<std::vector<std::string>> screens_;
};

// A set with the fields the editor tests vary, check digits right.
struct EditorSet {
  std::string name = "TEST SAT";
  std::string catalog = "25544";
  std::string epoch = "18020.50000000";
  std::string mean_motion = "15.50000000";
  std::string eccentricity = "0005000";
  std::string revolution = "  250";
};

inline std::vector<std::string> EditorSetLines(const EditorSet& s) {
  std::string l1 = "1 00000U 98067A   00000.00000000  .00001234  00000-0  10270-3 0  999";
  l1.replace(2, 5, s.catalog);
  l1.replace(18, 14, s.epoch);
  std::string l2 = "2 00000  51.6400 247.4627 0000000 130.5360 325.0288 00.00000000000000";
  l2.replace(2, 5, s.catalog);
  l2.replace(26, 7, s.eccentricity);
  l2.replace(52, 11, s.mean_motion);
  l2.replace(63, 5, s.revolution);
  return {s.name, WithCheckDigit(l1), WithCheckDigit(l2)};
}

// `count` sets named SAT 1, SAT 2 ... with catalog numbers 10001, 10002 ...
inline std::vector<EditorSet> NumberedSets(int count) {
  std::vector<EditorSet> sets;
  for (int i = 1; i <= count; ++i) {
    EditorSet set;
    set.name = "SAT " + std::to_string(i);
    set.catalog = std::to_string(10000 + i);
    sets.push_back(set);
  }
  return sets;
}

class EditorRun {
 public:
  EditorRun() {
    ::setenv("QUARVO_PRINTER", (dir_.path() + "/PRINTER.TXT").c_str(), 1);
    state.config.colors.main = ColorPair{14, 1};
    state.config.colors.menu = ColorPair{11, 3};
    state.config.colors.border = ColorPair{12, 4};
    state.config.colors.blink = 30;
    state.config.input_file = "IN.TLE";
    state.config.output_file = "OUT.TLE";
    state.config.log_file = "TEST.LOG";
  }
  ~EditorRun() { ::unsetenv("QUARVO_PRINTER"); }

  void WriteInput(const std::vector<EditorSet>& sets, const std::string& name = "IN.TLE") {
    std::vector<std::string> lines;
    for (const auto& set : sets) {
      for (auto& line : EditorSetLines(set)) lines.push_back(line);
    }
    WriteFile(name, Crlf(lines));
  }

  // Each argument one key; then the editor runs until the keys are used up (Esc follows).
  void Keys(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) terminal.Push(key);
  }
  void Type(std::string_view text) {
    terminal.PushText(text);
    terminal.Push("\r");
  }
  // The editor as the file utilities menu runs it, with the capacity `capacity` in force; the
  // menu takes the sets it returns as the element count.
  void Run(int capacity = 1000) {
    options.max_sets = capacity;
    TakeSetsRead(state.run, EditElementFile(state.options, state.config, state.run, state.files, screen, features));
  }

  // Whether a screen the user waited at showed `text` at (row, col).
  bool Shown(int row, int col, const std::string& text) const {
    for (const auto& rows : terminal.screens()) {
      if (Mid(rows[static_cast<std::size_t>(row - 1)], col, static_cast<int>(text.size())) == text) return true;
    }
    return false;
  }
  // The text at (row, col) when the editor returned.
  std::string Text(int row, int col, int length) const { return Mid(screen.RowBytes(row), col, length); }
  std::string Printed() const { return ReadFile(dir_.path() + "/PRINTER.TXT"); }

 private:
  TempDir dir_;

 public:
  ManualClock clock{DateTime{2018, 1, 21, 12, 0, 0, 0}};
  RecordingTerminal terminal;
  Screen screen{terminal, clock};
  // The switches the run was started with: set them before the feature runs.
  CommandOptions options;
  AppState state{options};
  Features features;
};

}  // namespace quarvo::testing
