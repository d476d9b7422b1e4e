#include "editor/edit_element_set.h"

#include <algorithm>

#include "editor/editor_frame.h"
#include "editor/editor_keys.h"
#include "editor/editor_state.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

// Right of the fields, in the parameter rows: the pointer "<--" at column 42 on the row of
// the parameter to edit, the help, the answer and the messages from column 46.
constexpr int kPointerCol = 42;
constexpr std::string_view kPointer = "<--";
constexpr int kAnswerCol = 46;
constexpr layout::Area kBesideFields{{kFirstParameterRow, kLastParameterRow}, kPointerCol, 37};
// Widths the messages are cleared over, and the pointer, answer and prompt after an entry.
constexpr int kMessageWidth = 32;
constexpr int kEntryClearWidth = 33;
// The prompt " Enter New ... " on row 7 from column 38; cleared from column 37.
constexpr layout::Position kPromptLine{7, 38};
constexpr int kPromptClearCol = 37;
// A refusal's lines stand from row 12 to the row its outcome names.
constexpr int kRefusalFirstRow = 12;
// The epoch's length notice asks for its key on row 15, which is cleared once it came.
constexpr int kNoticeKeyRow = 15;
// Before an entry: the help's rows and the rows of a message kept from the entry before;
// after it, rows 8 to 13.
constexpr int kClearedBeforeEntry[] = {8, 9, 10, 12, 13};
constexpr layout::Area kClearedAfterEntry{{kFirstParameterRow, 13}, kAnswerCol, kEntryClearWidth};

constexpr auto kHelp = TextColumn<3>({kFirstParameterRow, kAnswerCol},
                                     {"Use the Up/Down Arrow Keys", "to select a parameter for", "       editing"});
// While a key is waited for, the set number's place shows no number.
constexpr LabelledText kNoSetNumber[] = {{kHeadingRow, kSetNumberCol, "Element Set #: "}};

enum class EditCommand { kNone, kNext, kPrevious, kEnter, kSave, kLeave };

constexpr KeyBinding<EditCommand> kEditKeys[] = {
    {key_names::kDown, EditCommand::kNext},
    {key_names::kRight, EditCommand::kNext},
    {key_names::kUp, EditCommand::kPrevious},
    {key_names::kLeft, EditCommand::kPrevious},
    {key_names::kEnter, EditCommand::kEnter},
    {"E", EditCommand::kEnter},
    {"S", EditCommand::kSave, {kCommandRow3, 55, "  (S)ave Edited Set     ", ColorRole::kMenu}},
    {"Q", EditCommand::kLeave},
    {key_names::kEsc, EditCommand::kLeave, {kCommandRow1, 55, "  [ESC] from Editor     ", ColorRole::kMenu}},
};

void ClearAt(Screen& screen, int row, int col, int width) { screen.WriteAt(row, col, Blanks(width)); }

void DrawEditorScreen(EditorState& s, const SetCopy& edit, int parameter_row) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.config.colors;
  DrawKeyLabels<EditCommand>(screen, colors, kEditKeys);
  screen.SetColors(colors.main);
  ClearArea(screen, kBesideFields);
  DrawTexts(screen, colors, kHelp);
  screen.WriteAt(parameter_row, kPointerCol, kPointer);
  DrawSetText(screen, edit);
}

// A refusal's message at column 46, a key, and its rows from row 12 cleared again.
void ShowRefusal(EditorState& s, const EntryMessage& message) {
  Screen& screen = s.screen;
  for (const MessageLine& line : message.lines) {
    screen.WriteAt(line.row, kAnswerCol, line.text, s.config.colors.main);
  }
  EditorPause(screen, s.config.colors, {}, {}, s.config.colors.menu);
  ClearArea(screen, {{kRefusalFirstRow, message.clear_to}, kAnswerCol, kMessageWidth});
}

// Asks for a new value of the parameter on the pointer's row and places it into the copy.
// Returns the lines to show once the editor screen is drawn again (an over-long entry).
std::vector<MessageLine> EnterValue(EditorState& s, SetCopy& edit, int row) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.config.colors;
  const Parameter parameter = ParameterOfRow(row);
  const std::string current = CurrentValue(parameter, edit.line1, edit.line2);

  const ColorPair reversed = Reversed(colors.main);
  screen.WriteAt(kPromptLine.row, kPromptLine.col, " Enter New " + std::string(PromptLabel(parameter)) + " ", reversed);
  screen.WriteAt(row, kAnswerCol, Blanks(static_cast<int>(current.size())), reversed);
  screen.MoveCursor(row, kAnswerCol);
  // A "?Redo from start" stands below the answer in the editor's own columns, never over the
  // labels at the left.
  const Field field = FieldAtCursor(screen);
  const std::string entry = AskFieldInPlace(screen, field, {row + 1, kAnswerCol}, colors.main);
  screen.SetColors(colors.main);

  if (entry.empty() || entry.size() > current.size()) {
    ClearAt(screen, kPromptLine.row, kPromptClearCol, kEntryClearWidth);
    // The answer can run past the cleared width to the field's end: all of it goes.
    ClearAt(screen, row, kAnswerCol, std::max(kEntryClearWidth, field.width));
    if (entry.empty()) return {};
    return MessageOf({EntryProblem::kTooLong}).lines;
  }
  ClearAt(screen, row, kPointerCol, kEntryClearWidth);
  ClearAt(screen, kPromptLine.row, kPromptClearCol, kEntryClearWidth);
  ClearArea(screen, kClearedAfterEntry);

  const EntryOutcome outcome = ApplyEntry(parameter, entry, edit);
  if (outcome.notice.any()) {
    for (const MessageLine& line : MessageOf(outcome.notice).lines) screen.WriteAt(line.row, kAnswerCol, line.text);
    EditorPause(screen, colors, {}, {}, colors.menu);
    ClearAt(screen, kNoticeKeyRow, kAnswerCol, kMessageWidth);
  }
  if (outcome.refusal.any()) ShowRefusal(s, MessageOf(outcome.refusal));
  if (outcome.placed) edit = outcome.copy;
  return {};
}

