/*
 * Draws the fixed parts of an 80-column, 25-row text screen: a title box on rows 1 to 5, a status
 * box on rows 17 to 25, and the arrow that marks a menu row. DrawFrame blanks the inside of both
 * boxes, so the status text has to be drawn after it. The toggles change AppState and repaint just
 * their own field. A WriteAt without colours relies on those set before it, so the order of writes
 * matters.
 */
#include "shell/main_frame.h"

#include "screen/cp437.h"
#include "screen/keys.h"
#include "screen/number_format.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/product.h"

namespace quarvo {

namespace {

constexpr int kFrameInterior = 78;
// Room a name and its count take on rows 22 and 23 ("ELEMENTS.TLE (1000)"), and an output or
// log name up to the right edge of the box: the fields are cleared over that width so a
// shorter name never leaves characters of a longer one behind.
constexpr int kNameCountWidth = 19;
// Columns 64 to 79, which stops just short of the box side in column 80.
constexpr int kRightNameWidth = 16;

// One frame row: the two edge characters around 78 of `fill`.
void FrameLine(AppState& state, Screen& screen, int row, char left, char right) {
  screen.WriteAt(row, 1, std::string(1, left) + std::string(kFrameInterior, cp437::kHorizontal) + right,
                 state.colors.border);
}

// A box interior row: the sides in BorderColors, blanks in MenuColors between.
void InteriorLine(AppState& state, Screen& screen, int row) {
  screen.WriteAt(row, 1, std::string(1, cp437::kVertical), state.colors.border);
  screen.WriteAt(row, 2, Blanks(kFrameInterior), state.colors.menu);
  screen.WriteAt(row, 80, std::string(1, cp437::kVertical), state.colors.border);
}

std::string ShownName(const std::string& name) { return Right(name, 12); }

// Twelve characters of name and " (1000)" make exactly 19, filling columns 27 to 45; on row 22 the
// next label starts in column 46.
std::string NameWithCount(const std::string& name, int count) {
  return FitWidth(ShownName(name) + " (" + std::to_string(count) + ")", kNameCountWidth);
}

ColorPair ArrowColors(const AppState& state) { return ColorPair{state.colors.menu.fg, state.colors.main.bg}; }

}  // namespace

void DrawFrame(AppState& state, Screen& screen) {
  screen.ResetScrollArea();
  FrameLine(state, screen, 1, cp437::kTopLeft, cp437::kTopRight);
  InteriorLine(state, screen, 2);
  FrameLine(state, screen, 3, cp437::kLeftTee, cp437::kRightTee);
  InteriorLine(state, screen, 4);
  FrameLine(state, screen, 5, cp437::kBottomLeft, cp437::kBottomRight);

  FrameLine(state, screen, 17, cp437::kTopLeft, cp437::kTopRight);
  InteriorLine(state, screen, 18);
  FrameLine(state, screen, 19, cp437::kLeftTee, cp437::kRightTee);
  InteriorLine(state, screen, 20);
  FrameLine(state, screen, 21, cp437::kLeftTee, cp437::kRightTee);
  for (int row = 22; row <= 24; ++row) InteriorLine(state, screen, row);
  FrameLine(state, screen, 25, cp437::kBottomLeft, cp437::kBottomRight);

  screen.WriteAt(2, 3, kProductTitle, state.colors.menu);
  screen.WriteAt(2, 47, kProductNotice);
  screen.SetColors(state.colors.main);
}

// Rows 6 to 16 lie between the two boxes, so both frames survive.
void ClearWorkArea(Screen& screen) {
  for (int row = 6; row <= 16; ++row) screen.WriteAt(row, 1, Blanks(80));
}

void TranslateKey(std::string& key) {
  if (!keys::IsExtended(key)) return;
  switch (keys::ScanCode(key)) {
    case keys::kScanDown: key = "Down"; break;
    case keys::kScanUp: key = "Up"; break;
    case keys::kScanHome: key = "Home"; break;
    case keys::kScanEnd: key = "End"; break;
    // Any other extended key is reduced to its second character; a key that is not extended was
    // left untouched above.
    default: key = std::string(1, key[1]); break;
  }
}

// Only the sign of `step` counts: negative goes up one row, anything else down one, wrapping at
// the ends. With top 8 and bottom 12, a step of -1 from row 8 lands on 12. The ends are tested by
// equality, so the row must already lie between them.
void MoveMenuCursor(AppState& state, Screen& screen, int step) {
  MenuCursor& cursor = state.cursor;
  cursor.step = step;
  int row = cursor.row;
  if (step < 0) {
    row = cursor.row == cursor.top ? cursor.bottom : cursor.row - 1;
  } else {
    row = cursor.row == cursor.bottom ? cursor.top : cursor.row + 1;
  }
  PlaceMenuCursor(state, screen, row);
}

void PlaceMenuCursor(AppState& state, Screen& screen, int row) {
  MenuCursor& cursor = state.cursor;
  // The old arrow is blanked while cursor.row still holds its row; after the assignment that
  // position is lost.
  screen.WriteAt(cursor.row, cursor.col, "   ", ArrowColors(state));
  cursor.row = row;
  screen.WriteAt(cursor.row, cursor.col, "-->");
  screen.SetColors(state.colors.main);
}

void DrawSwitches(AppState& state, Screen& screen) {
  screen.WriteAt(20, 32, "MM / INC FILTERING: ", state.colors.menu);
  // The format is three characters wide, so "ON" is padded and wipes the last letter of "OFF".
  screen.WriteAt(20, 52, FormatUsing("\\ \\", state.filtering));
  screen.WriteAt(20, 62, "SELECT FILE:");
  screen.WriteAt(20, 75, state.select_active ? "ON " : "OFF");
}

void DrawStatusLabels(AppState& state, Screen& screen) {
  screen.WriteAt(20, 4, "DEFAULT CONFIGURATION", state.colors.menu);
  DrawSwitches(state, screen);
  screen.WriteAt(22, 10, "Input Data File:", state.colors.menu);
  screen.WriteAt(22, 46, "Output Data File:");
  screen.WriteAt(23, 4, "Satellite Select File:");
  screen.WriteAt(23, 49, "Log File Name:");
}

void DrawStatusBox(AppState& state, Screen& screen) {
  DrawStatusLabels(state, screen);

  ColorPair value_colors{state.colors.border.fg, state.colors.menu.bg};
  screen.WriteAt(22, 27, NameWithCount(state.input_file, state.element_count), value_colors);
  screen.WriteAt(22, 64, FitWidth(ShownName(state.output_file), kRightNameWidth));
  screen.WriteAt(23, 27, NameWithCount(state.select_file, state.select_count));
  screen.WriteAt(23, 64, FitWidth(ShownName(state.log_file), kRightNameWidth));
  // Leaves the menu colours set, whereas DrawFrame and the toggles end with the main ones.
  screen.SetColors(state.colors.menu);
}

void ToggleFiltering(AppState& state, Screen& screen) {
  // Any text other than "OFF" counts as on and becomes "OFF".
  state.filtering = state.filtering == "OFF" ? "ON" : "OFF";
  screen.WriteAt(20, 52, FormatUsing("\\ \\", state.filtering), state.colors.menu);
  screen.SetColors(state.colors.main);
}

void ToggleSelectFile(AppState& state, Screen& screen) {
  state.select_active = state.select_active ? kOff : kOn;
  screen.WriteAt(20, 75, state.select_active ? "ON " : "OFF", state.colors.menu);
  screen.SetColors(state.colors.main);
}

}  // namespace quarvo
