#pragma once

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "program/app_state.h"
#include "screen/screen.h"
#include "services/features.h"
#include "services/switch_text.h"
#include "support/harness.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo::testing {

// The program's menus run on the one harness: scripted keys, the screens seen at each key, the
// clock at 21 January 2018, 12:00:00.
using ShellHarness = Harness;

// A scheme in which every role has its own numbers, so each write shows whose colours it used.
inline void DistinctColors(AppState& state) {
  state.config.colors.main = ColorPair{14, 1};
  state.config.colors.menu = ColorPair{11, 3};
  state.config.colors.border = ColorPair{12, 4};
  state.config.colors.blink = 30;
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
// selective output asked for or not (YES / NO), whether the program's table was released, the
// capacity of the run. `watched` is the run the entries are called for: the entries that are
// not handed the program's table or the switches see them there.
struct FeatureRecorder {
  std::vector<std::string> calls;
  Features features;

  explicit FeatureRecorder(const AppState& watched, std::function<void(Screen&)> during = {}) {
    auto note = [this, during](const std::string& what, const ElementTable& table, Screen& screen) {
      calls.push_back(what + (table.capacity() == 0 ? " released" : " loaded"));
      if (during) during(screen);
    };
    // The entries that read the input leave the element count as it was.
    features.analyse_input_file = [note](const CommandOptions& options, const Config&, RunState&, const Selection&,
                                         FilesInUse&, ElementTable& table, Screen& screen, AnalysisMode mode) {
      note(std::string("analyse ") + YesNoText(mode == AnalysisMode::kWriteNewFile) + " " +
               std::to_string(options.max_sets),
           table, screen);
      return SetsRead{};
    };
    features.analyse_ages = [note](const CommandOptions& options, const Config&, RunState&, FilesInUse&,
                                   ElementTable& table, Screen& screen, bool automated) {
      note(std::string("ages ") + (automated ? "auto " : "menu ") + std::to_string(options.max_sets), table, screen);
      return SetsRead{};
    };
    features.verify_checksums = [note](const CommandOptions&, const Config&, RunState&, FilesInUse&,
                                       ElementTable& table, Screen& screen) {
      note("verify", table, screen);
      return SetsRead{};
    };
    features.correct_checksums = [note](const CommandOptions&, const Config&, RunState&, FilesInUse&,
                                        ElementTable& table, Screen& screen) {
      note("correct", table, screen);
      return SetsRead{};
    };
    features.convert_amsat = [note, &watched](const CommandOptions&, const Config&, RunState&, FilesInUse&,
                                              Screen& screen) { note("convert", watched.table, screen); };
    features.file_utilities = [note](const CommandOptions&, Config&, RunState&, const Selection&, FilesInUse&,
                                     ElementTable& table, Screen& screen,
                                     const Features&) { note("utilities", table, screen); };
    features.help = [note, &watched](const Config&, const RunState&, const Selection&, Screen& screen) {
      note("help " + std::to_string(watched.options.max_sets), watched.table, screen);
    };
    features.run_command_interpreter = [this](Screen&) { calls.push_back("shell"); };
  }
};

}  // namespace quarvo::testing
