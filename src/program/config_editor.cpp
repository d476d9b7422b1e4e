#include "program/config_editor.h"

#include <span>
#include <string>

#include "core/utc_offset.h"
#include "files/file_system.h"
#include "program/app_state.h"
#include "program/config_form.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/key_names.h"
#include "screen/key_table.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "text/cp437.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

using layout::Position;

// The form's frame: a title box on rows 1 to 3 and a key box on rows 21 to 25.

// The values: from column 52 up to the column before the right edge.
constexpr int kLabelCol = 1;
constexpr int kValueCol = 52;
constexpr int kValueWidth = layout::kInteriorLast - kValueCol + 1;

// Row 19 carries the messages and "?Redo from start"; rows 19 and 20 the colour sample.
constexpr int kMessageRow = 19;
constexpr Position kEraseMessage{kMessageRow, 22};
constexpr Position kSelectMessage{kMessageRow, 18};
constexpr Position kSaveMessage{kMessageRow, 18};
constexpr int kMessageWidth = 55;
constexpr Position kSampleMain{kMessageRow, 5};
constexpr Position kSampleMenu{kMessageRow + 1, 24};
constexpr layout::Area kSampleArea{{kSampleMain.row, kSampleMenu.row}, 1, layout::kScreenCols};

constexpr char kArrows[] = {cp437::kArrowLeft, cp437::kArrowUp, cp437::kArrowDown, cp437::kArrowRight, '\0'};
constexpr char kEnterSign[] = {cp437::kPointerLeft, cp437::kHorizontal, cp437::kBottomRight, '\0'};

// The key box's legends of the moves; the other keys' legends stand with their bindings.
constexpr LabelledText kLegends[] = {
    {22, 6, "Cursor Keys Navigate", ColorRole::kMenu},
    {23, 3, kArrows, ColorRole::kMenu},
    {23, 9, "PgUp-PgDn-Home-End", ColorRole::kMenu},
    {24, 7, "Saving Configuraton File Activates New Defaults", ColorRole::kMenu},
};

const char* const kSampleText = " Up/Dn Arrows change fore RT/LF change back - RETURN Key to continue ";

// The form's translation of the arrows: Up reads as "U" and Down as "D", so the letters move
// the highlight too. Left and Right keep their names; PgUp, PgDn, Home, End and the other
// extended keys are bound to nothing and do nothing.
constexpr KeyAlias kFormArrowLetters[] = {{key_names::kUp, "U"}, {key_names::kDown, "D"}};
constexpr KeyReading kFormReading{kFormArrowLetters, false};

// What a key asks of the form.
enum class FormCommand { kNone, kLeave, kEdit, kDown, kUp, kSave, kRead };
constexpr KeyBinding<FormCommand> kFormKeys[] = {
    {key_names::kEsc, FormCommand::kLeave, {22, 57, "[ESC] Exits no Save    ", ColorRole::kMenu}},
    {"Q", FormCommand::kLeave, {23, 56, "    (Q)uit no Save", ColorRole::kMenu}},
    {key_names::kEnter, FormCommand::kEdit, {22, 30, kEnterSign, ColorRole::kMenu}},
    {"E", FormCommand::kEdit, {22, 35, "or (E)dit Parameter", ColorRole::kMenu}},
    {"D", FormCommand::kDown},
    {"U", FormCommand::kUp},
    {"S", FormCommand::kSave, {24, 60, "(S)ave Changes", ColorRole::kMenu}},
    {"R", FormCommand::kRead, {23, 30, "(R)ead Config File", ColorRole::kMenu}},
};

// What a key asks of the colour picker: a step of the foreground or the background, or the
// end of the picking.
enum class ColorCommand { kNone, kDone, kForeDown, kForeUp, kBackDown, kBackUp };
constexpr KeyBinding<ColorCommand> kColorKeys[] = {
    {key_names::kEnter, ColorCommand::kDone},
    {"D", ColorCommand::kForeDown},
    {"U", ColorCommand::kForeUp},
    {key_names::kLeft, ColorCommand::kBackDown},
    {key_names::kRight, ColorCommand::kBackUp},
};

// The keys that erase a file name when its answer was empty.
constexpr KeyBinding<bool> kEraseKeys[] = {{"E", true}, {key_names::kEsc, true}};

class Editor {
 public:
  Editor(const CommandOptions& options, Config& config, RunState& run, const FilesInUse& files, Screen& screen)
      : options_(options), config_(config), run_(run), files_(files), screen_(screen) {}
  // Returns 0 sets when a new input name was typed, none otherwise.
  SetsRead Run();

 private:
  enum class Next { kStay, kRedraw, kLeave };

  ColorPair main() const { return config_.colors.main; }
  ColorPair menu() const { return config_.colors.menu; }

