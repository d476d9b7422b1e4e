#include "editor/write_marked_sets.h"

#include <functional>
#include <string_view>

#include "core/checksum.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "files/file_system.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/omm_loss_report.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

// The confirmation box stands in rows 9 to 17 from column 41, its answer asked at its foot;
// the refusal box in the same rows from column 5. Both in the reverse of MainColors.
constexpr int kBoxTop = 9;
constexpr layout::Position kAnswer{17, 68};
// The write failure on the message row, cut to end in column 79.
constexpr layout::Position kFailure{kMessageRow, 3};
constexpr int kFailureWidth = 77;

constexpr auto kConfirmation = TextColumn<9>(
    {kBoxTop, 41},
    {" Saving the File will Create  ", " a New File containing only   ", " those elements Marked in     ",
     " the input file. If you want  ", " to save all files use the    ", "      (C)lear and then        ",
     " (M)ark All Elements switch   ", "      Enter (Y) to Save       ", "    Anything Else to Abort    "},
    ColorRole::kReversedMain);
constexpr auto kRefusal = TextColumn<9>(
    {kBoxTop, 5},
    {" Sorry but your Output file   ", " has the same File name as    ", " your Input file.             ",
     " This operation is therefore  ", " NOT ALLOWED in order to      ", " Protect you from possible    ",
     "       Data Loss !!!          ", "    Any Key to Continue       ", "                              "},
    ColorRole::kReversedMain);

// The line with its check digit made right when the computed one differs from it.
void CorrectCheckDigit(SetLine& line, int plus_value) {
  const int digit = ComputeCheckDigit(line, plus_value);
  if (digit != StoredCheckDigit(line)) PutCheckDigit(line, digit);
}

// The output file was not written: the log and the message row say why.
void ReportNotCreated(EditorState& s, std::string_view why) {
  const std::string reason = s.config.output_file + " NOT Created: " + std::string(why);
  AppendLog(s.config, s.run, {"    " + reason, SeparatorLine()});
  ClearMessageRow(s.screen, s.config.colors);
  EditorPause(s.screen, s.config.colors, Left(reason + " -- Any Key to Continue", kFailureWidth), kFailure,
              s.config.colors.main);
  ClearMessageRow(s.screen, s.config.colors);
}

}  // namespace

std::vector<ElementSet> MarkedSets(EditorTable& table, int plus_value, const std::function<void(int)>& progress) {
  std::vector<ElementSet> sets;
  for (EditorEntry& entry : table.entries) {
    if (!entry.marked) continue;
    CorrectCheckDigit(entry.set.line1, plus_value);
    CorrectCheckDigit(entry.set.line2, plus_value);
    sets.push_back(entry.set);
    if (progress) progress(static_cast<int>(sets.size()));
  }
  return sets;
}

void WriteMarkedSets(EditorState& s) {
  Screen& screen = s.screen;
  Config& config = s.config;
  const ColorPair reversed = Reversed(config.colors.main);

  DrawTexts(screen, config.colors, kConfirmation);
  screen.MoveCursor(kAnswer.row, kAnswer.col);
  screen.SetColors(reversed);
  const std::string answer = ToUpper(screen.AskField("", AskStyle::kNoQuestion));
  screen.SetColors(config.colors.main);
  config.input_file = ToUpper(Trim(config.input_file));
  config.output_file = ToUpper(Trim(config.output_file));
  if (answer != "Y") return;

  // The output never replaces a file in use: the input (the same name, or another name for
  // the same file) gets the refusal box, any other (this run's log, the select file, the
  // configuration) a message.
  const std::optional<FileUse> use = s.files.Conflict(config.output_file, FilePurpose::kNewFile);
  if (config.output_file.empty() || use == FileUse::kInput) {
    DrawTexts(screen, config.colors, kRefusal);
    screen.SetColors(config.colors.main);
    EditorPause(screen, config.colors, {}, {}, config.colors.menu);
    return;
  }
  if (use) {
    ReportNotCreated(s, "it is " + std::string(FileUseText(*use)));
    return;
  }

  // The answer's place turns from "\" to "/" and back with each set taken.
  const std::vector<ElementSet> sets = MarkedSets(s.table, s.options.plus_value, [&](int n) {
    screen.WriteAt(kAnswer.row, kAnswer.col, n % 2 == 1 ? "\\" : "/", reversed);
  });
  const int written = static_cast<int>(sets.size());
  screen.SetColors(config.colors.main);

  // The new file replaces an old one only once it is complete.
  if (const int error = WriteElementFile(config.output_file, sets, config.output_format); error != 0) {
    ReportNotCreated(s, fs::ErrorMessage(error));
    return;
  }
  // The marked sets are written: their edits are kept in the file now.
  for (EditorEntry& entry : s.table.entries) {
    if (entry.marked) entry.edited = false;
  }
  AppendLog(config, s.run,
            {"    " + config.output_file + " Created with " + PlainNumber(written) + " Element Sets", SeparatorLine()});
  LogOmmLosses(config, s.run, sets, config.output_format);
}

}  // namespace quarvo
