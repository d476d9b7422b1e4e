#include "core/element_file_loader.h"

#include <string>

#include "core/element_file_reader.h"
#include "core/element_set.h"
#include "core/format_repair.h"
#include "core/set_format.h"
#include "platform/file_system.h"
#include "screen/number_format.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "shell/log_file.h"

namespace quarvo {

namespace {

constexpr std::string_view kFormatError = "ERROR in SATELLITE DATA FORMAT";
constexpr std::string_view kCheckLog = "  Check Log File for Report";

// "Any Key to Continue " blinking at the bottom and a key, so that a message on a cleared
// screen can be read; not in an automated run.
void PauseUnlessAutomated(AppState& state, Screen& screen) {
  if (state.automated()) return;
  screen.WriteAt(23, 31, "Any Key to Continue ", ColorPair{state.colors.blink, state.colors.main.bg});
  screen.SetColors(state.colors.main);
  screen.WaitKey();
}

// A file that holds no set or ends inside one: the complete sets stay loaded, the rest is
// reported on the screen and in the log.
void ReportIncompleteFile(AppState& state, Screen& screen, const std::string& problem) {
  screen.ClearScreen();
  screen.WriteAt(12, 26, kFormatError);
  std::string shown = Left(problem, Screen::kCols);
  screen.WriteAt(13, (Screen::kCols - static_cast<int>(shown.size())) / 2 + 1, shown);
  screen.WriteAt(14, 26, kCheckLog);
  AppendLog(state, {"    " + problem, SeparatorLine()});
  PauseUnlessAutomated(state, screen);
}

// A blank line where a set's line belongs (the set numbered state.element_count): the file
// is unusable, its name is cleared and nothing stays loaded.
void ReportBlankLines(AppState& state, Screen& screen) {
  state.failure_counter = 0;
  screen.ClearScreen();
  screen.WriteAt(12, 26, kFormatError);
  screen.WriteAt(13, 30, "   BLANK LINES FOUND");
  screen.WriteAt(14, 28, " on Line" + PlainNumber(state.element_count) + "of InputFile");
  AppendLog(state, {"    " + state.input_file + " Failed Check -- Blank Lines Found", SeparatorLine()});
  state.input_file.clear();
  PauseUnlessAutomated(state, screen);
  state.element_count = 0;
  state.table.Create(kTableCapacity);
}

// One badly formatted set (number `ordinal`) in the log; the first one starts the list.
void ReportBadSet(AppState& state, Screen& screen, const ElementSet& set, int ordinal, int bad_sets) {
  std::vector<std::string> lines;
  if (bad_sets == 1) lines.emplace_back("    The following element sets were badly formatted:");
  lines.push_back("         " + set.CatalogNumber() + ":" + set.name + " set # " + NumberText(ordinal));
  AppendLog(state, lines);
  screen.WriteAt(12, 26, kFormatError);
  screen.WriteAt(14, 26, kCheckLog);
}

// Repairs the input into FIXED.TLE, which becomes the input.
void RepairInput(AppState& state, Screen& screen) {
  ++state.failure_counter;
  screen.ClearScreen();
  screen.WriteAt(11, 28, "Correcting Element File");
  RepairResult repair = RepairElementFile(state, state.input_file);
  if (!repair.opened) return;
  AppendLog(state, {"        " + state.input_file + " Had an ERROR. File Reprocessed and Copied to FIXED.TLE",
                    repair.name_file_available ? "        SATNAME.DAT found and used for Name Corrections"
                                               : "        SATNAME.DAT not found -- No name corrections possible.",
                    SeparatorLine()});
  state.input_file = kFixedFileName;
  screen.ClearScreen();
}

// Loads the input set by set into the table. Badly formatted sets are kept and listed in
// the log; a blank line ends the load as a failure; a file that ends inside a set keeps the
// sets before it.
void LoadSets(AppState& state, Screen& screen) {
  fs::TextReader reader;
  ErrorTrap(state.errors, reader.Open(state.input_file));
  if (!reader.IsOpen()) return;
  state.table.Create(kTableCapacity);
  state.element_count = 0;
  state.failure_counter = 0;
  if (reader.AtEnd()) {
    ReportIncompleteFile(state, screen, ReadProblemText(state.input_file, SetReadResult{}));
    return;
  }
  int bad_sets = 0;
  do {
    int ordinal = ++state.element_count;
    std::string lines[3];
    for (int i = 0; i < 3; ++i) {
      if (reader.AtEnd()) {
        state.element_count = ordinal - 1;
        if (bad_sets > 0) AppendLog(state, {SeparatorLine()});
        ReportIncompleteFile(state, screen, ReadProblemText(state.input_file, SetReadResult{0, ordinal - 1, i}));
        return;
      }
      lines[i] = reader.ReadLine();
      if (Column(lines[i], 1) == ' ') {
        ReportBlankLines(state, screen);
        return;
      }
    }
    try {
      state.table.Add(ElementSet{std::move(lines[0]), std::move(lines[1]), std::move(lines[2])});
    } catch (const TableOverflow&) {
      ErrorTrap(state.errors, 9);  // sets the table-overflow flag and ends the program
    }
    const ElementSet& set = state.table.at(state.table.count());
    if (!HasSetFormat(set.line1, set.line2)) ReportBadSet(state, screen, set, ordinal, ++bad_sets);
  } while (!reader.AtEnd());
  if (bad_sets > 0) AppendLog(state, {SeparatorLine()});
}

}  // namespace

void LoadElementFile(AppState& state, Screen& screen) {
  if (state.input_file.empty()) return;
  state.errors.ClearFileFlags();
  std::vector<std::string> first;
  {
    fs::TextReader reader;
    ErrorTrap(state.errors, reader.Open(state.input_file));
    if (state.errors.bad_file_name) state.errors.file_not_found = kOn;
    if (state.errors.file_not_found) return;
    while (first.size() < 3 && !reader.AtEnd()) first.push_back(reader.ReadLine());
  }
  // A file too short for one set goes straight to loading, which reports it.
  if (first.size() == 3 && !PassesQuickCheck(first[1], first[2])) {
    RepairInput(state, screen);
    if (state.errors.file_not_found || state.errors.bad_file_name) return;
  }
  LoadSets(state, screen);
}

}  // namespace quarvo
