#include "checksums/verify_checksums.h"

#include "checksums/check_digit_passes.h"
#include "checksums/checksum_endings.h"
#include "checksums/checksum_listing.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/log_file.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

using layout::Position;

constexpr LabelledText kExamining[] = {{10, 20, "Examining Checksums Element Set Number"}};
constexpr Position kSetNumber{10, 58};  // the number of the set examined, after its label
// Where a verification that found nothing wrong clears the work area and congratulates.
constexpr layout::Area kPassedClear{{10, 10}, 3, 75};
constexpr LabelledText kPassed[] = {
    {8, 26, "C O N G R A T U L A T I O N S"},
    {10, 19, "Your Element File Passed with Flying Colors"},
};
constexpr LabelledText kFailedListed[] = {
    {kListingPrompt.row, kListingPrompt.col, "Listed -- Element Sets That didn't pass CheckSum Validation",
     ColorRole::kMenu},
};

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
  SetReadResult read = LoadSetsForCheck(state.config, state.run, state.files, state.table, screen, table);
  outcome.sets_read = read.sets;
  // The loading notices go with the rows the list takes.
  ClearArea(screen, kVerifyListRows);
  const std::string problem = ReadProblemText(state.config.input_file, read);
  if (!problem.empty()) ReportProblem(state.config, state.run, outcome.problems, {problem});
  // A file that could not be read or holds no complete set has not passed: only its problem
  // is reported.
  if (!HoldsSets(read)) {
    ShowProblems(state.config.colors, screen, outcome.problems);
    return outcome;
  }

  DrawTexts(screen, state.config.colors, kExamining);
  const std::vector<ChecksumReportEntry> entries = FailingLines(table, state.options.plus_value, [&](int set, int) {
    screen.WriteAt(kSetNumber.row, kSetNumber.col, PlainNumber(set));
  });
  state.run.failure_counter = static_cast<int>(entries.size());

  ClearArea(screen, kVerifyListRows);
  ListReportEntries(state.config.colors, screen, entries, " Failed", kVerifyListRows);
  LogVerification(state, entries);
  ShowProblems(state.config.colors, screen, outcome.problems);
  return outcome;
}

SetsRead VerifyChecksumsAction(AppState& state, Screen& screen) {
  screen.SetColors(state.config.colors.main);
  ClearArea(screen, layout::kWorkArea);
  state.table.Release();
  ChecksumOutcome outcome = VerifyChecksums(state, screen, state.capacity());

  if (state.config.input_file.empty()) {
    ShowNoFileLoaded(state.config.colors, screen);
  } else if (state.run.failure_counter > 0) {
    ClearEndingMessage(state.config.colors, screen);
    DrawTexts(screen, state.config.colors, kFailedListed);
    state.run.failure_counter = 0;
  } else if (outcome.clean()) {
    screen.SetColors(state.config.colors.main);
    ClearArea(screen, kPassedClear);
    DrawTexts(screen, state.config.colors, kPassed);
  }  // else the problem stands in the work area: a file not read in full has not passed
  WaitToContinueBlinking(state.config.colors, screen);
  state.table.Create(state.capacity());
  return outcome.sets_read;
}

}  // namespace quarvo
