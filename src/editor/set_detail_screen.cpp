#include "editor/set_detail_screen.h"

#include <array>
#include <string_view>

#include "core/field_texts.h"
#include "editor/derived_values.h"
#include "editor/edit_element_set.h"
#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "screen/keys.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/log_file.h"
#include "text/cp437.h"
#include "text/number_format.h"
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

// The derived values of the set at column 42 of rows 8 to 19.
void DrawDerivedValues(EditorState& s, const ElementSet& set, const ReferenceTexts& reference) {
  Screen& screen = s.screen;
  screen.WriteAt(8, kDerivedCol, "           Derived Values            ");
  screen.WriteAt(9, kDerivedCol, std::string(37, cp437::kHorizontal));
  screen.WriteAt(13, kDerivedCol, Blanks(37));
  screen.WriteAt(18, kDerivedCol, Blanks(37));
  screen.WriteAt(10, kDerivedCol, " Reference Time: " + reference.time + " ");
  screen.WriteAt(11, kDerivedCol, " Reference Epochday: " + reference.epoch + "  ");

  const double age = ElementSetAge(set.line1, reference.epoch);
  screen.WriteAt(12, kDerivedCol,
                 AgeInRange(age) ? " Elem. Set Age: " + FormatUsing("#####.####", age) + " days old  "
                                 : "     Elapsed time out of Range       ");
  const EpochTime epoch = SetEpochTime(set.line1);
  screen.WriteAt(14, kDerivedCol,
                 " EpochTime: " + epoch.month + "-" + epoch.day + "-" + epoch.year + " " + epoch.hours + ":" +
                     epoch.minutes + ":" + FormatUsing("\\       \\", epoch.seconds) + " ");

  const OrbitValues orbit = SetOrbit(set.line2);
  if (orbit.eccentricity == 0 || !orbit.HasPeriod()) {
    screen.WriteAt(15, kDerivedCol, "Chk ElSet - A Value was either");
    screen.WriteAt(16, kDerivedCol, "equal to zero or nonexistant");
  } else {
    screen.WriteAt(15, kDerivedCol,
                   " Perigee Altitude: " + FormatUsing("######", orbit.PerigeeAltitude()) + " kilometers ");
    screen.WriteAt(16, kDerivedCol,
                   " Apogee  Altitude: " + FormatUsing("######", orbit.ApogeeAltitude()) + " kilometers ");
  }
  if (orbit.HasPeriod()) {
    screen.WriteAt(17, kDerivedCol,
                   " Orbit Period: " + FormatUsing("##", orbit.period_hours()) + " hr " +
                       FormatUsing("##", orbit.period_minutes()) + " min " +
                       FormatUsing("##.#", orbit.period_seconds()) + " sec ");
    screen.WriteAt(19, kDerivedCol,
                   " Est. Age: " + FormatUsing("##", orbit.age_years()) + " years " +
                       FormatUsing("###", orbit.age_days()) + " days         ");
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
