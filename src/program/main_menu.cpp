/*
 * Runs the main menu as an endless loop: draw, let the menu carry out keys until an action leaves
 * it, then draw again. The actions are closures that share the cursor and the `next` variable with
 * MainMenu, and `next` decides whether the frame is redrawn too. Actions that read the input file
 * into a table of their own give up the shell's table first and create it again afterwards.
 */
#include "program/main_menu.h"

#include <string>
#include <vector>

#include "core/element_set.h"
#include "program/selection_criteria.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/features.h"
#include "shell/load_input.h"
#include "shell/log_file.h"
#include "shell/main_frame.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Where the menu goes after an action.
enum class Next { kStay, kFullEntry, kWithoutFrame };

// The main menu's rows 7 to 15: the key Enter on each row stands for, and its text.
const std::vector<MenuItem> kItems{
    {"1", "1. Show Statistics of Input File"},
    {"2", "2. Write New File with Selection Criteria"},
    {"3", "3. Analysis of Age of Elements"},
    {"4", "4. Selection Criteria Menu"},
    {"5", "5. File Utilities Menu"},
    {"6", "6. Verify CheckSums"},
    {"7", "7. Correct CheckSums Write New File"},
    {"9", "9. Shell to DOS"},
    {"0", "0. Quit Program"},
};
// Each item line is 77 characters from column 3: 19 blanks, the text, blanks.
constexpr MenuLines kItemLines{.col = 3, .indent = 19, .width = 77};
constexpr LabelledText kMenuTexts[] = {
    {layout::kHeadingRow, 35, "MAIN MENU", ColorRole::kMenu},
    {layout::kPromptRow, 21, "Select a Menu Item or press ? for Help", ColorRole::kMenu},
};

// The frame is drawn only on a full entry; otherwise it is taken to be still standing, and just
// the areas inside it are cleared and filled again. The cursor is reset before the marker is
// drawn, so each entry starts from its default place.
void DrawMainMenu(AppState& state, Screen& screen, Menu& menu, MenuCursor& cursor, bool full_entry) {
  if (full_entry) DrawFrame(state, screen);
  cursor = MenuCursor{};

  screen.SetColors(state.config.colors.menu);
  ClearArea(screen, layout::kHeadingArea);
  ClearArea(screen, layout::kMessageArea);

  screen.SetColors(state.config.colors.main);
  ClearWorkArea(screen);
  menu.DrawItems(kItemLines);
  menu.DrawMarker();

  DrawStatusBox(state, screen);
  DrawTexts(screen, state.config.colors, kMenuTexts);
}

// The statistics and the age analysis: the feature reads the input file into a table of its
// own, so the shell's table is released meanwhile.
template <typename Run>
void WithTableReleased(AppState& state, Screen& screen, Run run) {
  // Released before the run, so that the two tables are not held at the same time. An exception
  // from `run` skips the Create below.
  state.table.Release();
  ClearWorkArea(screen);
  run();
  state.table.Create(state.capacity());
}

