#include "checksums/correct_checksums.h"

#include "checksums/check_digit_passes.h"
#include "checksums/checksum_endings.h"
#include "checksums/checksum_listing.h"
#include "checksums/in_place.h"
#include "checksums/strip_plus_signs.h"
#include "core/backup_name.h"
#include "core/checksum.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/left_out.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/omm_load_report.h"
#include "services/run_state.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

using layout::Position;

constexpr LabelledText kExamining[] = {
    {10, 21, "Examining Checksums Element Set Number:"},
    {11, 17, "          Number of Element Sets Corrected:"},
};
// The counts after their labels: the number of the set examined, the lines corrected.
constexpr Position kSetNumber{10, 60};
constexpr Position kCorrectedCount{11, 60};
// Where a correction that found nothing to correct clears the work area and says so.
constexpr layout::Area kPassedClear[] = {{{8, 8}, 1, layout::kScreenCols}, {{10, 10}, 1, layout::kScreenCols}};
constexpr LabelledText kPassed[] = {{10, 18, "All Elements in File Passed No Corrections Made!!"}};
constexpr LabelledText kCorrectedListed[] = {
    {kListingPrompt.row, kListingPrompt.col, "     Listed -- Element Sets Requiring CheckSum Corrections",
     ColorRole::kMenu},
};

void LogCorrections(const Config& config, RunState& run, std::string_view output_file,
                    const std::vector<ChecksumReportEntry>& entries) {
  std::vector<std::string> lines = {
      "    Input File: " + config.input_file + Blanks(23) + "Output File: " + std::string(output_file),
      "    The Following Element Sets have had their CheckSums Corrected",
      HyphenLine(),
  };
  for (auto& line : EntryLogLines(entries)) lines.push_back(std::move(line));
  lines.push_back(SeparatorLine());
  AppendLog(config, run, lines);
}

// Writes the corrected sets where the run wants them, the new content complete before it
// takes the place of the old; the error number, 0 when written. Sets of standard input are
// corrected in memory only.
int WriteCorrectedFile(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                       bool backup_taken, const ElementTable& sets) {
  if (options.automated) {
    if (InputStaysInMemory(config, run)) return 0;
    const int error =
        WriteElementFile(config.input_file, sets, backup_taken ? std::string() : BackupName(config.input_file));
    if (error == 0 && !backup_taken) NoteBackupMade(config, files);
    return error;
  }
  return WriteElementFile(kFixCheckFile, sets);
}

// FIXCHECK.TLE goes when nothing was corrected (in an automated run too), as an older copy
// would mislead; never when it is a file in use (the very file being checked, this run's
// log, the select file), and never when this run's copy could not be written: the failure
// is reported and the older file stays as it was.
void DropFixCheck(int corrected, bool fixcheck_in_use, bool fixcheck_written) {
  if (fixcheck_in_use || fixcheck_written) return;
  if (corrected == 0) fs::DeleteFile(kFixCheckFile);
}

constexpr std::string_view kNotCorrected = ", check digits not corrected";

}  // namespace

