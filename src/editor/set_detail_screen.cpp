#include "editor/set_detail_screen.h"

#include <array>
#include <string_view>

#include "core/field_texts.h"
#include "editor/derived_lines.h"
#include "editor/edit_element_set.h"
#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "screen/keys.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/log_file.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

constexpr int kLabelCol = 1;
constexpr int kValueCol = 21;
constexpr int kDerivedCol = 42;
constexpr int kSaveLineCol = 57;  // where the field editor shows its save line on row 24
constexpr layout::Position kPrinterMessage{7, 19};
constexpr layout::Position kMarkIndicator{kHeadingRow, 29};

constexpr std::array<std::string_view, 12> kLabels{
    "        Satellite:", "   Catalog Number:", "       Epoch Time:", "      Element Set:",
    "      Inclination:", "       RA of Node:", "     Eccentricity:", "   Arg of Perigee:",
    "     Mean Anomaly:", "      Mean Motion:", "       Decay rate:", "      Epoch Orbit:",
};

void DrawCommandRows(EditorState& s) {
  Screen& screen = s.screen;
  const ColorPair menu = s.state.config.colors.menu;
  screen.WriteAt(kCommandRow1, 3, std::string{'\x1b', cp437::kArrowUp, cp437::kArrowDown, cp437::kArrowRight}, menu);
  screen.WriteAt(kCommandRow1, 9, "Arrow Keys Navigate", menu);
  screen.WriteAt(kCommandRow2, 3, "(T)oggle Satellite Marks", menu);
  screen.WriteAt(kCommandRow1, 33, "(E) to Edit Set", menu);
  screen.WriteAt(kCommandRow2, 33, "(P)rint Element Set", menu);
  screen.WriteAt(kCommandRow3, 33, "(F)orm Feed", menu);
  screen.WriteAt(kCommandRow1, 57, "[ESC] to Select Screen", menu);
  screen.WriteAt(kCommandRow2, 57, "(Q)uit no Save", menu);
  screen.SetColors(s.state.config.colors.main);
}

// The derived values of the set at column 42 of rows 8 to 19, beside its fields.
void DrawDerivedValues(EditorState& s, const ElementSet& set, const ReferenceTexts& reference) {
  const std::array<std::string, 12> lines = DerivedLines(set, reference, DerivedMedium::kScreen);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) s.screen.WriteAt(kFirstParameterRow + static_cast<int>(i), kDerivedCol, lines[i]);
  }
}

// Shows the set under the cursor: its lines, its fields from the table and the derived
// values. Returns the working copy.
SetCopy ShowSet(EditorState& s, const ReferenceTexts& reference, bool from_field_editor) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.state.config.colors;
  screen.WriteAt(kCommandRow3, kSaveLineCol, Blanks(22), colors.menu);
  if (from_field_editor) screen.WriteAt(kCommandRow1, kSaveLineCol, "[ESC] to Select Screen", colors.menu);
  screen.SetColors(colors.main);
  ClearEditorBody(screen);
  screen.WriteAt(kHeadingRow, 1, Blanks(80));

  const ElementSet& set = s.current().set;
  const SetCopy working{set.name.str(), set.line1.str(), set.line2.str()};
  screen.WriteAt(4, 5, working.name);
  screen.WriteAt(5, 5, working.line1);
  screen.WriteAt(6, 5, working.line2);

  for (std::size_t i = 0; i < kLabels.size(); ++i) screen.WriteAt(8 + static_cast<int>(i), kLabelCol, kLabels[i]);
  const std::array<std::string, 12> values = FieldTexts(set);
  for (std::size_t i = 0; i < values.size(); ++i) screen.WriteAt(8 + static_cast<int>(i), kValueCol, values[i]);
  DrawDerivedValues(s, set, reference);
  return working;
}

void DrawMarkIndicator(EditorState& s) {
  Screen& screen = s.screen;
  const ColorPair main = s.state.config.colors.main;
  if (s.current().marked) {
    screen.WriteAt(kMarkIndicator.row, kMarkIndicator.col, Blanks(20), Reversed(main));
    screen.WriteAt(kMarkIndicator.row, kMarkIndicator.col + 1, "Marked Element Set", Reversed(main));
  } else {
    screen.WriteAt(kMarkIndicator.row, kMarkIndicator.col - 1, Blanks(22), main);
  }
  screen.SetColors(main);
  WriteSetNumber(screen, s.cursor.cursor());
}

void PrintShownSet(EditorState& s, const SetCopy& working, const ReferenceTexts& reference) {
  const PrintedSet printed{s.current().set,           working,          s.cursor.cursor(),
                           s.state.config.input_file, s.screen.Today(), reference};
  if (!s.pages.PrintElementSet(printed)) ShowPrinterFailure(s);
}

}  // namespace

void ShowPrinterFailure(EditorState& s) {
  // A printer that names a file in use is refused once in the log, and then only shown.
  if (!s.printer_refusal.empty()) {
    AppendLog(s.state, {"    Printer " + s.printer_refusal, SeparatorLine()});
    s.printer_refusal.clear();
  }
  EditorPause(s.screen, s.state.config.colors, "Check Your Printer - Press Any Key to Contiune", kPrinterMessage,
              BlinkOnMain(s.state.config.colors));
}

DetailExit SetDetailScreen(EditorState& s) {
  Screen& screen = s.screen;
  const ColorScheme& colors = s.state.config.colors;
  DrawEditorFrame(screen, colors);
  DrawCommandRows(s);
  int parameter_row = kFirstParameterRow;
  const ReferenceTexts reference = MakeReferenceTexts(screen.clock().Now(), s.state.config.utc_offset);

  SetCopy working = ShowSet(s, reference, false);
  for (;;) {
    DrawMarkIndicator(s);
    screen.SetColors(colors.menu);
    const std::string key = ToUpper(screen.WaitKeyWithClock());
    screen.SetColors(colors.main);

    if (keys::IsExtended(key)) {
      const int scan = keys::ScanCode(key);
      const int previous = s.cursor.cursor();
      if (scan == keys::kScanDown || scan == keys::kScanRight) {
        s.cursor.Down();
      } else if (scan == keys::kScanUp || scan == keys::kScanLeft) {
        s.cursor.Up();
      }
      if (s.cursor.cursor() != previous) working = ShowSet(s, reference, false);
      continue;
    }
    if (key == "P") {
      PrintShownSet(s, working, reference);
    } else if (key == "E" || key == keys::kEnter) {
      const ElementSet& current = s.current().set;
      EditElementSet(s, SetCopy{current.name.str(), current.line1.str(), current.line2.str()}, parameter_row);
      working = ShowSet(s, reference, true);
    } else if (key == "T") {
      s.current().marked = !s.current().marked;
    } else if (key == "F") {
      if (s.pages.sets_on_page() > 0 && !s.pages.FinishPaperPage()) ShowPrinterFailure(s);
    } else if (key == "Q") {
      return DetailExit::kLeaveEditor;
    } else if (key == keys::kEsc) {
      return DetailExit::kSelector;
    }
  }
}

}  // namespace quarvo
