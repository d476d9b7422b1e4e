/*
 * Runs the main menu as an endless loop: draw the screen, wait for a key, turn it into a command
 * and act on it, until an action ends the program. Each action answers with a Next value, which
 * decides whether the menu goes on waiting or is drawn again, with or without its frame. The
 * actions share one AppState, and the statistics, the age analysis and the new-file output give up
 * the program's table before they start and create it again for the menu afterwards.
 */
#include "program/main_menu.h"

#include <string>

#include "core/element_set.h"
#include "program/app_state.h"
#include "program/selection_criteria.h"
#include "screen/box.h"
#include "screen/key_names.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/screen.h"
#include "services/features.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Where the menu goes after an action.
enum class Next { kStay, kFullEntry, kWithoutFrame };

// What a key asks of the main menu.
enum class MainCommand {
  kNone,
  kStatistics,
  kWriteNewFile,
  kAgeAnalysis,
  kSelectionCriteria,
  kFileUtilities,
  kVerifyChecksums,
  kCorrectChecksums,
  kCommandInterpreter,
  kQuit,
  kToggleFiltering,
  kToggleSelectFile,
  kHelp,
};

// Each item line is 77 characters from column 3: 19 blanks, the text, blanks; the item's key
// stands in column 22.
constexpr MenuLines kItemLines{.col = 3, .width = 77};
// Column 3 plus 19 blanks gives 22, which leaves 77 - 19 = 58 characters for an item's text. A
// change to the column or the blanks of the item lines has to be followed here.
constexpr int kItemCol = 22;

// The main menu's keys, in the order they are tested; the items of rows 7 to 15 first.
constexpr KeyBinding<MainCommand> kMainKeys[] = {
    {"1", MainCommand::kStatistics, MenuItem(7, kItemCol, "1. Show Statistics of Input File")},
    {"2", MainCommand::kWriteNewFile, MenuItem(8, kItemCol, "2. Write New File with Selection Criteria")},
    {"3", MainCommand::kAgeAnalysis, MenuItem(9, kItemCol, "3. Analysis of Age of Elements")},
    {"4", MainCommand::kSelectionCriteria, MenuItem(10, kItemCol, "4. Selection Criteria Menu")},
    {"5", MainCommand::kFileUtilities, MenuItem(11, kItemCol, "5. File Utilities Menu")},
    {"6", MainCommand::kVerifyChecksums, MenuItem(12, kItemCol, "6. Verify CheckSums")},
    {"7", MainCommand::kCorrectChecksums, MenuItem(13, kItemCol, "7. Correct CheckSums Write New File")},
    {"9", MainCommand::kCommandInterpreter, MenuItem(14, kItemCol, "9. Shell to DOS")},
    {"0", MainCommand::kQuit, MenuItem(15, kItemCol, "0. Quit Program")},
    {"M", MainCommand::kToggleFiltering},
    {"I", MainCommand::kToggleFiltering},
    {"S", MainCommand::kToggleSelectFile},
    {"?", MainCommand::kHelp},
    {key_names::kEsc, MainCommand::kQuit},
};
constexpr LabelledText kMenuTexts[] = {
    {layout::kHeadingRow, 35, "MAIN MENU", ColorRole::kMenu},
    {layout::kPromptRow, 21, "Select a Menu Item or press ? for Help", ColorRole::kMenu},
};

// The cursor is the same object MainMenu gave to the menu. It is reset before the marker is drawn,
// so a place left behind by the selection criteria menu is not carried over.
void DrawMainMenu(AppState& state, Screen& screen, Menu& menu, MenuCursor& cursor, bool full_entry) {
  if (full_entry) DrawFrame(state.config.colors, screen);
  cursor = MenuCursor{};

  screen.SetColors(state.config.colors.menu);
  ClearArea(screen, layout::kHeadingArea);
  ClearArea(screen, layout::kMessageArea);

  // The work area is cleared in the main colours and the two areas above in the menu colours, so
  // each SetColors has to stay in front of its own clearing.
  screen.SetColors(state.config.colors.main);
  ClearWorkArea(screen);
  menu.DrawItems<MainCommand>(kMainKeys, kItemLines);
  menu.DrawMarker();

  DrawStatusBox(state.config, state.run, state.selection, screen);
  DrawTexts(screen, state.config.colors, kMenuTexts);
}

// The statistics and the age analysis: the feature reads the input file into a table of its
// own, so the program's table is released meanwhile.
template <typename Run>
void WithTableReleased(AppState& state, Screen& screen, Run run) {
  // The callback gets state.table in its released state. Create follows even when the feature is
  // not set, so the menu has a table of max_sets again.
  state.table.Release();
  ClearWorkArea(screen);
  run();
  state.table.Create(state.options.max_sets);
}

