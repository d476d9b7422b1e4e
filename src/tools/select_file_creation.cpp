#include "tools/select_file_creation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/element_set.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/key_table.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "services/run_state.h"
#include "services/selection.h"
#include "services/write_failure.h"
#include "text/cp437.h"
#include "text/number_format.h"
#include "text/text.h"
#include "tools/pick_list.h"
#include "tools/utility_heading.h"

namespace quarvo {

namespace {

// The screen inside the frame of the file utilities.
constexpr layout::Position kHeading{layout::kHeadingRow, 3};
constexpr layout::Position kKeysActive{layout::kHeadingRow, 55};
constexpr layout::Position kSetNumber{layout::kPromptRow, 55};
constexpr int kFileEndsRow = 6;
constexpr layout::Area kFileEndsArea{{kFileEndsRow, kFileEndsRow}, 25, 44};
constexpr layout::Position kTopOfFile{kFileEndsRow, 31};
constexpr layout::Position kBottomOfFile{kFileEndsRow, 29};
constexpr int kSetRow = 8;  // the name; line 1 and line 2 on the two rows below
constexpr int kSetCol = 1;  // each of the three rows: five blanks and the text
constexpr layout::Position kSelectCount{layout::kSelectFileRow, layout::kLeftFileCol};
// The name prompt stands on the status box's top line; the line is drawn again afterwards.
constexpr layout::Position kNamePrompt{layout::kStatusBox.first, 3};
constexpr int kNameTooLongClear = 25;  // columns 3-27 of that row
// Messages of this screen inside the status box, left of the set number.
constexpr layout::Area kMessageArea{{layout::kPromptRow, layout::kPromptRow}, 3, 52};
// A save that failed: its reason at the foot of the work area, up to column 79.
constexpr layout::Position kProblem{layout::kWorkRows.last, 3};
constexpr int kProblemWidth = layout::kInteriorLast - kProblem.col + 1;

// What a key asks of the screen. Down and Up step, Home and End go to the ends, PgUp and
// PgDn do nothing; any other extended key counts as its scan code's character, typed keys
// upper-cased (kPagingReading).
enum class Command { kNone, kAdd, kNext, kPrevious, kGetAll, kEditName, kTop, kBottom, kSave, kQuit };
// The letters' texts stand in the work area, in MainColors.
constexpr KeyBinding<Command> kSelectKeys[] = {
    {"A", Command::kAdd, {13, 28, "(A)dd This Set"}},
    {"N", Command::kNext, {14, 4, "(N)ext Set"}},
    {key_names::kDown, Command::kNext},
    {"P", Command::kPrevious, {13, 4, "(P)revious Set"}},
    {key_names::kUp, Command::kPrevious},
    {"G", Command::kGetAll, {15, 28, "(G)et All Remaining Sets"}},
    {"E", Command::kEditName, {14, 28, "(E)dit Satellite Name"}},
    {"T", Command::kTop},
    {key_names::kHome, Command::kTop},
    {"B", Command::kBottom},
    {key_names::kEnd, Command::kBottom},
    {"S", Command::kSave, {14, 58, "(S)ave File"}},
    {"Q", Command::kQuit, {13, 58, "(Q)uit without Saving"}},
    {key_names::kEsc, Command::kQuit},
};

class SelectFileCreation {
 public:
  SelectFileCreation(const Config& config, RunState& run, const Selection& selection, const FilesInUse& files,
                     ElementTable& table, Screen& screen)
      : config_(config), run_(run), selection_(selection), files_(files), table_(table), screen_(screen) {}

  int Run() {
    if (count() == 0) return 0;
    DrawScreen();
    Show(1);
    screen_.SetColors(config_.colors.menu);  // the clock ticks in MenuColors
    RunKeyLoop<Command>(screen_, KeyWait::kWithClock, kSelectKeys, Command::kNone, kPagingReading,
                        [this](Command command, const std::string&) {
                          screen_.SetColors(config_.colors.main);
                          ClearMessages();
                          if (Act(command) == LoopNext::kLeave) return LoopNext::kLeave;
                          screen_.SetColors(config_.colors.menu);
                          return LoopNext::kStay;
                        });
    return Leave();
  }

