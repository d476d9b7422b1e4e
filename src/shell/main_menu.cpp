/*
 * Shows the main menu and turns keystrokes into actions until the program quits. MainMenu draws
 * the screen, then waits for keys and passes them to Dispatch, whose Next value tells whether the
 * screen still stands or how much of it must be drawn again. The work itself lies behind the
 * callbacks of Features, tested before the call so that an unset one does nothing. The actions
 * share AppState: its table is released while a feature reads the input file, and write_new_file
 * tells that feature which job it has.
 */
#include "shell/main_menu.h"

#include <array>
#include <string>

#include "core/element_set.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/features.h"
#include "shell/log_file.h"
#include "shell/main_frame.h"
#include "shell/selection_criteria.h"

namespace quarvo {

namespace {

// Where the menu goes after an action.
enum class Next { kStay, kFullEntry, kWithoutFrame };

// In row order with no item 8: kRowKeys must list the same keys in the same order, or Enter runs
// another item than the arrow points at.
constexpr std::array<const char*, 9> kItems{
    "1. Show Statistics of Input File",
    "2. Write New File with Selection Criteria",
    "3. Analysis of Age of Elements",
    "4. Selection Criteria Menu",
    "5. File Utilities Menu",
    "6. Verify CheckSums",
    "7. Correct CheckSums Write New File",
    "9. Shell to DOS",
    "0. Quit Program",
};
// The item key of each menu row from row 7 on, for Enter.
constexpr const char* kRowKeys = "123456790";

// Without full_entry the frame is taken as still standing and only its contents are rewritten. The
// cursor starts afresh, so the arrow does not stay at the item chosen last.
void DrawMainMenu(AppState& state, Screen& screen, bool full_entry) {
  if (full_entry) DrawFrame(state, screen);
  state.cursor = MenuCursor{};

  // Columns 2 to 79 of rows 4 and 24 are blanked because the selection criteria menu leaves its
  // heading and its limits there.
  screen.WriteAt(4, 2, Blanks(78), state.colors.menu);
  screen.WriteAt(24, 2, Blanks(78));
  screen.WriteAt(4, 35, "MAIN MENU");

  screen.SetColors(state.colors.main);
  ClearWorkArea(screen);
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    // 19 blanks from column 3 put the item's digit in column 22; the nine items fill rows 7 to 15.
    screen.WriteAt(7 + static_cast<int>(i), 3, FitWidth(Blanks(19) + kItems[i], 77));
  }
  screen.WriteAt(state.cursor.row, state.cursor.col, "-->", ColorPair{state.colors.menu.fg, state.colors.main.bg});

