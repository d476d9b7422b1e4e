/*
 * Steps for loading a file's sets and for handling what goes wrong. ReportProblem logs a problem
 * and adds it to the caller's list, which ShowProblems later draws in one go, so that clearing the
 * work area in between loses nothing.
 */
#include "checksums/checksum_run.h"

#include "core/element_set.h"
#include "core/files_in_use.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/error_trap.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The problems stand from column 3 to the last column of the work area.
constexpr int kProblemCol = 3;
constexpr int kProblemWidth = layout::kScreenCols - kProblemCol + 1;

}  // namespace

SetReadResult LoadSetsForCheck(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded,
                               Screen& screen, ElementTable& table) {
  screen.WriteAt(layout::kClock.row, layout::kClock.col, Blanks(layout::kClockWidth), config.colors.menu);
  screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, layout::kLoadingElements, config.colors.main);
  return ReadInputSets(config, run, files, loaded, table);
}

void ReportProblem(const Config& config, RunState& run, std::vector<std::string>& problems,
                   const std::vector<std::string>& lines) {
  std::vector<std::string> log;
  for (const auto& text : lines) {
    log.push_back("    " + text);
    // Each line becomes an element of its own, since ShowProblems gives every element one row.
    problems.push_back(text);
  }
  log.push_back(SeparatorLine());
  AppendLog(config, run, log);
}

void ShowProblems(const ColorScheme& colors, Screen& screen, const std::vector<std::string>& problems) {
  // Counts back from the last work row so that the list ends there: with 16 as the last row, three
  // problems start at 14.
  int row = layout::kWorkRows.last + 1 - static_cast<int>(problems.size());
  for (const auto& text : problems) {
    // With more problems than work rows the first row falls above the area; those lines are
    // skipped and the latest ones shown.
    if (layout::kWorkRows.contains(row)) screen.WriteAt(row, kProblemCol, FitWidth(text, kProblemWidth), colors.main);
    ++row;
  }
}

}  // namespace quarvo
