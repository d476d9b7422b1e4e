#include "editor/set_detail_screen.h"

#include <array>
#include <string_view>

#include "core/element_set.h"
#include "core/field_texts.h"
#include "editor/derived_lines.h"
#include "editor/edit_element_set.h"
#include "editor/editor_frame.h"
#include "editor/editor_keys.h"
#include "editor/editor_state.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/log_file.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

// The fields stand in rows 8 to 19: the labels from column 1, the values from column 21 and
// the derived values from column 42.
constexpr int kValueCol = 21;
constexpr int kDerivedCol = 42;
constexpr layout::Position kPrinterMessage{7, 19};

// ShowSet writes entry i of the values to the row of label i, so a parameter moved in one list has
// to move in the others too.
constexpr std::array<LabelledText, 12> kLabels = TextColumn({kFirstParameterRow, 1}, kFieldLabels);

// The signs of the four arrow keys.
constexpr char kArrowSigns[] = {cp437::kArrowLeft, cp437::kArrowUp, cp437::kArrowDown, cp437::kArrowRight, '\0'};

// "[ESC] to Select Screen", which the field editor's "[ESC] from Editor" covers.
constexpr LabelledText kToSelectScreen{kCommandRow1, 57, "[ESC] to Select Screen", ColorRole::kMenu};
// Where the field editor showed "(S)ave Edited Set": blank again (22 blanks).
constexpr LabelledText kNoSaveLine{kCommandRow3, 57, "                      ", ColorRole::kMenu};

// The arrow keys' legend in the command rows; the other keys' texts stand with their bindings.
constexpr LabelledText kArrowLegend[] = {
    {kCommandRow1, 3, kArrowSigns, ColorRole::kMenu},
    {kCommandRow1, 9, "Arrow Keys Navigate", ColorRole::kMenu},
};

// The mark indicator in the heading row: " Marked Element Set " in the reverse pair, or blanks
// one column wider on either side.
constexpr LabelledText kMarked[] = {
    {kMarkIndicator.row, kMarkIndicator.col, " Marked Element Set ", ColorRole::kReversedMain}};
constexpr LabelledText kUnmarked[] = {{kMarkIndicator.row, kMarkIndicator.col - 1, "                      "}};
// The marked text is 20 characters and the blanks are 22. A shorter run of blanks would leave part
// of the reversed bar standing when a mark is taken off.
static_assert(kMarked[0].text.size() == kMarkIndicatorWidth && kUnmarked[0].text.size() == kMarkIndicatorWidth + 2);

enum class DetailCommand { kNone, kNext, kPrevious, kPrint, kEdit, kToggle, kFormFeed, kQuit, kSelector };

constexpr KeyBinding<DetailCommand> kDetailKeys[] = {
    {key_names::kDown, DetailCommand::kNext},
    {key_names::kRight, DetailCommand::kNext},
    {key_names::kUp, DetailCommand::kPrevious},
    {key_names::kLeft, DetailCommand::kPrevious},
    {"P", DetailCommand::kPrint, {kCommandRow2, 33, "(P)rint Element Set", ColorRole::kMenu}},
    {"E", DetailCommand::kEdit, {kCommandRow1, 33, "(E) to Edit Set", ColorRole::kMenu}},
    {key_names::kEnter, DetailCommand::kEdit},
    {"T", DetailCommand::kToggle, {kCommandRow2, 3, "(T)oggle Satellite Marks", ColorRole::kMenu}},
    {"F", DetailCommand::kFormFeed, {kCommandRow3, 33, "(F)orm Feed", ColorRole::kMenu}},
    {"Q", DetailCommand::kQuit, {kCommandRow2, 57, "(Q)uit no Save", ColorRole::kMenu}},
    {key_names::kEsc, DetailCommand::kSelector, kToSelectScreen},
};

void DrawCommandRows(EditorState& s) {
  DrawTexts(s.screen, s.config.colors, kArrowLegend);
  DrawKeyLabels<DetailCommand>(s.screen, s.config.colors, kDetailKeys);
  s.screen.SetColors(s.config.colors.main);
}

// The derived values of the set at column 42 of rows 8 to 19, beside its fields.
void DrawDerivedValues(EditorState& s, const ElementSet& set, const ReferenceTexts& reference) {
  const std::array<std::string, 12> lines = DerivedLines(set, reference, DerivedMedium::kScreen);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Nothing is written for an empty line, not even blanks, so the caller must have cleared the
    // area or the previous set's value would remain.
    if (!lines[i].empty()) s.screen.WriteAt(kFirstParameterRow + static_cast<int>(i), kDerivedCol, lines[i]);
  }
}

