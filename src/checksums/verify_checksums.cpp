/*
 * Checks the check digits of the input file's element sets and reports the outcome on the screen
 * and in the log. The menu action gives up the program's table, runs the verification, chooses a
 * closing screen from the returned outcome and then creates the table again. The verification
 * fills a working table of its own and collects read problems in the outcome while it goes on with
 * the sets it has.
 */
#include "checksums/verify_checksums.h"

#include "checksums/check_digit_passes.h"
#include "checksums/checksum_endings.h"
#include "checksums/checksum_listing.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

using layout::Position;

constexpr LabelledText kExamining[] = {{10, 20, "Examining Checksums Element Set Number"}};
// The 38 characters of the label fill columns 20 to 57, so the number starts at 58; a longer label
// needs this column moved too.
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

void LogVerification(const Config& config, RunState& run, const std::vector<ChecksumReportEntry>& entries) {
  std::vector<std::string> lines;
  if (!entries.empty()) {
    lines.push_back("    " + config.input_file + " Failed CheckSum Validation");
    lines.push_back("    The following element(s) didn't pass muster.");
    for (auto& line : EntryLogLines(entries)) lines.push_back(std::move(line));
  } else {
    lines.push_back("    " + config.input_file + " Passed CheckSum Validation");
  }
  lines.push_back(SeparatorLine());
  AppendLog(config, run, lines);
}

}  // namespace

ChecksumOutcome VerifyChecksums(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                                ElementTable& loaded, Screen& screen) {
  ChecksumOutcome outcome;
  if (config.input_file.empty()) return outcome;

  ElementTable table(options.max_sets);
  SetReadResult read = LoadSetsForCheck(config, run, files, loaded, screen, table);
  // Stored before the early return below, so the caller learns how many sets were read even when
  // none can be checked.
  outcome.sets_read = read.sets;
  // The loading notices go with the rows the list takes.
  ClearArea(screen, kVerifyListRows);
  // A read problem alone does not stop the check: it is reported now, the sets that did arrive are
  // still examined, and it is shown after the last clearing of the list rows.
  const std::string problem = ReadProblemText(config.input_file, read);
  if (!problem.empty()) ReportProblem(config, run, outcome.problems, {problem});
  // A file that could not be read or holds no complete set has not passed: only its problem
  // is reported.
  if (!HoldsSets(read)) {
    ShowProblems(config.colors, screen, outcome.problems);
    return outcome;
  }

  DrawTexts(screen, config.colors, kExamining);
  const std::vector<ChecksumReportEntry> entries = FailingLines(table, options.plus_value, [&](int set, int) {
    screen.WriteAt(kSetNumber.row, kSetNumber.col, PlainNumber(set));
  });
  outcome.failures = static_cast<int>(entries.size());

  ClearArea(screen, kVerifyListRows);
  ListReportEntries(config.colors, screen, entries, " Failed", kVerifyListRows);
  LogVerification(config, run, entries);
  ShowProblems(config.colors, screen, outcome.problems);
  return outcome;
}

SetsRead VerifyChecksumsAction(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                               ElementTable& loaded, Screen& screen) {
  screen.SetColors(config.colors.main);
  ClearArea(screen, layout::kWorkArea);
  // Given up before the verification makes its working table, so the program's table is not held
  // beside it.
  loaded.Release();
  ChecksumOutcome outcome = VerifyChecksums(options, config, run, files, loaded, screen);

  // The name is tested first: without one nothing was checked, and an outcome free of failures
  // would say nothing about a file.
  if (config.input_file.empty()) {
    ShowNoFileLoaded(config.colors, screen);
  } else if (outcome.failures > 0) {
    ClearEndingMessage(config.colors, screen);
    DrawTexts(screen, config.colors, kFailedListed);
  } else if (outcome.clean()) {
    screen.SetColors(config.colors.main);
    ClearArea(screen, kPassedClear);
    DrawTexts(screen, config.colors, kPassed);
  }  // else the problem stands in the work area: a file not read in full has not passed
  WaitToContinueBlinking(config.colors, screen);
  // The way down to here has no early return: leaving sooner would keep the caller without its
  // table.
  loaded.Create(options.max_sets);
  return outcome.sets_read;
}

}  // namespace quarvo