ChecksumOutcome CorrectChecksums(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                                 ElementTable& loaded, Screen& screen, bool backup_taken) {
  ChecksumOutcome outcome;
  if (config.input_file.empty()) return outcome;
  const bool automated = options.automated;
  // The corrected copy never takes the place of a file in use: an input named FIXCHECK.TLE
  // stays as it is (interactively the input is never changed), and so do the log and the
  // select file.
  const std::optional<FileUse> fixcheck_use = files.Conflict(kFixCheckFile, FilePurpose::kNewFile);
  const bool fixcheck_in_use = fixcheck_use.has_value();

  ElementTable table(options.max_sets);
  SetReadResult read = LoadSetsForCheck(config, run, files, loaded, screen, table);
  outcome.sets_read = read.sets;
  // The loading notices go with the work area.
  ClearArea(screen, layout::kWorkArea);
  const std::string problem = ReadProblemText(config.input_file, read);
  if (!HoldsSets(read)) {
    ReportProblem(config, run, outcome.problems, {problem});
    FailJob(run, config.input_file, ReadProblemReason(read));
    DropFixCheck(outcome.failures, fixcheck_in_use, false);
    ShowProblems(config.colors, screen, outcome.problems);
    return outcome;
  }
  // Replacing the input with the complete sets alone would drop the lines of its last,
  // incomplete set unless FAILED.TXT holds them: the file is then left as it is.
  const bool cut_short_kept = !read.leftover.empty() && LeaveOutUnreadSets(config, run, files, config.input_file, read);
  const bool keep_input = automated && !read.complete() && !cut_short_kept;
  if (keep_input) {
    ReportProblem(config, run, outcome.problems,
                  {problem, "CheckSums not corrected -- " + config.input_file + " left unchanged"});
    FailJob(run, config.input_file, ReadProblemReason(read) + std::string(kNotCorrected));
  } else if (!problem.empty()) {
    ReportProblem(config, run, outcome.problems, {problem});
    if (!cut_short_kept) FailJob(run, config.input_file, ReadProblemReason(read));
  }

  DrawTexts(screen, config.colors, kExamining);
  const std::vector<ChecksumReportEntry> entries =
      CorrectCheckDigits(table, options.plus_value, [&](int set, int corrected) {
        screen.WriteAt(kSetNumber.row, kSetNumber.col, CountField("####", set));
        if (corrected > 0) screen.WriteAt(kCorrectedCount.row, kCorrectedCount.col, CountField("####", corrected));
      });
  outcome.failures = static_cast<int>(entries.size());

  const std::string output_file = automated ? config.input_file : std::string(kFixCheckFile);
  const std::optional<InPlaceRefusal> in_place =
      automated && !InputStaysInMemory(config, run) ? RefuseInPlace(config, files) : std::nullopt;
  bool written = false;
  if (!keep_input && !automated && fixcheck_use && outcome.failures > 0) {
    ReportProblem(config, run, outcome.problems,
                  {"FAILED to WRITE " + output_file + " (" + std::string(FileUseText(*fixcheck_use)) + ")"});
    FailJob(run, output_file, InUseReason(*fixcheck_use));
  } else if (!keep_input && in_place) {
    ReportProblem(config, run, outcome.problems, {"CheckSums not corrected -- " + in_place->text});
    FailJob(run, in_place->file, in_place->reason + std::string(kNotCorrected));
  } else if (!keep_input && (automated || outcome.failures > 0)) {
    const bool replacing = automated || fs::Exists(output_file);
    int error = WriteCorrectedFile(options, config, run, files, backup_taken, table);
    written = error == 0;
    // Corrected in place, the file now holds exactly these sets.
    if (written && automated) KeepInputSets(options, run, loaded, table);
    if (!written) {
      ReportProblem(config, run, outcome.problems, {WriteFailureText(output_file, error, replacing)});
      FailJob(run, output_file, WriteFailureReason(error, replacing));
    }
  }
  ClearArea(screen, layout::kWorkArea);

  if (!automated) ListReportEntries(config.colors, screen, entries, " Corrected", layout::kWorkArea);
  if (written && outcome.failures > 0) LogCorrections(config, run, output_file, entries);
  DropFixCheck(outcome.failures, fixcheck_in_use, written && !automated);
  ShowProblems(config.colors, screen, outcome.problems);
  return outcome;
}

SetsRead CorrectChecksumsAction(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                                ElementTable& loaded, Screen& screen) {
  screen.SetColors(config.colors.main);
  ClearArea(screen, layout::kWorkArea);
  // The check digits of the sets of an OMM file are made as the file is read: there is
  // nothing to correct, and the file keeps its form (it is not replaced by two-line sets).
  if (options.automated && InputIsOmm(config)) {
    AppendLog(config, run,
              {"    " + config.input_file +
                   " is an OMM file: its sets' check digits are made as it is read, the file is left as it is",
               SeparatorLine()});
    return std::nullopt;
  }
  // In place, neither the input nor its backup may be a file in use for something else (an
  // input named like its own backup, DATA.BAK, would lose its only copy): the correction is
  // refused before the stripping, and the files stay as they are.
  if (options.automated && !config.input_file.empty() && !InputStaysInMemory(config, run)) {
    if (const std::optional<InPlaceRefusal> refusal = RefuseInPlace(config, files)) {
      std::vector<std::string> problems;
      ReportProblem(config, run, problems, {"CheckSums not corrected -- " + refusal->text});
      ShowProblems(config.colors, screen, problems);
      FailJob(run, refusal->file, refusal->reason + std::string(kNotCorrected));
      return std::nullopt;
    }
  }
  StripResult strip;
  if (options.strip_plus) strip = StripPlusSigns(options, config, run, files, loaded, screen);
  ReleaseTableForStep(run, loaded);
  ChecksumOutcome outcome = CorrectChecksums(options, config, run, files, loaded, screen, strip.replaced);

  if (config.input_file.empty()) {
    ShowNoFileLoaded(config.colors, screen);
    // An unattended run goes on to the selective output without waiting for a key.
    if (!options.automated) WaitToContinueBlinking(config.colors, screen);
  } else if (!options.automated) {
    const bool corrected_in_full = outcome.clean();
    if (!strip.problems.empty()) {
      outcome.problems.insert(outcome.problems.begin(), strip.problems.begin(), strip.problems.end());
      ShowProblems(config.colors, screen, outcome.problems);
    }
    if (outcome.failures > 0) {
      ClearEndingMessage(config.colors, screen);
      DrawTexts(screen, config.colors, kCorrectedListed);
      WaitToContinueBlinking(config.colors, screen);
    } else if (corrected_in_full) {
      screen.SetColors(config.colors.main);
      for (const layout::Area& row : kPassedClear) ClearArea(screen, row);
      DrawTexts(screen, config.colors, kPassed);
      WaitToContinueSteady(config.colors, screen);
    } else {
      WaitToContinueBlinking(config.colors, screen);  // the problem stands in the work area
    }
  }
  screen.SetColors(config.colors.main);
  if (!run.table_is_input_file) loaded.Create(options.max_sets);
  return outcome.sets_read;
}

}  // namespace quarvo