 private:
  LoopNext Act(Command command) {
    switch (command) {
      case Command::kAdd: Add(); break;
      case Command::kNext: Advance(); break;
      case Command::kPrevious: Previous(); break;
      case Command::kGetAll: return GetAllRemaining() ? LoopNext::kLeave : LoopNext::kStay;
      case Command::kEditName: EditName(); break;
      case Command::kTop: Top(); break;
      case Command::kBottom: Bottom(); break;
      case Command::kSave: Save(); return LoopNext::kLeave;
      case Command::kQuit: return LoopNext::kLeave;
      case Command::kNone: break;
    }
    return LoopNext::kStay;
  }

  int count() const { return table_.count(); }

  void DrawScreen() {
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, layout::kWorkArea);
    screen_.SetColors(config_.colors.menu);
    DrawUtilityHeading(screen_, kHeading, "Satellite Select File Creation Menu");
    screen_.WriteAt(kKeysActive.row, kKeysActive.col,
                    std::string{cp437::kArrowUp, cp437::kArrowDown} + " HOME END keys active");
    DrawStatusBox(config_, run_, selection_, screen_);
    DrawKeyLabels<Command>(screen_, config_.colors, kSelectKeys);
    screen_.SetColors(config_.colors.main);
  }

  void Show(int i) {
    i_ = i;
    std::string number = NumberText(i);
    number.resize(std::max<std::size_t>(number.size(), 4), ' ');
    screen_.WriteAt(kSetNumber.row, kSetNumber.col, "ELEMENT SET: " + number, config_.colors.menu);
    screen_.SetColors(config_.colors.main);
    ClearArea(screen_, kFileEndsArea);
    if (i == count()) {
      screen_.WriteAt(kBottomOfFile.row, kBottomOfFile.col, "*** BOTTOM OF FILE ***");
    } else if (i == 1) {
      screen_.WriteAt(kTopOfFile.row, kTopOfFile.col, "*** TOP OF FILE ***");
    }
    const ElementSet& set = table_.at(i);
    screen_.WriteAt(kSetRow, kSetCol, Blanks(5) + set.name);
    screen_.WriteAt(kSetRow + 1, kSetCol, Blanks(5) + set.line1);
    screen_.WriteAt(kSetRow + 2, kSetCol, Blanks(5) + set.line2);
    ShowSelectCount();
  }

  void ShowSelectCount() {
    screen_.WriteAt(kSelectCount.row, kSelectCount.col, NameWithCount(config_.select_file, run_.select_count),
                    BorderOnMenu(config_.colors));
    screen_.SetColors(config_.colors.main);
  }

  // The set shown into the pick list; false, with a message, when the list is full.
  bool Pick() {
    if (!picks_.Add(table_.at(i_))) {
      Message("Select File full - " + std::to_string(picks_.capacity()) + " Satellites at most");
      return false;
    }
    ++run_.select_count;
    ShowSelectCount();  // also on the last set, where nothing else is shown anew
    return true;
  }

  void Add() {
    if (Pick()) Advance();
  }
  // On the last set nothing is shown anew.
  void Advance() {
    if (i_ < count()) Show(i_ + 1);
  }
  void Previous() {
    if (i_ > 1) Show(i_ - 1);
  }
  void Top() {
    if (i_ > 1) Show(1);
  }
  void Bottom() {
    if (i_ < count()) Show(count());
  }
  // G: this set and every following one, then the save; false when the list filled first.
  bool GetAllRemaining() {
    for (;;) {
      if (!Pick()) return false;
      if (i_ == count()) break;
      Show(i_ + 1);
    }
    Save();
    return true;
  }

