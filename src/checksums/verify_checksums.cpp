#include "checksums/verify_checksums.h"

#include "checksums/checksum_endings.h"
#include "checksums/checksum_listing.h"
#include "core/checksum.h"
#include "screen/box.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/log_file.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

void LogVerification(AppState& state, const std::vector<ChecksumReportEntry>& entries) {
  std::vector<std::string> lines;
  if (state.run.failure_counter > 0) {
    lines.push_back("    " + state.config.input_file + " Failed CheckSum Validation");
    lines.push_back("    The following element(s) didn't pass muster.");
    for (auto& line : EntryLogLines(entries)) lines.push_back(std::move(line));
  } else {
    lines.push_back("    " + state.config.input_file + " Passed CheckSum Validation");
  }
  lines.push_back(SeparatorLine());
  AppendLog(state, lines);
}

}  // namespace

ChecksumOutcome VerifyChecksums(AppState& state, Screen& screen, int capacity) {
  ChecksumOutcome outcome;
  state.run.failure_counter = 0;
  if (state.config.input_file.empty()) return outcome;

  ElementTable table(capacity);
  SetReadResult read = LoadSetsForCheck(state, screen, table);
  outcome.sets_read = read.sets;
  screen.WriteAt(12, 28, Blanks(25));
  ClearArea(screen, kVerifyListRows);
  const std::string problem = ReadProblemText(state.config.input_file, read);
  if (!problem.empty()) ReportProblem(state, outcome.problems, {problem});
  // A file that could not be read or holds no complete set has not passed: only its problem
  // is reported.
  if (!HoldsSets(read)) {
    ShowProblems(state, screen, outcome.problems);
    return outcome;
  }

  screen.WriteAt(10, 20, "Examining Checksums Element Set Number");
  std::vector<ChecksumReportEntry> entries;
  for (int i = 1; i <= table.count(); ++i) {
    const ElementSet& set = table.at(i);
    for (const SetLine* line : {&set.line1, &set.line2}) {
      if (!PassesChecksum(*line, state.options.plus_value)) {
        entries.push_back(ChecksumReportEntry::For(set));
        ++state.run.failure_counter;
      }
    }
    screen.WriteAt(10, 58, PlainNumber(i));
  }

  ClearArea(screen, kVerifyListRows);
  ListReportEntries(state, screen, entries, " Failed", kVerifyListRows);
  LogVerification(state, entries);
  if (state.run.failure_counter == 0) screen.WriteAt(12, 25, Blanks(32), state.config.colors.main);
  ShowProblems(state, screen, outcome.problems);
  return outcome;
}

SetsRead VerifyChecksumsAction(AppState& state, Screen& screen) {
  screen.SetColors(state.config.colors.main);
  ClearArea(screen, layout::kWorkArea);
  state.table.Release();
  ChecksumOutcome outcome = VerifyChecksums(state, screen, kTableCapacity);

  if (state.config.input_file.empty()) {
    ShowNoFileLoaded(state, screen);
  } else if (state.run.failure_counter > 0) {
    ClearEndingMessage(state, screen);
    screen.WriteAt(layout::kPromptRow, 11, "Listed -- Element Sets That didn't pass CheckSum Validation");
    state.run.failure_counter = 0;
  } else if (outcome.clean()) {
    screen.SetColors(state.config.colors.main);
    screen.WriteAt(10, 3, Blanks(75));
    screen.WriteAt(8, 26, "C O N G R A T U L A T I O N S");
    screen.WriteAt(10, 19, "Your Element File Passed with Flying Colors");
  }  // else the problem stands in the work area: a file not read in full has not passed
  WaitToContinueBlinking(state, screen);
  state.table.Create(kTableCapacity);
  return outcome.sets_read;
}

}  // namespace quarvo