// Shows the set under the cursor: its lines, its fields from the table and the derived
// values. Returns the working copy.
SetCopy ShowSet(EditorState& s, const ReferenceTexts& reference, bool from_field_editor) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.config.colors;
  DrawTexts(screen, colors, {&kNoSaveLine, 1});
  if (from_field_editor) DrawTexts(screen, colors, {&kToSelectScreen, 1});
  screen.SetColors(colors.main);
  ClearEditorBody(screen);
  ClearArea(screen, kHeadingLine);

  const ElementSet& set = s.current().set;
  const SetCopy working{set.name.str(), set.line1.str(), set.line2.str()};
  DrawSetText(screen, working);

  DrawTexts(screen, colors, kLabels);
  const std::array<std::string, 12> values = FieldTexts(set);
  for (std::size_t i = 0; i < values.size(); ++i) {
    screen.WriteAt(kFirstParameterRow + static_cast<int>(i), kValueCol, values[i]);
  }
  DrawDerivedValues(s, set, reference);
  return working;
}

void DrawMarkIndicator(EditorState& s) {
  const ColorScheme& colors = s.config.colors;
  DrawTexts(s.screen, colors, s.current().marked ? std::span<const LabelledText>(kMarked) : kUnmarked);
  s.screen.SetColors(colors.main);
  WriteSetNumber(s.screen, s.cursor.cursor(), s.table.capacity);
}

void PrintShownSet(EditorState& s, const SetCopy& working, const ReferenceTexts& reference) {
  const PrintedSet printed{s.current().set,     working,          s.cursor.cursor(),
                           s.config.input_file, s.screen.Today(), reference};
  if (!s.pages.PrintElementSet(printed)) ShowPrinterFailure(s);
}

}  // namespace

void ShowPrinterFailure(EditorState& s) {
  // A printer that names a file in use is refused once in the log, and then only shown.
  if (!s.printer_refusal.empty()) {
    AppendLog(s.config, s.run, {"    Printer " + s.printer_refusal, SeparatorLine()});
    s.printer_refusal.clear();
  }
  EditorPause(s.screen, s.config.colors, "Check Your Printer - Press Any Key to Contiune", kPrinterMessage,
              BlinkOnMain(s.config.colors));
}

void FinishPrintedPage(EditorState& s) {
  // The count is tested first, so with no sets on the page FinishPaperPage is not called and no
  // failure can be shown.
  if (s.pages.sets_on_page() > 0 && !s.pages.FinishPaperPage()) ShowPrinterFailure(s);
}

DetailExit SetDetailScreen(EditorState& s) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.config.colors;
  DrawEditorFrame(screen, colors);
  DrawCommandRows(s);
  int parameter_row = kFirstParameterRow;
  const ReferenceTexts reference = MakeReferenceTexts(screen.clock().Now(), s.config.utc_offset);

  SetCopy working = ShowSet(s, reference, false);
  DetailExit exit = DetailExit::kSelector;
  const auto act = [&](DetailCommand command) {
    switch (command) {
      case DetailCommand::kNone: break;
      case DetailCommand::kNext:
      case DetailCommand::kPrevious: {
        const int previous = s.cursor.cursor();
        if (command == DetailCommand::kNext) {
          s.cursor.Down();
        } else {
          s.cursor.Up();
        }
        if (s.cursor.cursor() != previous) working = ShowSet(s, reference, false);
        break;
      }
      case DetailCommand::kPrint: PrintShownSet(s, working, reference); break;
      case DetailCommand::kEdit: {
        const ElementSet& current = s.current().set;
        EditElementSet(s, SetCopy{current.name.str(), current.line1.str(), current.line2.str()}, parameter_row);
        working = ShowSet(s, reference, true);
        break;
      }
      case DetailCommand::kToggle: s.current().marked = !s.current().marked; break;
      case DetailCommand::kFormFeed: FinishPrintedPage(s); break;
      case DetailCommand::kQuit: exit = DetailExit::kLeaveEditor; return LoopNext::kLeave;
      case DetailCommand::kSelector: exit = DetailExit::kSelector; return LoopNext::kLeave;
    }
    return LoopNext::kStay;
  };
  RunEditorKeys<DetailCommand>(
      screen, colors, kDetailKeys, DetailCommand::kNone, [&] { DrawMarkIndicator(s); }, act);
  return exit;
}

}  // namespace quarvo