  // Rows 7, 8 and 11, and the select file switch an erased select name turns off, change
  // the value in force at once (it stays changed when the editor is left without saving)
  // and in the copy the form shows and saves.
  template <typename Value>
  void ChangeAtOnce(Value Config::*value, Value to) {
    working_.*value = to;
    config_.*value = to;
  }

  // Runs the form's key loop over `table` until `act` leaves: the clock ticks in MenuColors,
  // each command acts in MainColors.
  template <typename Command, typename Act>
  void RunKeys(std::span<const KeyBinding<Command>> table, Act act);
  void DrawForm();
  void ShowValue(int row, bool highlighted);
  void MoveTo(int row);
  Next Press(FormCommand command);
  void Edit();
  // What an answer must be: any text, or a UTC offset (a number of at most a day either way).
  enum class Answer { kText, kUtcOffset };
  std::string AskInPlace(Answer answer);
  void EditFileName();
  std::string NameRefusal(int row, const std::string& name);
  void FlipSelectFile();
  void PickColors();
  void DrawSample();
  std::string WaitMessage(Position at, const std::string& text);
  void ClearMessage(Position at);
  bool Save();
  void ReadFile();
  void ReadFile(std::string log_in_force);
  void Refuse(const std::string& text, Position at);

  const CommandOptions& options_;
  Config& config_;
  RunState& run_;
  const FilesInUse& files_;
  Screen& screen_;
  Config working_;
  int row_ = kConfigFirstRow;
  std::string refused_log_;  // a log name the last reading did not take, shown on the form
  SetsRead sets_;            // 0 once row 5 took a new name: no set of it is loaded
};

SetsRead Editor::Run() {
  for (;;) {
    screen_.SetColors(main());
    screen_.ClearScreen();
    working_ = config_;
    if (!run_.config_read) {
      ReadFile();
      continue;
    }
    DrawForm();
    if (!refused_log_.empty()) {
      Refuse(refused_log_, kSaveMessage);
      refused_log_.clear();
    }
    Next next = Next::kStay;
    RunKeys<FormCommand>(kFormKeys, [&](FormCommand command) {
      next = Press(command);
      return next == Next::kStay ? LoopNext::kStay : LoopNext::kLeave;
    });
    if (next == Next::kLeave) break;
  }
  screen_.SetColors(main());
  screen_.ClearScreen();
  return sets_;
}

template <typename Command, typename Act>
void Editor::RunKeys(std::span<const KeyBinding<Command>> table, Act act) {
  screen_.SetColors(menu());
  RunKeyLoop(screen_, KeyWait::kWithClock, table, Command::kNone, kFormReading,
             [&](Command command, const std::string&) {
               screen_.SetColors(main());
               const LoopNext next = act(command);
               if (next == LoopNext::kStay) screen_.SetColors(menu());
               return next;
             });
}

void Editor::DrawForm() {
  DrawBox(screen_, kShortTitleFrame, config_.colors.border, menu());
  DrawBox(screen_, kKeyFrame, config_.colors.border, menu());
  DrawTexts(screen_, config_.colors, kTitleTexts);
  DrawTexts(screen_, config_.colors, kLegends);
  DrawKeyLabels<FormCommand>(screen_, config_.colors, kFormKeys);
  screen_.SetColors(main());
  for (int row = kConfigFirstRow; row <= kConfigLastRow; ++row) {
    screen_.WriteAt(row, kLabelCol, ConfigRowAt(row).label);
    ShowValue(row, false);
  }
  row_ = kConfigFirstRow;
  ShowValue(row_, true);
}

void Editor::ShowValue(int row, bool highlighted) {
  screen_.WriteAt(row, kValueCol, Blanks(kValueWidth), main());
  screen_.WriteAt(row, kValueCol, Right(ConfigValueText(row, working_), kValueWidth),
                  highlighted ? Reversed(main()) : main());
  screen_.SetColors(main());
}

void Editor::MoveTo(int row) {
  ShowValue(row_, false);
  row_ = row < kConfigFirstRow ? kConfigLastRow : row > kConfigLastRow ? kConfigFirstRow : row;
  ShowValue(row_, true);
}

Editor::Next Editor::Press(FormCommand command) {
  switch (command) {
    case FormCommand::kLeave: return Next::kLeave;
    case FormCommand::kEdit: Edit(); break;
    case FormCommand::kDown: MoveTo(row_ + 1); break;
    case FormCommand::kUp: MoveTo(row_ - 1); break;
    case FormCommand::kSave: return Save() ? Next::kRedraw : Next::kStay;
    case FormCommand::kRead: ReadFile(); return Next::kRedraw;
    case FormCommand::kNone: break;
  }
  return Next::kStay;
}

