#include "analysis/selective_output.h"

#include "analysis/analysis_screen.h"
#include "analysis/output_name.h"
#include "analysis/select_entries.h"
#include "analysis/statistics_passes.h"
#include "core/backup_name.h"
#include "core/element_file_lines.h"
#include "core/element_file_writer.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "shell/log_file.h"
#include "shell/omm_loss_report.h"
#include "shell/write_failure.h"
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

// The output name must not be the input's: in an unattended run the log says so, otherwise
// a blinking message waits for a key.
void SameNameFailure(AppState& state, Screen& screen, const std::string& output) {
  constexpr std::string_view kSameName = "FAILED to WRITE (Duplicate Input and Output Filenames)";
  FailJob(state, output, InUseReason(FileUse::kInput), kSameName);
  if (state.automated()) {
    AppendLog(state, {"    " + std::string(kSameName), "    " + output + ": " + InUseReason(FileUse::kInput)});
    return;
  }
  PauseForKey(screen, {.text = "Sorry but your input and output filenames are the same!!!!",
                       .at = kMessage,
                       .colors = BlinkOnMenu(state.config.colors),
                       .wait = KeyWait::kKeyOnly,
                       .after = state.config.colors.main});
}

// The output file could not be written: the log and the screen say why (`why`), standard
// error gives `reason`.
void WriteFailure(AppState& state, Screen& screen, const std::string& output, std::string_view why,
                  std::string_view reason) {
  const std::string text = output + ": " + std::string(why);
  FailJob(state, output, reason);
  AppendLog(state, {"    FAILED to WRITE (" + text + ")", SeparatorLine()});
  screen.SetColors(BorderOnMenu(state.config.colors));
  ClearArea(screen, kMessageField);
  screen.WriteAt(kMessage.row, kMessage.col, Left(text, kMessageWidth), BlinkOnMenu(state.config.colors));
  screen.SetColors(state.config.colors.main);
  if (!state.automated()) screen.WaitKey();
}

// Refuses `output` when it is a file in use (`also` among them) or no file that may be
// replaced, as the writing of the output does. True when refused.
bool RefuseOutputName(AppState& state, Screen& screen, const std::string& output,
                      std::initializer_list<FileInUse> also = {}) {
  if (const std::optional<FileUse> use = FileConflict(state, output, FilePurpose::kNewFile, also)) {
    if (*use == FileUse::kInput) {
      SameNameFailure(state, screen, output);
    } else {
      WriteFailure(state, screen, output, FileUseText(*use), InUseReason(*use));
    }
    return true;
  }
  // A name the system rejects is left to the write, which says so.
  if (const int error = fs::ReplaceableName(output, true); error == fs::kReadOnlyFile || error == fs::kPathFileAccess) {
    WriteFailure(state, screen, output, NotReplaceableText(error), NotReplaceableReason(error));
    return true;
  }
  return false;
}

// The select file's entries as the selective output matches them, or none when it cannot
// be read (the output then reports that itself).
std::optional<std::vector<std::string>> ReadEntriesQuietly(const AppState& state) {
  fs::TextReader reader;
  if (state.config.select_file.empty() || reader.Open(state.config.select_file) != fs::kOk) return std::nullopt;
  std::vector<std::string> entries;
  while (!reader.AtEnd()) entries.push_back(FitWidth(reader.NextLine(), kSelectEntryWidth));
  return entries;
}

void LogNotFound(AppState& state, const std::vector<std::string>& not_found) {
  std::vector<std::string> lines;
  if (not_found.empty()) {
    lines.emplace_back("    All Elements from Select File were found in Input File");
  } else {
    lines.emplace_back("    Satellites from Select File not found in Input File");
    lines.push_back(HyphenLine());
    for (const auto& entry : not_found) lines.push_back("    " + entry);
  }
  lines.push_back(SeparatorLine());
  AppendLog(state, lines);
}

}  // namespace

bool WriteSelectiveOutput(AppState& state, Screen& screen, const Candidates& candidates, const Limits& limits,
                          ProgressMark& mark, StatisticsSummary& summary) {
  summary.counts = StatisticsCounts{};
  summary.written = 0;
  const std::string output = SelectiveOutputName(state.config, summary.latest.day);
  // The epoch-day name is known only now; it must not replace the input, this run's log, nor
  // any other file in use (the select file, the configuration, a backup just made).
  if (RefuseOutputName(state, screen, output)) return false;

  const WrittenSets written =
      PickWrittenSets(candidates, limits, state.selection.filtering, mark, [&](int, char progress) {
        screen.WriteAt(kWritingFile.row, kWritingFile.col,
                       Left("Writing File " + output + "  " + progress, kWritingWidth), state.config.colors.menu);
        screen.SetColors(state.config.colors.main);
      });
  summary.counts = written.counts;
  summary.written = written.count();
  if (state.config.select_active) LogNotFound(state, candidates.not_found);

  // Written beside the target and moved into place, so a failed write leaves any older file
  // of that name as it was.
  const OutputFormat format = state.config.output_format;
  if (int error = written.all != nullptr ? WriteElementFile(output, *written.all, format)
                                         : WriteElementFile(output, written.sets, format)) {
    WriteFailure(state, screen, output, ErrorMessage(error), WriteFailureReason(error, false));
    return false;
  }
  if (written.all != nullptr) {
    LogOmmLosses(state, written.all->sets(), format);
  } else {
    LogOmmLosses(state, written.sets, format);
  }
  screen.SetColors(BorderOnMenu(state.config.colors));
  ClearArea(screen, kMessageField);
  DrawTexts(screen, state.config.colors, kFinished);
  screen.SetColors(state.config.colors.main);
  summary.output_file = output;
  return true;
}

bool RefuseOutputBeforeRun(AppState& state, Screen& screen) {
  const ElementTable& table = state.table;
  if (table.count() == 0) return false;  // nothing will be written
  std::optional<std::vector<std::string>> entries;
  if (state.config.select_active) {
    entries = ReadEntriesQuietly(state);
    if (!entries) return false;
  }
  LatestEpoch latest;
  if (!state.config.epoch_day_extension) {
    // The output name takes no epoch day.
  } else if (!entries && !state.selection.filtering) {
    // Every set is chosen: their latest epoch, without the statistics values of any.
    for (const ElementSet& set : table.sets()) latest.Update(set);
  } else {
    const Candidates candidates = FindCandidates(table, entries ? &*entries : nullptr);
    const Limits limits = ReadLimits(state.config);
    candidates.ForEach([&](const Candidate& candidate) {
      if (IsChosen(candidate.values, limits, state.selection.filtering)) latest.Update(*candidate.set);
    });
  }
  const std::string output = SelectiveOutputName(state.config, latest.day);
  // A correction in place makes the backup before the output is written.
  const std::string backup =
      state.options.verify_correct && !InputStaysInMemory(state) ? BackupName(state.config.input_file) : "";
  return RefuseOutputName(state, screen, output, {{FileUse::kBackup, backup}});
}

}  // namespace quarvo
