#include "checksums/strip_plus_signs.h"

#include "checksums/backup_name.h"
#include "checksums/checksum_run.h"
#include "checksums/in_place.h"
#include "core/checksum.h"
#include "core/element_file_writer.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/log_file.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr std::string_view kNotStripped = ", plus signs not stripped";

// Each "+" becomes a blank and moves the check digit on by one (9 becomes 0); a "+" in the
// check digit's column itself is blanked first, so it then reads as 0 and becomes 1.
void StripLine(SetLine& line, int& replaced) {
  for (std::size_t col = 0; col < line.size(); ++col) {
    if (line[col] != '+') continue;
    ++replaced;
    line[col] = ' ';
    PutCheckDigit(line, (StoredCheckDigit(line) + 1) % 10);
  }
}

// The stripped table may replace the input only when it holds the whole file as it stands
// now: a file that ends inside a set, or that changed since it was loaded, is left alone and
// the reason goes to `problems` and the log. True when the table is the whole file.
bool IsWholeFile(AppState& state, const std::vector<ElementSet>& loaded, std::vector<std::string>& problems) {
  ElementTable on_disk(kTableCapacity);
  SetReadResult read;
  try {
    read = ReadElementSets(state.config.input_file, on_disk);
  } catch (const TableOverflow&) {
    return false;  // more sets than the table holds: it cannot hold the whole file
  }
  if (read.complete() && on_disk.sets() == loaded) return true;
  std::string problem = ReadProblemText(state.config.input_file, read);
  std::string reason = ReadProblemReason(read);
  if (problem.empty()) {
    problem = state.config.input_file + " has changed since it was loaded";
    reason = "has changed since it was loaded";
  }
  ReportProblem(state, problems,
                {problem, "Plus signs not stripped -- " + state.config.input_file + " left unchanged"});
  FailJob(state, state.config.input_file, reason + std::string(kNotStripped));
  return false;
}

}  // namespace

StripResult StripPlusSigns(AppState& state, Screen& screen) {
  StripResult result;
  screen.WriteAt(9, 33, "Striping Plus Sign");
  screen.WriteAt(10, 28, "Working on Element Set #:");
  // Every set the table holds is stripped and written: none of them may be left out of the
  // file that replaces the input.
  ElementTable& table = state.table;
  const std::vector<ElementSet> loaded = table.sets();
  for (int i = 1; i <= table.count(); ++i) {
    screen.WriteAt(10, 53, FormatUsing("####", i));
    StripLine(table.at(i).line1, state.run.failure_counter);
    StripLine(table.at(i).line2, state.run.failure_counter);
  }

  const bool stripped = state.run.failure_counter != 0 && !state.config.input_file.empty();
  // Standard input is stripped in the table alone, which then stands for it.
  const bool in_memory = InputStaysInMemory(state);
  const std::optional<InPlaceRefusal> refusal = stripped && !in_memory ? RefuseInPlace(state) : std::nullopt;
  if (refusal) {
    ReportProblem(state, result.problems, {"Plus signs not stripped -- " + refusal->text});
    FailJob(state, refusal->file, refusal->reason + std::string(kNotStripped));
  } else if (stripped && IsWholeFile(state, loaded, result.problems)) {
    const int error =
        in_memory ? 0 : WriteElementFile(state.config.input_file, table.sets(), BackupName(state.config.input_file));
    if (error == 0) {
      result.replaced = !in_memory;
      if (result.replaced) NoteBackupMade(state);
      AppendLog(state, {"    Plus sign stripped from " + state.config.input_file, SeparatorLine()});
    } else {
      ReportProblem(state, result.problems, {WriteFailureText(state.config.input_file, error, true)});
      FailJob(state, state.config.input_file, WriteFailureReason(error, true));
    }
  }

  // Sets stripped in the table alone no longer match the file (standard input is only in
  // the table).
  if (state.run.failure_counter != 0 && !result.replaced && !in_memory) state.run.table_is_input_file = false;
  screen.WriteAt(9, 33, Blanks(18));
  screen.WriteAt(10, 28, Blanks(33));
  ShowProblems(state, screen, result.problems);
  state.run.failure_counter = 0;
  return result;
}

}  // namespace quarvo
