#include "analysis/selective_output.h"

#include "analysis/analysis_screen.h"
#include "analysis/output_name.h"
#include "analysis/select_entries.h"
#include "analysis/statistics_passes.h"
#include "core/backup_name.h"
#include "core/element_file_lines.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/error_trap.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/omm_loss_report.h"
#include "services/output_format.h"
#include "services/run_state.h"
#include "services/selection.h"
#include "services/write_failure.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Row 24 inside the frame's texts, cleared for a message or for "FINISHED" at both ends.
constexpr layout::Area kMessageField{{layout::kMessageRow, layout::kMessageRow}, 10, 60};
// A message about the output file, cut to 66 characters.
constexpr layout::Position kMessage{layout::kMessageRow, 12};
constexpr int kMessageWidth = 66;
constexpr LabelledText kFinished[] = {
    {layout::kMessageRow, 10, "FINISHED", ColorRole::kBorderOnMenu},
    {layout::kMessageRow, 63, "FINISHED", ColorRole::kBorderOnMenu},
};
// "Writing File ", the output name and the mark, kept inside the frame however long the name.
constexpr int kWritingWidth = layout::kInteriorLast - kWritingFile.col + 1;

// What the output reads and changes of the run: whether it is unattended, the names and
// colours in force, the job's failure and the log, the files in use it must not replace.
struct OutputRun {
  const CommandOptions& options;
  const Config& config;
  RunState& run;
  const FilesInUse& files;
  Screen& screen;
};

// The output name must not be the input's: in an unattended run the log says so, otherwise
// a blinking message waits for a key.
void SameNameFailure(const OutputRun& out, const std::string& output) {
  constexpr std::string_view kSameName = "FAILED to WRITE (Duplicate Input and Output Filenames)";
  FailJob(out.run, output, InUseReason(FileUse::kInput), kSameName);
  if (out.options.automated) {
    AppendLog(out.config, out.run,
              {"    " + std::string(kSameName), "    " + output + ": " + InUseReason(FileUse::kInput)});
    return;
  }
  PauseForKey(out.screen, {.text = "Sorry but your input and output filenames are the same!!!!",
                           .at = kMessage,
                           .colors = BlinkOnMenu(out.config.colors),
                           .wait = KeyWait::kKeyOnly,
                           .after = out.config.colors.main});
}

// The output file could not be written: the log and the screen say why (`why`), standard
// error gives `reason`.
void WriteFailure(const OutputRun& out, const std::string& output, std::string_view why, std::string_view reason) {
  const std::string text = output + ": " + std::string(why);
  FailJob(out.run, output, reason);
  AppendLog(out.config, out.run, {"    FAILED to WRITE (" + text + ")", SeparatorLine()});
  out.screen.SetColors(BorderOnMenu(out.config.colors));
  ClearArea(out.screen, kMessageField);
  out.screen.WriteAt(kMessage.row, kMessage.col, Left(text, kMessageWidth), BlinkOnMenu(out.config.colors));
  out.screen.SetColors(out.config.colors.main);
  if (!out.options.automated) out.screen.WaitKey();
}

// Refuses `output` when it is a file in use (`also` among them) or no file that may be
// replaced, as the writing of the output does. True when refused.
bool RefuseOutputName(const OutputRun& out, const std::string& output, std::initializer_list<FileInUse> also = {}) {
  if (const std::optional<FileUse> use = out.files.Conflict(output, FilePurpose::kNewFile, also)) {
    if (*use == FileUse::kInput) {
      SameNameFailure(out, output);
    } else {
      WriteFailure(out, output, FileUseText(*use), InUseReason(*use));
    }
    return true;
  }
  // A name the system rejects is left to the write, which says so.
  if (const int error = fs::ReplaceableName(output, true); error == fs::kReadOnlyFile || error == fs::kPathFileAccess) {
    WriteFailure(out, output, NotReplaceableText(error), NotReplaceableReason(error));
    return true;
  }
  return false;
}

