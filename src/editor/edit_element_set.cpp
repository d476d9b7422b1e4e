#include "editor/edit_element_set.h"

#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

constexpr int kPointerCol = 42;
constexpr int kAnswerCol = 46;
constexpr int kMessageWidth = 32;
constexpr layout::Position kPromptLine{7, 38};
constexpr int kPromptClearCol = 37;

void ClearAt(Screen& screen, int row, int col, int width) { screen.WriteAt(row, col, Blanks(width)); }

void DrawEditorScreen(EditorState& s, const SetCopy& edit, int parameter_row) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.state.config.colors;
  screen.WriteAt(kCommandRow1, 55, "  [ESC] from Editor     ", colors.menu);
  screen.WriteAt(kCommandRow3, 55, "  (S)ave Edited Set     ", colors.menu);
  screen.SetColors(colors.main);
  for (int row = kFirstParameterRow; row <= kLastParameterRow; ++row) ClearAt(screen, row, kPointerCol, 37);
  screen.WriteAt(8, kAnswerCol, "Use the Up/Down Arrow Keys");
  screen.WriteAt(9, kAnswerCol, "to select a parameter for");
  screen.WriteAt(10, kAnswerCol, "       editing");
  screen.WriteAt(parameter_row, kPointerCol, "<--");
  ClearAt(screen, 4, 5, 24);
  screen.WriteAt(4, 5, edit.name);
  ClearAt(screen, 5, 5, 71);
  screen.WriteAt(5, 5, edit.line1);
  ClearAt(screen, 6, 5, 71);
  screen.WriteAt(6, 5, edit.line2);
}

// Message lines at column 46, a key, and the rows 12 to `clear_to` cleared again.
void ShowMessage(EditorState& s, const std::vector<MessageLine>& lines, int clear_to) {
  Screen& screen = s.screen;
  for (const MessageLine& line : lines) screen.WriteAt(line.row, kAnswerCol, line.text, s.state.config.colors.main);
  EditorPause(screen, s.state.config.colors, {}, {}, s.state.config.colors.menu);
  for (int row = 12; row <= clear_to; ++row) ClearAt(screen, row, kAnswerCol, kMessageWidth);
}

// Asks for a new value of the parameter on the pointer's row and places it into the copy.
// Returns the lines to show once the editor screen is drawn again (an over-long entry).
std::vector<MessageLine> EnterValue(EditorState& s, SetCopy& edit, int row) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.state.config.colors;
  const Parameter parameter = ParameterOfRow(row);
  const std::string current = CurrentValue(parameter, edit.line1, edit.line2);

  const ColorPair reversed = Reversed(colors.main);
  screen.WriteAt(kPromptLine.row, kPromptLine.col, " Enter New " + std::string(PromptLabel(parameter)) + " ", reversed);
  screen.WriteAt(row, kAnswerCol, Blanks(static_cast<int>(current.size())), reversed);
  screen.MoveCursor(row, kAnswerCol);
  // A "?Redo from start" stands below the answer in the editor's own columns, never over the
  // labels at the left.
  const std::string entry = AskFieldInPlace(screen, FieldAtCursor(screen), {row + 1, kAnswerCol}, colors.main);
  screen.SetColors(colors.main);

  if (entry.empty() || entry.size() > current.size()) {
    ClearAt(screen, kPromptLine.row, kPromptClearCol, 33);
    ClearAt(screen, row, kAnswerCol, 33);
    if (entry.empty()) return {};
    return LengthExceeded();
  }
  ClearAt(screen, row, kPointerCol, 33);
  ClearAt(screen, kPromptLine.row, kPromptClearCol, 33);
  for (int r = 8; r <= 13; ++r) ClearAt(screen, r, kAnswerCol, 33);

  const EntryOutcome outcome = ApplyEntry(parameter, entry, edit);
  if (!outcome.notice.empty()) {
    for (const MessageLine& line : outcome.notice) screen.WriteAt(line.row, kAnswerCol, line.text);
    EditorPause(screen, colors, {}, {}, colors.menu);
    ClearAt(screen, 15, kAnswerCol, kMessageWidth);
  }
  if (!outcome.refusal.empty()) ShowMessage(s, outcome.refusal, outcome.clear_to);
  if (outcome.placed) edit = outcome.copy;
  return {};
}

}  // namespace

void EditElementSet(EditorState& s, SetCopy edit, int& parameter_row) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.state.config.colors;
  std::vector<MessageLine> kept;
  DrawEditorScreen(s, edit, parameter_row);
  for (;;) {
    screen.WriteAt(editor_layout::kHeadingRow, editor_layout::kSetNumberCol, "Element Set #: ", colors.main);
    screen.SetColors(colors.menu);
    const std::string key = ToUpper(screen.WaitKeyWithClock());
    screen.SetColors(colors.main);

    if (keys::IsExtended(key)) {
      const int scan = keys::ScanCode(key);
      int step = 0;
      if (scan == keys::kScanDown || scan == keys::kScanRight) step = 1;
      if (scan == keys::kScanUp || scan == keys::kScanLeft) step = -1;
      if (step == 0) continue;
      screen.WriteAt(parameter_row, kPointerCol, "   ");
      parameter_row += step;
      if (parameter_row > kLastParameterRow) parameter_row = kFirstParameterRow;
      if (parameter_row < kFirstParameterRow) parameter_row = kLastParameterRow;
      screen.WriteAt(parameter_row, kPointerCol, "<--");
      continue;
    }
    if (key == keys::kEnter || key == "E") {
      for (int row : {8, 9, 10, 12, 13}) ClearAt(screen, row, kAnswerCol, kMessageWidth);
      kept = EnterValue(s, edit, parameter_row);
      DrawEditorScreen(s, edit, parameter_row);
      // An over-long entry's message stays until the next entry clears it.
      for (const MessageLine& line : kept) screen.WriteAt(line.row, kAnswerCol, line.text);
    } else if (key == "S") {
      ElementSet& set = s.current().set;
      set = ElementSet::From(edit.name, edit.line1, edit.line2);
      return;
    } else if (key == "Q" || key == keys::kEsc) {
      return;
    }
  }
}

}  // namespace quarvo
