#include "checksums/correct_checksums.h"

#include "checksums/backup_name.h"
#include "checksums/checksum_endings.h"
#include "checksums/checksum_listing.h"
#include "checksums/strip_plus_signs.h"
#include "core/checksum.h"
#include "core/element_file_writer.h"
#include "platform/file_system.h"
#include "screen/box.h"
#include "screen/number_format.h"
#include "screen/progress_mark.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/load_input.h"
#include "shell/log_file.h"

namespace quarvo {

namespace {

void LogCorrections(AppState& state, std::string_view output_file, const std::vector<ChecksumReportEntry>& entries) {
  std::vector<std::string> lines = {
      "    Input File: " + state.input_file + Blanks(23) + "Output File: " + std::string(output_file),
      "    The Following Element Sets have had their CheckSums Corrected",
      HyphenLine(),
  };
  for (auto& line : EntryLogLines(entries)) lines.push_back(std::move(line));
  lines.push_back(SeparatorLine());
  AppendLog(state, lines);
}

// Writes the corrected sets where the run wants them, the new content complete before it
// takes the place of the old; the error number, 0 when written.
int WriteCorrectedFile(const AppState& state, bool backup_taken, const std::vector<ElementSet>& sets) {
  if (state.automated()) {
    return WriteElementFile(state.input_file, sets, backup_taken ? std::string() : BackupName(state.input_file));
  }
  return WriteElementFile(kFixCheckFile, sets);
}

// FIXCHECK.TLE goes when nothing was corrected (in an automated run too), as an older copy
// would mislead; never when it is the very file being checked or this run's log, and never
// when this run's copy could not be written: the failure is reported and the older file
// stays as it was.
void DropFixCheck(const AppState& state, bool fixcheck_in_use, bool fixcheck_written) {
  if (fixcheck_in_use || fixcheck_written) return;
  if (state.failure_counter == 0) fs::DeleteFile(kFixCheckFile);
}

}  // namespace

ChecksumOutcome CorrectChecksums(AppState& state, Screen& screen, int capacity, bool backup_taken) {
  ChecksumOutcome outcome;
  state.failure_counter = 0;
  state.element_count = 0;
  if (state.input_file.empty()) return outcome;
  const bool automated = state.automated();
  const bool fixcheck_is_input = fs::IsSameFile(state.input_file, kFixCheckFile);
  const bool output_is_input = automated || fixcheck_is_input;
  // Interactively the corrected copy would take the place of this run's log.
  const bool fixcheck_is_log = !automated && fs::IsSameFile(kFixCheckFile, state.log_file);
  const bool fixcheck_in_use = fixcheck_is_input || fixcheck_is_log;

  ElementTable table(capacity);
  SetReadResult read = LoadSetsForCheck(state, screen, table);
  screen.WriteAt(12, 28, Blanks(25));
  ClearArea(screen, layout::kWorkArea);
  const std::string problem = ReadProblemText(state.input_file, read);
  if (!HoldsSets(read)) {
    ReportProblem(state, outcome.problems, {problem});
    DropFixCheck(state, fixcheck_in_use, false);
    ShowProblems(state, screen, outcome.problems);
    return outcome;
  }
  // Replacing the input with the complete sets alone would drop the lines of its last,
  // incomplete set: the file is then left as it is.
  const bool keep_input = output_is_input && !read.complete();
  if (keep_input) {
    ReportProblem(state, outcome.problems,
                  {problem, "CheckSums not corrected -- " + state.input_file + " left unchanged"});
  } else if (!problem.empty()) {
    ReportProblem(state, outcome.problems, {problem});
  }

  screen.WriteAt(10, 21, "Examining Checksums Element Set Number:");
  screen.WriteAt(11, 17, "          Number of Element Sets Corrected:");
  std::vector<ChecksumReportEntry> entries;
  for (int i = 1; i <= table.count(); ++i) {
    ElementSet& set = table.at(i);
    for (SetLine* line : {&set.line1, &set.line2}) {
      int digit = ComputeCheckDigit(*line, state.plus_value);
      if (digit != StoredCheckDigit(*line)) {
        (*line)[kLineWidth - 1] = static_cast<char>('0' + digit);
        entries.push_back(ChecksumReportEntry::For(set));
        ++state.failure_counter;
        screen.WriteAt(11, 60, FormatUsing("####", state.failure_counter));
      }
    }
    // The set number is drawn every few sets and at the last: the terminal shows the screen
    // far less often than once a set.
    if (DrawnDuringRun(i) || i == table.count()) screen.WriteAt(10, 60, FormatUsing("####", i));
  }

  const std::string output_file = automated ? state.input_file : std::string(kFixCheckFile);
  bool written = false;
  if (!keep_input && fixcheck_is_log && state.failure_counter > 0) {
    ReportProblem(state, outcome.problems, {"FAILED to WRITE " + output_file + " (the log file of this run)"});
  } else if (!keep_input && (automated || state.failure_counter > 0)) {
    const bool replacing = output_is_input || fs::Exists(output_file);
    int error = WriteCorrectedFile(state, backup_taken, table.sets());
    written = error == 0;
    // Corrected in place, the file now holds exactly these sets.
    if (written && automated) KeepInputSets(state, table);
    if (!written) ReportProblem(state, outcome.problems, {WriteFailureText(output_file, error, replacing)});
  }
  ClearArea(screen, layout::kWorkArea);

  if (!automated) ListReportEntries(state, screen, entries, " Corrected", layout::kWorkArea);
  if (written && state.failure_counter > 0) LogCorrections(state, output_file, entries);
  DropFixCheck(state, fixcheck_in_use, written && !automated);
  ShowProblems(state, screen, outcome.problems);
  return outcome;
}

void CorrectChecksumsAction(AppState& state, Screen& screen) {
  screen.SetColors(state.colors.main);
  ClearArea(screen, layout::kWorkArea);
  // In place, an input named like its own backup (DATA.BAK) would lose its only copy: the
  // correction is refused and the file stays as it is.
  if (state.automated() && !state.input_file.empty() &&
      fs::IsSameFile(state.input_file, BackupName(state.input_file))) {
    std::vector<std::string> problems;
    const std::string text =
        "CheckSums not corrected -- " + state.input_file + " would be its own backup; rename it first";
    ReportProblem(state, problems, {text});
    ShowProblems(state, screen, problems);
    FailJob(state, text);
    return;
  }
  StripResult strip;
  if (state.strip_plus) strip = StripPlusSigns(state, screen);
  ReleaseTableForStep(state);
  ChecksumOutcome outcome = CorrectChecksums(state, screen, kTableCapacity, strip.replaced);
  if (!strip.problems.empty()) FailJob(state, strip.problems.back());
  if (!outcome.problems.empty()) FailJob(state, outcome.problems.back());

  if (state.input_file.empty()) {
    ShowNoFileLoaded(state, screen);
    // An unattended run goes on to the selective output without waiting for a key.
    if (!state.automated()) WaitToContinueBlinking(state, screen);
  } else if (!state.automated()) {
    const bool corrected_in_full = outcome.clean();
    if (!strip.problems.empty()) {
      outcome.problems.insert(outcome.problems.begin(), strip.problems.begin(), strip.problems.end());
      ShowProblems(state, screen, outcome.problems);
    }
    if (state.failure_counter > 0) {
      ClearEndingMessage(state, screen);
      screen.WriteAt(layout::kPromptRow, 11, "     Listed -- Element Sets Requiring CheckSum Corrections");
      state.failure_counter = 0;
      WaitToContinueBlinking(state, screen);
    } else if (corrected_in_full) {
      screen.SetColors(state.colors.main);
      screen.WriteAt(8, 1, Blanks(80));
      screen.WriteAt(10, 1, Blanks(80));
      screen.WriteAt(10, 18, "All Elements in File Passed No Corrections Made!!");
      WaitToContinueSteady(state, screen);
    } else {
      WaitToContinueBlinking(state, screen);  // the problem stands in the work area
    }
  }
  screen.SetColors(state.colors.main);
  if (!state.table_is_input_file) state.table.Create(kTableCapacity);
}

}  // namespace quarvo