  DrawStatusBox(state, screen);
  screen.WriteAt(18, 21, "Select a Menu Item or press ? for Help", state.colors.menu);
}

// The statistics and the age analysis: the feature reads the input file into a table of its
// own, so the shell's table is released meanwhile.
template <typename Run>
void WithTableReleased(AppState& state, Screen& screen, Run run) {
  state.table.Release();
  ClearWorkArea(screen);
  run();
  state.table.Create(kTableCapacity);
}

// Expects a key already in upper case and passed through TranslateKey. kStay means that the menu
// on the screen is still good, while the other two values make MainMenu draw it again.
Next Dispatch(AppState& state, Screen& screen, const Features& features, const std::string& key) {
  if (key == "1") {
    WithTableReleased(state, screen, [&] {
      state.write_new_file = "NO";
      if (features.analyse_input_file) features.analyse_input_file(state, screen, kTableCapacity);
    });
    return Next::kFullEntry;
  }
  if (key == "2") {
    WriteNewFileAction(state, screen, features);
    return Next::kFullEntry;
  }
  if (key == "3") {
    WithTableReleased(state, screen, [&] {
      if (features.analyse_ages) features.analyse_ages(state, screen, false, kTableCapacity);
    });
    return Next::kFullEntry;
  }
  if (key == "4") {
    SelectionCriteriaMenu(state, screen);
    return Next::kWithoutFrame;
  }
  if (key == "5") {
    screen.SetColors(state.colors.main);
    ClearWorkArea(screen);
    if (features.file_utilities) features.file_utilities(state, screen, features);
    return Next::kWithoutFrame;
  }
  if (key == "6") {
    if (features.verify_checksums) features.verify_checksums(state, screen);
    return Next::kWithoutFrame;
  }
  if (key == "7") {
    if (features.correct_checksums) features.correct_checksums(state, screen);
    // An unattended run goes straight on to write the new file, and WriteNewFileAction then ends
    // the program.
    if (!state.automated()) return Next::kWithoutFrame;
    WriteNewFileAction(state, screen, features);
    return Next::kFullEntry;
  }
  if (key == "9") {
    ShellToDos(state, screen, features);
    return Next::kFullEntry;
  }
  if (key == "0") QuitProgram(state, screen);
  // After TranslateKey the Right and PgUp keys arrive as these letters too, as Del does for "S"
  // below.
  if (key == "M" || key == "I") {
    ToggleFiltering(state, screen);
    return Next::kStay;
  }
  if (key == "S") {
    ToggleSelectFile(state, screen);
    return Next::kStay;
  }
  if (key == "?") {
    if (features.help) features.help(state, screen, kTableCapacity);
    return Next::kFullEntry;
  }
  if (key == "Up" || key == "Down") {
    MoveMenuCursor(state, screen, key == "Up" ? -1 : 1);
    return Next::kStay;
  }
  if (key == "Home" || key == "End") {
    PlaceMenuCursor(state, screen, key == "Home" ? state.cursor.top : state.cursor.bottom);
    return Next::kStay;
  }
  // Enter becomes the key of the arrow's row: with the top at row 7, row 14 gives index 7 and so
  // "9". The row keys are digits, so the call goes only one level deep.
  if (key == keys::kEnter) {
    int index = state.cursor.row - state.cursor.top;
    if (index < 0 || index > 8) return Next::kStay;
    return Dispatch(state, screen, features, std::string(1, kRowKeys[index]));
  }
  if (key == keys::kEsc) QuitProgram(state, screen);
  return Next::kStay;
}

}  // namespace

// Has no way back to its caller: it ends through QuitProgram. The parameter full_entry counts for
// the first drawing, and later ones follow the last action.
void MainMenu(AppState& state, Screen& screen, const Features& features, bool full_entry) {
  for (;;) {
    DrawMainMenu(state, screen, full_entry);
    Next next = Next::kStay;
    while (next == Next::kStay) {
      DrawSwitches(state, screen);
      screen.SetColors(state.colors.menu);  // the clock ticks in MenuColors
      // Upper case comes first: names such as "Down" are mixed case, and Dispatch would not know
      // them as "DOWN".
      std::string key = ToUpper(screen.WaitKeyWithClock());
      TranslateKey(key);
      screen.SetColors(state.colors.main);
      next = Dispatch(state, screen, features, key);
    }
    full_entry = next == Next::kFullEntry;
  }
}

// The flag goes back to "NO" right after the feature returns. An unattended run quits here, before
// the table is created again.
void WriteNewFileAction(AppState& state, Screen& screen, const Features& features) {
  state.table.Release();
  ClearWorkArea(screen);
  state.write_new_file = "YES";
  if (features.analyse_input_file) features.analyse_input_file(state, screen, kTableCapacity);
  state.write_new_file = "NO";
  if (state.automated()) QuitProgram(state, screen);
  state.table.Create(kTableCapacity);
}

void ShellToDos(AppState& state, Screen& screen, const Features& features) {
  screen.ResetScrollArea();
  screen.SetColors(7, 0);
  screen.ClearScreen();
  screen.Write("Type ");
  screen.SetColors(0, 7);
  screen.Write("EXIT");
  screen.SetColors(7, 0);
  screen.WriteLine(" to return to Quarvo");
  // The hint must reach the screen before the command interpreter takes over.
  screen.Refresh();
  if (features.run_command_interpreter) features.run_command_interpreter(screen);
  screen.SetColors(state.colors.main);
}

}  // namespace quarvo