// The pointer moved one row down (+1) or up (-1), from the last row round to the first
// and back.
void MovePointer(Screen& screen, int& parameter_row, int step) {
  screen.WriteAt(parameter_row, kPointerCol, Blanks(static_cast<int>(kPointer.size())));
  parameter_row = NextParameterRow(parameter_row, step);
  screen.WriteAt(parameter_row, kPointerCol, kPointer);
}

}  // namespace

EntryMessage MessageOf(const EntryReason& reason) {
  switch (reason.problem) {
    case EntryProblem::kNone: break;
    case EntryProblem::kLengthMismatch:
      return {{{12, "Length of Entry Must Match"},
               {13, "Record Length -- " + PlainNumber(reason.number) + " Characters."},
               {15, std::string(kHitReturnToContinueMixed)}}};
    case EntryProblem::kTooLong: return {{{12, "Length of Entry exceeds"}, {13, "  Max Record Length"}}};
    case EntryProblem::kOutOfBounds:
      return {{{12, "Value entered out of"},
               {13, "bounds for this"},
               {14, "parameter. Must be"},
               {15, "between 0 and " + std::to_string(reason.number)},
               {17, std::string(kHitReturnToContinueMixed)}}};
    case EntryProblem::kNoDecimalPoint:
      return {{{12, "You MUST ENTER a Decimal"},
               {13, "Point. Otherwize Quarvo"},
               {14, "cannot format   "},
               {15, "your entry properly.    "},
               {17, std::string(kHitReturnToContinueMixed)}}};
    case EntryProblem::kEccentricity:
      return {{{12, "Eccentricity must be a"},
               {13, "number less than one (1)."},
               {14, "You may enter the decimal"},
               {15, "or omit as in a 2 line set"},
               {17, std::string(kHitReturnToContinueMixed)}}};
    case EntryProblem::kMeanMotionOutOfBounds:
      return {{{12, "Value entered out of"},
               {13, "bounds for this"},
               {14, "parameter."},
               {16, std::string(kHitReturnToContinueMixed)}}};
    case EntryProblem::kDecayRate:
      return {{{12, "Drag Factor must be a"}, {13, "number less than one (1)."}, {14, "You MUST enter the decimal."}}};
    case EntryProblem::kEpochForm:
      return {{{12, "You MUST at least ENTER"},
               {13, "an Epoch Year and Day"},
               {14, "followed by a decimal (.)"},
               {15, "Or, you didn't enter a"},
               {16, "Vorlat format correctly."},
               {17, "MM/DD/YY HH:MM:SS.ssssss"},
               {18, std::string(kHitReturnToContinueMixed)}},
              18};
    case EntryProblem::kEpochLength:
      return {{{12, "Length of Entry does not Match"},
               {13, "Record Length --" + PlainNumber(reason.number) + " Characters."},
               {15, std::string(kHitReturnToContinueMixed)}}};
  }
  return {};
}

void EditElementSet(EditorState& s, SetCopy edit, int& parameter_row) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.config.colors;
  DrawEditorScreen(s, edit, parameter_row);
  const auto act = [&](EditCommand command) {
    switch (command) {
      case EditCommand::kNone: break;
      case EditCommand::kNext: MovePointer(screen, parameter_row, 1); break;
      case EditCommand::kPrevious: MovePointer(screen, parameter_row, -1); break;
      case EditCommand::kEnter: {
        for (int row : kClearedBeforeEntry) ClearAt(screen, row, kAnswerCol, kMessageWidth);
        const std::vector<MessageLine> kept = EnterValue(s, edit, parameter_row);
        DrawEditorScreen(s, edit, parameter_row);
        // An over-long entry's message stays until the next entry clears it.
        for (const MessageLine& line : kept) screen.WriteAt(line.row, kAnswerCol, line.text);
        break;
      }
      case EditCommand::kSave: {
        // A set made from an OMM record keeps it: the fields not edited are written with the
        // record's values, the edited ones with their new values.
        std::shared_ptr<const OmmRecord> record = s.current().set.omm;
        s.current().set = ElementSet::From(edit.name, edit.line1, edit.line2);
        s.current().set.omm = std::move(record);
        s.current().edited = true;
        return LoopNext::kLeave;
      }
      case EditCommand::kLeave: return LoopNext::kLeave;
    }
    return LoopNext::kStay;
  };
  RunEditorKeys<EditCommand>(
      screen, colors, kEditKeys, EditCommand::kNone, [&] { DrawTexts(screen, colors, kNoSetNumber); }, act);
}

}  // namespace quarvo