// Acts on the command of a key; an action that leaves the menu says how it is entered again.
Next Act(AppState& state, Screen& screen, const Features& features, MenuCursor& cursor, MainCommand command) {
  // A feature that is not set is skipped, yet its case still gives the usual answer, so the menu
  // is simply drawn again.
  switch (command) {
    case MainCommand::kNone: return Next::kStay;
    case MainCommand::kStatistics:
      WithTableReleased(state, screen, [&] {
        if (features.analyse_input_file) {
          TakeSetsRead(state.run,
                       features.analyse_input_file(state.options, state.config, state.run, state.selection, state.files,
                                                   state.table, screen, AnalysisMode::kStatistics));
        }
      });
      return Next::kFullEntry;
    case MainCommand::kWriteNewFile: WriteNewFileAction(state, screen, features); return Next::kFullEntry;
    case MainCommand::kAgeAnalysis:
      WithTableReleased(state, screen, [&] {
        if (features.analyse_ages)
          TakeSetsRead(state.run, features.analyse_ages(state.options, state.config, state.run, state.files,
                                                        state.table, screen, false));
      });
      return Next::kFullEntry;
    // The cursor is passed on because the other menu first blanks the main menu's arrow at that
    // place and then uses the object for its own arrow.
    case MainCommand::kSelectionCriteria: SelectionCriteriaMenu(state, screen, cursor); return Next::kWithoutFrame;
    case MainCommand::kFileUtilities:
      screen.SetColors(state.config.colors.main);
      ClearWorkArea(screen);
      if (features.file_utilities)
        features.file_utilities(state.options, state.config, state.run, state.selection, state.files, state.table,
                                screen, features);
      return Next::kWithoutFrame;
    case MainCommand::kVerifyChecksums:
      if (features.verify_checksums)
        TakeSetsRead(state.run, features.verify_checksums(state.options, state.config, state.run, state.files,
                                                          state.table, screen));
      return Next::kWithoutFrame;
    case MainCommand::kCorrectChecksums:
      if (features.correct_checksums)
        TakeSetsRead(state.run, features.correct_checksums(state.options, state.config, state.run, state.files,
                                                           state.table, screen));
      // An interactive run is back at the menu after the correction. An automated run goes
      // straight on to the new file, and WriteNewFileAction ends the program there.
      if (!state.automated()) return Next::kWithoutFrame;
      WriteNewFileAction(state, screen, features);
      return Next::kFullEntry;
    case MainCommand::kCommandInterpreter: StartCommandInterpreter(state, screen, features); return Next::kFullEntry;
    // No break or return is needed, as QuitProgram does not come back; if it ever did, control
    // would fall into the filtering toggle.
    case MainCommand::kQuit: QuitProgram(state.options, state.config, state.run, screen);
    case MainCommand::kToggleFiltering:
      // The toggles can stay in the menu without a redraw, because MainMenu has the switches
      // rewritten before the next wait.
      ToggleFiltering(state.selection, state.config.colors, screen);
      return Next::kStay;
    case MainCommand::kToggleSelectFile: ToggleSelectFile(state.config, screen); return Next::kStay;
    case MainCommand::kHelp:
      if (features.help) features.help(state.config, state.run, state.selection, screen);
      return Next::kFullEntry;
  }
  // Each listed command has returned or quit by now; this covers a value outside the list.
  return Next::kStay;
}

}  // namespace

void MainMenu(AppState& state, Screen& screen, const Features& features, bool full_entry) {
  // The arrow's place, which the selection criteria menu takes over while it runs.
  MenuCursor cursor;
  Menu menu(screen, state.config.colors, cursor);
  for (;;) {
    DrawMainMenu(state, screen, menu, cursor, full_entry);
    Next next = Next::kStay;
    // The switches are rewritten before every wait: an action may have changed them.
    menu.Run<MainCommand>(
        kMainKeys, MainCommand::kNone, [&] { DrawSwitches(state.config, state.selection, screen); },
        [&](MainCommand command) {
          // The menu's callback can only say stay or leave, so the fuller answer is kept in next,
          // outside the lambda, for the loop to read once Run has returned.
          next = Act(state, screen, features, cursor, command);
          return next == Next::kStay ? LoopNext::kStay : LoopNext::kLeave;
        });
    // The caller's full_entry counts for the first drawing only. After key 6 the answer is
    // kWithoutFrame, so the next round skips DrawFrame; after key 1 it is kFullEntry and the frame
    // is drawn anew.
    full_entry = next == Next::kFullEntry;
  }
}

void WriteNewFileAction(AppState& state, Screen& screen, const Features& features) {
  // This step goes through ReleaseTableForStep, which is given the run state as well, where
  // WithTableReleased calls Release outright; the two are not interchangeable.
  ReleaseTableForStep(state.run, state.table);
  ClearWorkArea(screen);
  if (features.analyse_input_file) {
    TakeSetsRead(state.run, features.analyse_input_file(state.options, state.config, state.run, state.selection,
                                                        state.files, state.table, screen, AnalysisMode::kWriteNewFile));
  }
  // The automated run ends before Create, so only an interactive run, which goes back to the menu,
  // gets a new table.
  if (state.automated()) QuitProgram(state.options, state.config, state.run, screen);
  state.table.Create(state.options.max_sets);
}

void StartCommandInterpreter(AppState& state, Screen& screen, const Features& features) {
  // The scroll area is reset first, so that the interpreter is not confined to the part of the
  // screen the program scrolls.
  screen.ResetScrollArea();
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  screen.Write("Type ");
  screen.SetColors(Reversed(kPlainColors));
  screen.Write("EXIT");
  screen.SetColors(kPlainColors);
  screen.WriteLine(" to return to Quarvo");
  // The hint has to be on the terminal before the interpreter takes it over.
  screen.Refresh();
  if (features.run_command_interpreter) features.run_command_interpreter(screen);
  // Only the colours are put back here; Act answers kFullEntry after this call, and that draws the
  // frame and the items again.
  screen.SetColors(state.config.colors.main);
}

}  // namespace quarvo