  void EditName() {
    screen_.WriteAt(kNamePrompt.row, kNamePrompt.col, "Enter new Satellite Name:? ", config_.colors.menu);
    const int field_col = screen_.CursorCol();
    FieldAnswer answer;
    FirstField name;
    for (;;) {
      answer = FieldEditor(screen_, FieldAtCursor(screen_), EscKey::kCancels).Edit();
      name = FirstFieldOf(answer.text);
      if (answer.cancelled || name.single) break;
      Message("?Redo from start");
      screen_.SetColors(config_.colors.menu);
      ClearArea(screen_, {{kNamePrompt.row, kNamePrompt.row}, field_col, layout::kInteriorLast - field_col + 1});
      screen_.MoveCursor(kNamePrompt.row, field_col);
    }
    screen_.SetColors(config_.colors.main);
    ClearMessages();
    RedrawStatusLines();
    if (answer.cancelled) return;
    if (static_cast<int>(name.text.size()) > kNameWidth) {
      screen_.WriteAt(kNamePrompt.row, kNamePrompt.col, Blanks(kNameTooLongClear), config_.colors.menu);
      screen_.WriteAt(kNamePrompt.row, kNamePrompt.col, " Name too Long - must be 40 characters or LESS try again");
      name_message_ = true;
      Show(i_);
      return;
    }
    table_.at(i_).name = FitWidth(name.text, kNameWidth);
    Show(i_);
  }

  // The status box's top line again, where the name prompt or its message stood.
  void RedrawStatusLines() {
    DrawBoxRow(screen_, kNamePrompt.row, layout::kFrameLeft, layout::kFrameRight, BoxLine::kTop, config_.colors.border,
               config_.colors.border);
    screen_.SetColors(config_.colors.main);
  }

  void Message(const std::string& text) {
    screen_.SetColors(config_.colors.menu);
    ClearArea(screen_, kMessageArea);
    screen_.WriteAt(kMessageArea.rows.first, kMessageArea.col, Left(text, kMessageArea.width));
    screen_.SetColors(config_.colors.main);
    message_ = true;
  }

  // Messages stand until the next key.
  void ClearMessages() {
    if (message_) {
      screen_.SetColors(config_.colors.menu);
      ClearArea(screen_, kMessageArea);
      screen_.SetColors(config_.colors.main);
      message_ = false;
    }
    if (name_message_) {
      RedrawStatusLines();
      name_message_ = false;
    }
  }

  void Save() {
    if (picks_.count() == 0) return;
    std::string failure;
    std::string reason;
    // Writing the select file in use anew is this tool's job; any other file in use (the
    // input, the log, the configuration, the name file) stays as it is.
    if (const std::optional<FileUse> use = files_.Conflict(config_.select_file, FilePurpose::kSelectFile)) {
      failure = config_.select_file + " not written -- it is " + std::string(FileUseText(*use));
      reason = InUseReason(*use);
    } else {
      const bool replacing = fs::Exists(config_.select_file);
      if (int error = fs::ReplaceFile(config_.select_file, "", picks_.FileLines()); error != 0) {
        failure = WriteFailureText(config_.select_file, error, replacing);
        reason = WriteFailureReason(error, replacing);
      }
    }
    if (failure.empty()) {
      AppendLog(config_, run_, picks_.LogLines());
      return;
    }
    AppendLog(config_, run_, {"    " + failure, SeparatorLine()});
    FailJob(run_, config_.select_file, reason);
    screen_.WriteAt(kProblem.row, kProblem.col, FitWidth(failure, kProblemWidth), config_.colors.main);
    PauseForKey(screen_, Pause{.colors = BlinkOnMenu(config_.colors),
                               .clock_colors = config_.colors.menu,
                               .clear = layout::kMessageArea,
                               .clear_colors = config_.colors.menu,
                               .after = config_.colors.menu});
    ClearArea(screen_, layout::kMessageArea);
    screen_.SetColors(config_.colors.main);
  }

  int Leave() {
    ClearMessages();
    return picks_.count();
  }

  const Config& config_;
  RunState& run_;
  const Selection& selection_;
  const FilesInUse& files_;
  ElementTable& table_;
  Screen& screen_;
  // A select file holds as many sets as the table.
  PickList picks_{table_.capacity()};
  int i_ = 1;
  bool message_ = false;       // a message in the status box
  bool name_message_ = false;  // the name-too-long message on the status box's top line
};

}  // namespace

int CreateSelectFile(const Config& config, RunState& run, const Selection& selection, const FilesInUse& files,
                     ElementTable& table, Screen& screen) {
  return SelectFileCreation(config, run, selection, files, table, screen).Run();
}

}  // namespace quarvo
