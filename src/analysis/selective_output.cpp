#include "analysis/selective_output.h"

#include "analysis/analysis_screen.h"
#include "analysis/output_name.h"
#include "analysis/select_entries.h"
#include "core/element_file_lines.h"
#include "core/element_file_writer.h"
#include "platform/file_system.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "shell/log_file.h"
#include "shell/write_failure.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The output name must not be the input's: in an unattended run the log says so, otherwise
// a blinking message waits for a key.
void SameNameFailure(AppState& state, Screen& screen, const std::string& output) {
  FailJob(state, output, InUseReason(FileUse::kInput));
  if (state.automated()) {
    AppendLog(state, {"    FAILED to WRITE (Duplicate Input and Output Filenames)"});
    return;
  }
  PauseForKey(screen, {.text = "Sorry but your input and output filenames are the same!!!!",
                       .at = {layout::kMessageRow, 12},
                       .colors = BlinkOnMenu(state.config.colors),
                       .wait = PauseWait::kKeyOnly,
                       .after = state.config.colors.main});
}

// The output file could not be written: the log and the screen say why (`why`), standard
// error gives `reason`.
void WriteFailure(AppState& state, Screen& screen, const std::string& output, std::string_view why,
                  std::string_view reason) {
  const std::string text = output + ": " + std::string(why);
  FailJob(state, output, reason);
  AppendLog(state, {"    FAILED to WRITE (" + text + ")", SeparatorLine()});
  screen.WriteAt(24, 10, Blanks(60), BorderOnMenu(state));
  screen.WriteAt(24, 12, Left(text, 66), BlinkOnMenu(state.config.colors));
  screen.SetColors(state.config.colors.main);
  if (!state.automated()) screen.WaitKey();
}

void AppendAmsatSet(std::string& text, const ElementSet& set) { AppendElementText(text, set, ElementFormat::kAmsat); }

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
  const std::string output = SelectiveOutputName(state, summary.latest.day);
  // The epoch-day name is known only now; it must not replace the input, this run's log, nor
  // any other file in use (the select file, the configuration, a backup just made).
  if (const std::optional<FileUse> use = FileConflict(state, output, FilePurpose::kNewFile)) {
    if (*use == FileUse::kInput) {
      SameNameFailure(state, screen, output);
    } else {
      WriteFailure(state, screen, output, FileUseText(*use), InUseReason(*use));
    }
    return false;
  }

  // The sets written, each under the name it is written with.
  std::vector<ElementSet> written;
  written.reserve(candidates.list.size());
  // The progress line is drawn every few sets and after the last (DrawnDuringRun).
  auto show_progress = [&](char progress) {
    // Kept inside the frame however long the name is.
    screen.WriteAt(24, 27, Left("Writing File " + output + "  " + progress, 53), state.config.colors.menu);
    screen.SetColors(state.config.colors.main);
  };
  char last_mark = ' ';
  for (const Candidate& candidate : candidates.list) {
    const ElementSet& set = *candidate.set;
    if (!IsWritten(candidate.values, limits, state.selection.filtering)) continue;
    // Under the select file each set is written with the name its entry gives.
    if (candidate.entry != nullptr) {
      written.push_back(ElementSet::From(NameForEntry(*candidate.entry, set), set.line1, set.line2));
    } else {
      written.push_back(set);
    }
    summary.counts.Count(candidate.values);
    ++summary.written;
    last_mark = mark.Next();
    if (DrawnDuringRun(summary.written)) show_progress(last_mark);
  }
  if (DrawnAfterRun(summary.written)) show_progress(last_mark);
  if (state.config.select_active) LogNotFound(state, candidates.not_found);

  // Written beside the target and moved into place, so a failed write leaves any older file
  // of that name as it was.
  const AppendSetText append = state.config.output_format == OutputFormat::kAmsat ? AppendAmsatSet : AppendNasaText;
  if (int error = WriteElementFile(output, written, {}, append)) {
    WriteFailure(state, screen, output, ErrorMessage(error), WriteFailureReason(error, false));
    return false;
  }
  screen.SetColors(BorderOnMenu(state));
  screen.WriteAt(24, 10, Blanks(60));
  screen.WriteAt(24, 10, "FINISHED");
  screen.WriteAt(24, 63, "FINISHED");
  screen.SetColors(state.config.colors.main);
  summary.output_file = output;
  return true;
}

}  // namespace quarvo
