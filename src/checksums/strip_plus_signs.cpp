#include "checksums/strip_plus_signs.h"

#include "checksums/check_digit_passes.h"
#include "checksums/checksum_run.h"
#include "checksums/in_place.h"
#include "core/backup_name.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/left_out.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

using layout::Position;

// The texts shown while the plus signs are stripped (on the work area the menu action has
// cleared in MainColors), and the rows cleared of them afterwards.
constexpr LabelledText kStripping[] = {
    {9, 33, "Striping Plus Sign"},
    {10, 28, "Working on Element Set #:"},
};
constexpr Position kSetNumber{10, 53};  // the set being stripped, after its label
constexpr layout::Area kStrippingClear[] = {{{9, 9}, 33, 18}, {{10, 10}, 28, 33}};

constexpr std::string_view kNotStripped = ", plus signs not stripped";

// The stripped table may replace the input only when it holds the whole file as it stands
// now (the sets left out of it aside, which FAILED.TXT holds): a file that ends inside a set
// whose lines could not be kept, or that changed since it was loaded, is left alone and the
// reason goes to `problems` and the log. True when the table is the whole file.
bool IsWholeFile(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                 const std::vector<ElementSet>& loaded, std::vector<std::string>& problems) {
  ElementTable on_disk(options.max_sets);
  SetReadResult read;
  try {
    read = ReadElementSets(config.input_file, on_disk);
  } catch (const TableOverflow&) {
    return false;  // more sets than the table holds: it cannot hold the whole file
  }
  // The lines of a last set cut short are no set to strip: once FAILED.TXT holds them, the
  // complete sets stand for the file.
  const bool cut_short_kept = !read.leftover.empty() && LeaveOutUnreadSets(config, run, files, config.input_file, read);
  if ((read.complete() || cut_short_kept) && on_disk.sets() == loaded) return true;
  std::string problem = ReadProblemText(config.input_file, read);
  std::string reason = ReadProblemReason(read);
  if (problem.empty()) {
    problem = config.input_file + " has changed since it was loaded";
    reason = "has changed since it was loaded";
  }
  ReportProblem(config, run, problems,
                {problem, "Plus signs not stripped -- " + config.input_file + " left unchanged"});
  FailJob(run, config.input_file, reason + std::string(kNotStripped));
  return false;
}

}  // namespace

StripResult StripPlusSigns(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                           ElementTable& table, Screen& screen) {
  StripResult result;
  DrawTexts(screen, config.colors, kStripping);
  // Every set the table holds is stripped and written: none of them may be left out of the
  // file that replaces the input.
  const std::vector<ElementSet> loaded = table.sets();
  const int replaced = StripPlusSignsFrom(
      table, [&](int set, int) { screen.WriteAt(kSetNumber.row, kSetNumber.col, CountField("####", set)); });

  const bool stripped = replaced != 0 && !config.input_file.empty();
  // Standard input is stripped in the table alone, which then stands for it.
  const bool in_memory = InputStaysInMemory(config, run);
  const std::optional<InPlaceRefusal> refusal = stripped && !in_memory ? RefuseInPlace(config, files) : std::nullopt;
  if (refusal) {
    ReportProblem(config, run, result.problems, {"Plus signs not stripped -- " + refusal->text});
    FailJob(run, refusal->file, refusal->reason + std::string(kNotStripped));
  } else if (stripped && IsWholeFile(options, config, run, files, loaded, result.problems)) {
    const int error = in_memory ? 0 : WriteElementFile(config.input_file, table.sets(), BackupName(config.input_file));
    if (error == 0) {
      result.replaced = !in_memory;
      if (result.replaced) NoteBackupMade(config, files);
      AppendLog(config, run, {"    Plus sign stripped from " + config.input_file, SeparatorLine()});
    } else {
      ReportProblem(config, run, result.problems, {WriteFailureText(config.input_file, error, true)});
      FailJob(run, config.input_file, WriteFailureReason(error, true));
    }
  }

  // Sets stripped in the table alone no longer match the file (standard input is only in
  // the table).
  if (replaced != 0 && !result.replaced && !in_memory) run.table_is_input_file = false;
  for (const layout::Area& row : kStrippingClear) ClearArea(screen, row);
  ShowProblems(config.colors, screen, result.problems);
  return result;
}

}  // namespace quarvo