void Editor::Edit() {
  switch (ConfigRowAt(row_).kind) {
    case ConfigRowKind::kUtcOffset:
      working_.utc_offset = static_cast<float>(ParseNumber(AskInPlace(Answer::kUtcOffset)));
      ClearMessage(kEraseMessage);
      MoveTo(row_ + 1);
      return;
    case ConfigRowKind::kFileName:
      EditFileName();
      MoveTo(row_ + 1);
      return;
    case ConfigRowKind::kOutputFormat:
      ChangeAtOnce(&Config::output_format, NextOutputFormat(working_.output_format));
      break;
    case ConfigRowKind::kEpochDayExtension:
      ChangeAtOnce(&Config::epoch_day_extension, !working_.epoch_day_extension);
      break;
    case ConfigRowKind::kSelectActive: FlipSelectFile(); break;
    case ConfigRowKind::kLimit: {
      std::string answer = AskInPlace(Answer::kText);
      *WorkingText(row_, working_) = answer.empty() ? *WorkingText(row_, config_) : answer;
      ClearMessage(kEraseMessage);
      MoveTo(row_ + 1);
      return;
    }
    case ConfigRowKind::kColors: PickColors(); break;
  }
  ShowValue(row_, true);
}

// Asks at column 52 of the current line, highlighted; an answer of more than one field (or,
// for the UTC offset, one that is no number or is more than a day) is asked again with
// "?Redo from start" on the message row, so the form itself is never written over. (An
// offset beyond a day would be saved but read back as 0.)
std::string Editor::AskInPlace(Answer answer) {
  for (;;) {
    screen_.WriteAt(row_, kValueCol, Blanks(kValueWidth), main());
    screen_.SetColors(Reversed(main()));
    FieldAnswer typed = FieldEditor(screen_, Field{row_, kValueCol, kValueWidth}).Edit();
    screen_.SetColors(main());
    FirstField field = FirstFieldOf(typed.text);
    const bool fits = answer == Answer::kText || (IsWholeNumber(field.text) && IsUtcOffset(ParseNumber(field.text)));
    if (field.single && fits) return field.text;
    ClearMessage(kEraseMessage);
    screen_.WriteAt(kEraseMessage.row, kEraseMessage.col, "?Redo from start", main());
  }
}

// Why a name typed on a file-name row cannot be taken, "" when it can: the log is no file in
// use (nor one of the other names on the form) and no file that creating it would destroy;
// the input, output and select names are not the log.
std::string Editor::NameRefusal(int row, const std::string& name) {
  if (row == kLogNameRow) {
    const std::optional<LogRefusal> refusal = LogNameRefusal(files_, name,
                                                             {{FileUse::kInput, working_.input_file},
                                                              {FileUse::kSelect, working_.select_file},
                                                              {FileUse::kOutput, working_.output_file}});
    return refusal ? name + " " + refusal->shown : "";
  }
  const FilePurpose purpose = row == kInputNameRow    ? FilePurpose::kInputName
                              : row == kSelectNameRow ? FilePurpose::kSelectName
                                                      : FilePurpose::kOutputName;
  const std::optional<FileUse> use = files_.Conflict(name, purpose, {{FileUse::kLog, working_.log_file}});
  return use ? name + " is " + std::string(FileUseText(*use)) : "";
}

// A refused name: the reason on the message row and in the log, and a key.
void Editor::Refuse(const std::string& text, Position at) {
  AppendLog(config_, run_, {"    " + text + " -- not taken", SeparatorLine()});
  ClearMessage(at);
  WaitMessage(at, Left(" " + text + " ", kMessageWidth));
  ClearMessage(at);
}

void Editor::EditFileName() {
  std::string* name = WorkingText(row_, working_);
  const std::string old = *name;
  std::string answer = ToUpper(AskInPlace(Answer::kText));
  if (const std::string refusal = answer.empty() ? "" : NameRefusal(row_, answer); !refusal.empty()) {
    Refuse(refusal, kEraseMessage);
    return;
  }
  if (!answer.empty()) {
    *name = answer;
    if (row_ == kInputNameRow) sets_ = 0;
    if (row_ == kSelectNameRow) run_.select_count = 0;
  } else {
    ClearMessage(kEraseMessage);
    const std::string key = KeyName(WaitMessage(kEraseMessage, " Enter [ESC] or (E) to erase Filename. "));
    if (CommandFor<bool>(kEraseKeys, key, false)) {
      name->clear();
      if (row_ == kSelectNameRow) ChangeAtOnce(&Config::select_active, false);
    } else {
      *name = old;
    }
  }
  ClearMessage(kEraseMessage);
}

void Editor::FlipSelectFile() {
  if (working_.select_file.empty()) {
    WaitMessage(kSelectMessage, " A Satellite Select File Must Be Designated First. ");
    ClearMessage(kSelectMessage);
    return;
  }
  ChangeAtOnce(&Config::select_active, !working_.select_active);
}