// The key table, in the order the keys are tested. Each action that leaves the menu says in
// `next` how the menu is entered again.
std::vector<MenuAction> Actions(AppState& state, Screen& screen, const Features& features, MenuCursor& cursor,
                                Next& next) {
  // The actions outlive this call, so they take `leave` by copy. Its reference to `next` stays
  // valid because that variable belongs to MainMenu.
  auto leave = [&next](Next how) {
    next = how;
    return MenuNext::kLeave;
  };
  // Wraps an action without a result into one that keeps the menu running; `next` is left alone.
  // The action is copied in because the closure is used after this function has returned.
  auto stay = [](auto action) {
    return [action] {
      action();
      return MenuNext::kStay;
    };
  };
  return {
      {"1",
       [&, leave] {
         WithTableReleased(state, screen, [&] {
           // A feature that is not set is passed over; the menu is still left and drawn again.
           if (features.analyse_input_file) {
             TakeSetsRead(state,
                          features.analyse_input_file(state, screen, AnalysisMode::kStatistics, state.capacity()));
           }
         });
         return leave(Next::kFullEntry);
       }},
      {"2",
       [&, leave] {
         WriteNewFileAction(state, screen, features);
         return leave(Next::kFullEntry);
       }},
      {"3",
       [&, leave] {
         WithTableReleased(state, screen, [&] {
           if (features.analyse_ages)
             TakeSetsRead(state, features.analyse_ages(state, screen, false, state.capacity()));
         });
         return leave(Next::kFullEntry);
       }},
      {"4",
       [&, leave] {
         // The submenu works inside the main frame and with the same cursor, so on return the
         // frame stands and the cursor is reset by DrawMainMenu.
         SelectionCriteriaMenu(state, screen, cursor);
         return leave(Next::kWithoutFrame);
       }},
      {"5",
       [&, leave] {
         screen.SetColors(state.config.colors.main);
         ClearWorkArea(screen);
         if (features.file_utilities) features.file_utilities(state, screen, features);
         return leave(Next::kWithoutFrame);
       }},
      {"6",
       [&, leave] {
         if (features.verify_checksums) TakeSetsRead(state, features.verify_checksums(state, screen));
         return leave(Next::kWithoutFrame);
       }},
      {"7",
       [&, leave] {
         if (features.correct_checksums) TakeSetsRead(state, features.correct_checksums(state, screen));
         // Interactively the menu comes back after the correction. An automated run goes straight
         // on to write the new file, and WriteNewFileAction then ends the program.
         if (!state.automated()) return leave(Next::kWithoutFrame);
         WriteNewFileAction(state, screen, features);
         return leave(Next::kFullEntry);
       }},
      {"9",
       [&, leave] {
         // The shell screen wipes the frame, hence the full entry.
         ShellToDos(state, screen, features);
         return leave(Next::kFullEntry);
       }},
      {"0", [&]() -> MenuNext { QuitProgram(state, screen); }},
      {"M", stay([&] { ToggleFiltering(state, screen); })},
      {"I", stay([&] { ToggleFiltering(state, screen); })},
      {"S", stay([&] { ToggleSelectFile(state, screen); })},
      {"?",
       [&, leave] {
         if (features.help) features.help(state, screen, state.capacity());
         return leave(Next::kFullEntry);
       }},
      {keys::kEsc, [&]() -> MenuNext { QuitProgram(state, screen); }},
  };
}

}  // namespace

void MainMenu(AppState& state, Screen& screen, const Features& features, bool full_entry) {
  // Declared before the menu, like the cursor, because the actions built for it keep references to
  // both.
  Next next = Next::kStay;
  // The arrow's place, which the selection criteria menu takes over while it runs.
  MenuCursor cursor;
  Menu menu(screen, state.config.colors, cursor, kItems, Actions(state, screen, features, cursor, next));
  // The switches are rewritten before every wait: an action may have changed them.
  menu.set_before_wait([&] { DrawSwitches(state, screen); });
  for (;;) {
    DrawMainMenu(state, screen, menu, cursor, full_entry);
    menu.Run();
    // The parameter counts for the first pass only; from then on the last action decides. Key 5
    // sets kWithoutFrame, so the next pass leaves the frame alone, while key 9 has it drawn again.
    full_entry = next == Next::kFullEntry;
  }
}

void WriteNewFileAction(AppState& state, Screen& screen, const Features& features) {
  ReleaseTableForStep(state);
  ClearWorkArea(screen);
  if (features.analyse_input_file) {
    TakeSetsRead(state, features.analyse_input_file(state, screen, AnalysisMode::kWriteNewFile, state.capacity()));
  }
  // An automated run ends here, before a table is created that nothing would use.
  if (state.automated()) QuitProgram(state, screen);
  state.table.Create(state.capacity());
}

void ShellToDos(AppState& state, Screen& screen, const Features& features) {
  // The scroll area is lifted first, so that the interpreter gets the whole screen.
  screen.ResetScrollArea();
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  screen.Write("Type ");
  screen.SetColors(Reversed(kPlainColors));
  screen.Write("EXIT");
  screen.SetColors(kPlainColors);
  screen.WriteLine(" to return to Quarvo");
  // Brings the text to the terminal before the interpreter takes it over.
  screen.Refresh();
  if (features.run_command_interpreter) features.run_command_interpreter(screen);
  // Leaves the main colours in force for the caller's redraw.
  screen.SetColors(state.config.colors.main);
}

}  // namespace quarvo