// The select file's entries as the selective output matches them, or none when it cannot
// be read (the output then reports that itself).
std::optional<std::vector<std::string>> ReadEntriesQuietly(const Config& config) {
  fs::TextReader reader;
  if (config.select_file.empty() || reader.Open(config.select_file) != fs::kOk) return std::nullopt;
  std::vector<std::string> entries;
  while (!reader.AtEnd()) entries.push_back(FitWidth(reader.NextLine(), kSelectEntryWidth));
  return entries;
}

void LogNotFound(const Config& config, RunState& run, const std::vector<std::string>& not_found) {
  std::vector<std::string> lines;
  if (not_found.empty()) {
    lines.emplace_back("    All Elements from Select File were found in Input File");
  } else {
    lines.emplace_back("    Satellites from Select File not found in Input File");
    lines.push_back(HyphenLine());
    for (const auto& entry : not_found) lines.push_back("    " + entry);
  }
  lines.push_back(SeparatorLine());
  AppendLog(config, run, lines);
}

}  // namespace

bool WriteSelectiveOutput(const CommandOptions& options, const Config& config, RunState& run,
                          const Selection& selection, const FilesInUse& files, Screen& screen,
                          const Candidates& candidates, const Limits& limits, ProgressMark& mark,
                          StatisticsSummary& summary) {
  const OutputRun out{options, config, run, files, screen};
  summary.counts = StatisticsCounts{};
  summary.written = 0;
  const std::string output = SelectiveOutputName(config, summary.latest.day);
  // The epoch-day name is known only now; it must not replace the input, this run's log, nor
  // any other file in use (the select file, the configuration, a backup just made).
  if (RefuseOutputName(out, output)) return false;

  const WrittenSets written = PickWrittenSets(candidates, limits, selection.filtering, mark, [&](int, char progress) {
    screen.WriteAt(kWritingFile.row, kWritingFile.col, Left("Writing File " + output + "  " + progress, kWritingWidth),
                   config.colors.menu);
    screen.SetColors(config.colors.main);
  });
  summary.counts = written.counts;
  summary.written = written.count();
  if (config.select_active) LogNotFound(config, run, candidates.not_found);

  // Written beside the target and moved into place, so a failed write leaves any older file
  // of that name as it was.
  const OutputFormat format = config.output_format;
  if (int error = written.all != nullptr ? WriteElementFile(output, *written.all, format)
                                         : WriteElementFile(output, written.sets, format)) {
    WriteFailure(out, output, ErrorMessage(error), WriteFailureReason(error, false));
    return false;
  }
  if (written.all != nullptr) {
    LogOmmLosses(config, run, written.all->sets(), format);
  } else {
    LogOmmLosses(config, run, written.sets, format);
  }
  screen.SetColors(BorderOnMenu(config.colors));
  ClearArea(screen, kMessageField);
  DrawTexts(screen, config.colors, kFinished);
  screen.SetColors(config.colors.main);
  summary.output_file = output;
  return true;
}

bool RefuseOutputBeforeRun(const CommandOptions& options, const Config& config, RunState& run,
                           const Selection& selection, const FilesInUse& files, const ElementTable& table,
                           Screen& screen) {
  if (table.count() == 0) return false;  // nothing will be written
  std::optional<std::vector<std::string>> entries;
  if (config.select_active) {
    entries = ReadEntriesQuietly(config);
    if (!entries) return false;
  }
  LatestEpoch latest;
  if (!config.epoch_day_extension) {
    // The output name takes no epoch day.
  } else if (!entries && !selection.filtering) {
    // Every set is chosen: their latest epoch, without the statistics values of any.
    for (const ElementSet& set : table.sets()) latest.Update(set);
  } else {
    const Candidates candidates = FindCandidates(table, entries ? &*entries : nullptr);
    const Limits limits = ReadLimits(config);
    candidates.ForEach([&](const Candidate& candidate) {
      if (IsChosen(candidate.values, limits, selection.filtering)) latest.Update(*candidate.set);
    });
  }
  const std::string output = SelectiveOutputName(config, latest.day);
  // A correction in place makes the backup before the output is written.
  const std::string backup =
      options.verify_correct && !InputStaysInMemory(config, run) ? BackupName(config.input_file) : "";
  return RefuseOutputName({options, config, run, files, screen}, output, {{FileUse::kBackup, backup}});
}

}  // namespace quarvo