void Editor::PickColors() {
  WorkingColors pair = WorkingColorsOf(row_, working_);
  DrawSample();
  ShowValue(row_, false);
  RunKeys<ColorCommand>(kColorKeys, [&](ColorCommand command) {
    switch (command) {
      case ColorCommand::kDone: return LoopNext::kLeave;
      case ColorCommand::kForeDown: *pair.fg = StepForeground(*pair.fg, -1); break;
      case ColorCommand::kForeUp: *pair.fg = StepForeground(*pair.fg, 1); break;
      case ColorCommand::kBackDown: *pair.bg = StepBackground(*pair.bg, -1); break;
      case ColorCommand::kBackUp: *pair.bg = StepBackground(*pair.bg, 1); break;
      case ColorCommand::kNone: return LoopNext::kStay;
    }
    ShowValue(row_, false);
    DrawSample();
    return LoopNext::kStay;
  });
  // The whole of both sample rows: the main sample runs to column 73.
  screen_.SetColors(main());
  ClearArea(screen_, kSampleArea);
}

void Editor::DrawSample() {
  const std::string rule(5, cp437::kHorizontal);
  screen_.WriteAt(kSampleMain.row, kSampleMain.col, kSampleText, working_.colors.main);
  screen_.WriteAt(kSampleMenu.row, kSampleMenu.col, " MENU TEXT COLORS", working_.colors.menu);
  screen_.SetColors(working_.colors.border);
  screen_.Write(rule + " Borders" + rule + " ");
  screen_.SetColors(main());
}

std::string Editor::WaitMessage(Position at, const std::string& text) {
  return PauseForKey(
      screen_, Pause{.text = text, .at = at, .colors = Reversed(main()), .clock_colors = menu(), .after = main()});
}

void Editor::ClearMessage(Position at) { screen_.WriteAt(at.row, at.col, Blanks(kMessageWidth), main()); }

// Writes QUARVO.CFG from the form and makes the saved values the ones in force. The file is
// replaced only once the new content is complete; when that fails the old file stays as it
// was, the form keeps the user's values, and the failure is shown and logged.
bool Editor::Save() {
  if (working_.log_file.empty()) working_.log_file = kDefaultLogName;
  if (config_.log_file.empty()) config_.log_file = working_.log_file;
  // QUARVO.CFG in use as another file (the input, the log) is not written over.
  const std::optional<FileUse> use = files_.Conflict(kConfigFileName, FilePurpose::kConfiguration);
  const int error = use ? fs::kOk : WriteConfig(working_);
  if (use || error != fs::kOk) {
    const std::string why = use ? "it is " + std::string(FileUseText(*use)) : fs::ErrorMessage(error);
    std::string message = " QUARVO.CFG NOT SAVED - ";
    message.append(why).append(" ");
    std::string log_line = "    QUARVO.CFG NOT saved (";
    log_line.append(why).append("), the old configuration file is kept.");
    ClearMessage(kSaveMessage);
    WaitMessage(kSaveMessage, message);
    ClearMessage(kSaveMessage);
    // The disk that refused the file may refuse the log too; the screen has told the user.
    fs::AppendLines(config_.log_file, {log_line, SeparatorLine()});
    return false;
  }
  ClearOutputFormatMark(run_);
  AppendLog(config_, run_, {"    QUARVO.CFG configuration file modified.", SeparatorLine()});
  const std::string log_in_force = config_.log_file;
  config_.input_file.clear();
  config_.output_file.clear();
  config_.select_file.clear();
  config_.log_file.clear();
  ReadFile(log_in_force);
  return true;
}

void Editor::ReadFile() { ReadFile(config_.log_file); }

// ReadConfig, which sets the reading marker. A missing file reads as empty lines without a
// message, and leaves the run's file flags as they were, so no menu reports it afterwards.
// A log name from the file that may not be the log (a file in use, a file that is neither
// empty nor a log) is not taken: `log_in_force` stays the log, and the form says why.
void Editor::ReadFile(std::string log_in_force) {
  ErrorFlags not_reported;
  ReadConfig(options_, config_, run_, not_reported);
  if (config_.log_file == log_in_force) return;
  if (const std::optional<LogRefusal> refusal = LogNameRefusal(files_, config_.log_file)) {
    refused_log_ = "Log " + config_.log_file + " " + refusal->shown;
    config_.log_file = log_in_force;
  }
}

}  // namespace

SetsRead ConfigEditor(const CommandOptions& options, Config& config, RunState& run, const FilesInUse& files,
                      Screen& screen) {
  return Editor(options, config, run, files, screen).Run();
}

}  // namespace quarvo
