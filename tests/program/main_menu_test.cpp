/*
 * Drives the main menu with queued keys and checks the screens it showed, the features it called
 * and the state it left. Most tests run MainMenu inside RunUntilExit, because quitting ends the
 * program instead of returning to the caller. The harness saves the screen whenever a key is read,
 * so screen 0 is the menu before the first key acts and screen n shows the effect of the first n
 * keys. A recorder usually takes the place of the real features and notes the calls, with the
 * table released or still loaded. Keys must be queued before the run, with a quit key unless
 * automated mode ends it.
 */
#include "program/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/keys.h"
#include "services/product.h"
#include "support/harness.h"
#include "support/shell_harness.h"
#include "text/cp437.h"

namespace quarvo {
namespace {

using testing::BoxRow;
using testing::ColorsAt;
using testing::DistinctColors;
using testing::FeatureRecorder;
using testing::ShellHarness;
using testing::TempDir;

// A work-area row of the main menu: 19 blanks and the item text from column 3.
std::string ItemRow(const std::string& text, bool arrow = false) {
  // The text starts at index 21, which is screen column 22, and the arrow takes columns 17 to 19.
  // Replacing blanks instead of inserting keeps the text in its column.
  std::string row = "  " + std::string(19, ' ') + text;
  if (arrow) row.replace(16, 3, "-->");
  return row;
}

std::string Trimmed(const std::string& text) { return TrimRight(text); }

TEST(MainMenu, DrawsTheMainScreen) {
  TempDir dir;
  ShellHarness h;
  // Different colours for the screen's areas make a part drawn in the wrong area's colours fail
  // the checks at the end.
  DistinctColors(h.state);
  // The status box must show the name without its directory: row 22 expects ELEMENTS.TLE and the
  // count.
  h.state.config.input_file = "C:\\DATA\\ELEMENTS.TLE";
  h.state.run.element_count = 199;
  h.state.config.output_file = "OUTPUT.TLE";
  h.state.config.select_file = "AMATEUR.SEL";
  // A select file with a count is set but not switched on, so row 20 must still say OFF for it
  // while row 23 shows its name and count.
  h.state.run.select_count = 12;
  h.state.config.limits.min_mean_motion = "13";  // the selection menu's limits row is not part of this screen
  FeatureRecorder recorder{h.state};
  h.Keys({"0"});
  EXPECT_EQ(h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); }), 0);

  const Screen& seen = h.Seen(0);
  // 78 line characters and the two corners fill the 80 columns. The byte is converted because the
  // rows are compared as UTF-8.
  const std::string line = cp437::ToUtf8(std::string(78, '\xC4'));
  EXPECT_EQ(seen.Row(1), "┌" + line + "┐");
  EXPECT_EQ(seen.Row(2), BoxRow({{3, "Quarvo 1.8"}, {35, "12:00:00"}, {47, kProductNotice}}));
  EXPECT_EQ(seen.Row(3), "├" + line + "┤");
  EXPECT_EQ(seen.Row(4), BoxRow({{35, "MAIN MENU"}}));
  EXPECT_EQ(seen.Row(5), "└" + line + "┘");
  EXPECT_EQ(Trimmed(seen.Row(6)), "");
  const std::vector<std::string> items{"1. Show Statistics of Input File",
                                       "2. Write New File with Selection Criteria",
                                       "3. Analysis of Age of Elements",
                                       "4. Selection Criteria Menu",
                                       "5. File Utilities Menu",
                                       "6. Verify CheckSums",
                                       "7. Correct CheckSums Write New File",
                                       "9. Shell to DOS",
                                       "0. Quit Program"};
  // Item i stands on row 7 + i, so the nine items fill rows 7 to 15. The numbering skips 8, so
  // from "9. Shell to DOS" on, the number no longer follows from the row.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Trimmed(seen.Row(7 + i)), ItemRow(items[i], i == 0)) << "row " << 7 + i;
  EXPECT_EQ(Trimmed(seen.Row(16)), "");
  EXPECT_EQ(seen.Row(17), "┌" + line + "┐");
  EXPECT_EQ(seen.Row(18), BoxRow({{21, "Select a Menu Item or press ? for Help"}}));
  EXPECT_EQ(seen.Row(19), "├" + line + "┤");
  EXPECT_EQ(seen.Row(20), BoxRow({{4, "DEFAULT CONFIGURATION"},
                                  {32, "MM / INC FILTERING: "},
                                  {52, "OFF"},
                                  {62, "SELECT FILE:"},
                                  {75, "OFF"}}));
  EXPECT_EQ(seen.Row(21), "├" + line + "┤");
  EXPECT_EQ(
      seen.Row(22),
      BoxRow({{10, "Input Data File:"}, {27, "ELEMENTS.TLE (199)"}, {46, "Output Data File:"}, {64, "OUTPUT.TLE"}}));
  EXPECT_EQ(
      seen.Row(23),
      BoxRow({{4, "Satellite Select File:"}, {27, "AMATEUR.SEL (12)"}, {49, "Log File Name:"}, {64, "QUARVO.LOG"}}));
  EXPECT_EQ(seen.Row(24), BoxRow({}));
  EXPECT_EQ(seen.Row(25), "└" + line + "┘");

  // Foreground comes first, then background. Menu and value share background 3 and differ in the
  // foreground, which tells the file names of the status box from its other text.
  const ColorPair main{14, 1}, menu{11, 3}, border{12, 4}, value{12, 3}, arrow{11, 1};
  EXPECT_EQ(ColorsAt(seen, 1, 40), border);
  EXPECT_EQ(ColorsAt(seen, 21, 1), border);
  EXPECT_EQ(ColorsAt(seen, 2, 3), menu);
  EXPECT_EQ(ColorsAt(seen, 2, 35), menu);  // the clock
  EXPECT_EQ(ColorsAt(seen, 4, 35), menu);
  EXPECT_EQ(ColorsAt(seen, 6, 1), main);
  EXPECT_EQ(ColorsAt(seen, 8, 22), main);
  EXPECT_EQ(ColorsAt(seen, 7, 17), arrow);
  EXPECT_EQ(ColorsAt(seen, 18, 21), menu);
  EXPECT_EQ(ColorsAt(seen, 20, 52), menu);
  EXPECT_EQ(ColorsAt(seen, 22, 27), value);
  EXPECT_EQ(ColorsAt(seen, 23, 64), value);
  EXPECT_EQ(ColorsAt(seen, 24, 2), menu);
}

TEST(MainMenu, WithoutAnInputFileShowsTheEmptyNameAndCountZero) {
  TempDir dir;
  ShellHarness h;
  h.Keys({"0"});
  FeatureRecorder recorder{h.state};
  h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); });
  // The count keeps its leading blank even when the name is empty. Four characters and 15 blanks
  // make the 19 compared, so leftover text after the count would fail too.
  EXPECT_EQ(h.SeenText(0, 22, 27, 19), " (0)" + std::string(15, ' '));
}

TEST(MainMenu, CursorKeysMoveAndWrapTheArrow) {
  TempDir dir;
  ShellHarness h;
  h.Keys({keys::kUp, keys::kDown, keys::kDown, keys::kEnd, keys::kHome, "0"});
  FeatureRecorder recorder{h.state};
  h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); });
  auto arrow_row = [&](std::size_t n) {
    // Gives 0 when no row has the arrow and -1 when more than one has it. Neither is a menu row,
    // so an arrow that was not erased after a move fails the checks below.
    int found = 0;
    for (int r = 7; r <= 15; ++r) {
      if (h.SeenText(n, r, 17, 3) == "-->") found = found ? -1 : r;
    }
    return found;
  };
  // Screen 0 was saved before Up acted, so the result of key n, counted from 0, is on screen n +
  // 1.
  EXPECT_EQ(arrow_row(0), 7);
  EXPECT_EQ(arrow_row(1), 15);  // Up on row 7
  EXPECT_EQ(arrow_row(2), 7);   // Down on row 15
  EXPECT_EQ(arrow_row(3), 8);
  EXPECT_EQ(arrow_row(4), 15);  // End
  EXPECT_EQ(arrow_row(5), 7);   // Home
}

// Keys pressed in the main menu and the feature calls they make; every run ends with "0".
struct DispatchCase {
  std::vector<std::string> keys;
  std::vector<std::string> calls;
};

TEST(MainMenu, DispatchesEachItemToItsFeature) {
  // Items 1, 2 and 3 must find the table released, the others that note its state must find it
  // loaded. Arrow cases go by row: End and then Up lead from row 15 to row 14, the shell. In the
  // last case the keys before "?" must make no call and leave the menu working.
  const DispatchCase cases[] = {
      {{"1"}, {"analyse NO 1000 released"}},
      {{"2"}, {"analyse YES 1000 released"}},
      {{"3"}, {"ages menu 1000 released"}},
      {{"5"}, {"utilities loaded"}},
      {{"6"}, {"verify loaded"}},
      {{"7"}, {"correct loaded"}},
      {{"9"}, {"shell"}},
      {{"?"}, {"help 1000 loaded"}},
      {{"4", keys::kEsc}, {}},
      {{keys::kDown, keys::kDown, keys::kEnter}, {"ages menu 1000 released"}},
      {{keys::kDown, keys::kEnter}, {"analyse YES 1000 released"}},
      {{keys::kEnd, keys::kUp, keys::kEnter}, {"shell"}},
      {{keys::kEnter}, {"analyse NO 1000 released"}},
      {{"2", "1", "6"}, {"analyse YES 1000 released", "analyse NO 1000 released", "verify loaded"}},
      {{"X", "8", keys::kLeft, keys::kPgDn, keys::kIns, "\x01", "?"}, {"help 1000 loaded"}},
  };
  for (const DispatchCase& c : cases) {
    TempDir dir;
    ShellHarness h;
    for (const std::string& key : c.keys) h.terminal.Push(key);
    h.terminal.Push("0");
    FeatureRecorder recorder{h.state};
    EXPECT_EQ(h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); }), 0);
    EXPECT_EQ(recorder.calls, c.calls) << "keys from " << c.keys.front();
    // Nothing left over shows that the menu read on through the whole script and did not end
    // before the final "0".
    EXPECT_EQ(h.terminal.remaining(), 0u);
    EXPECT_EQ(h.state.table.capacity(), kTableCapacity);  // re-created after every release
  }
}

// The count beside the input name is the one the feature that read the input returned; a
// feature that read nothing leaves it as it was.
TEST(MainMenu, ShowsTheCountTheReadingFeatureReturned) {
  struct Case {
    std::string key;
    SetsRead returned;
    std::string shown;
  };
  // Zero and no value differ: item 3 returning 0 replaces 199 by 0, while std::nullopt leaves 199
  // in place.
  const Case cases[] = {
      {"1", 3, "ELEMENTS.TLE (3)"},
      {"2", 4, "ELEMENTS.TLE (4)"},
      {"3", 0, "ELEMENTS.TLE (0)"},
      {"6", 6, "ELEMENTS.TLE (6)"},
      {"7", 7, "ELEMENTS.TLE (7)"},
      {"1", std::nullopt, "ELEMENTS.TLE (199)"},
      {"6", std::nullopt, "ELEMENTS.TLE (199)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TempDir dir;
    ShellHarness h;
    h.state.config.input_file = "ELEMENTS.TLE";
    h.state.run.element_count = 199;
    Features features;
    features.analyse_input_file = [&](const CommandOptions&, const Config&, RunState&, const Selection&, FilesInUse&,
                                      ElementTable&, Screen&, AnalysisMode) { return c.returned; };
    features.analyse_ages = [&](const CommandOptions&, const Config&, RunState&, FilesInUse&, ElementTable&, Screen&,
                                bool) { return c.returned; };
    features.verify_checksums = [&](const CommandOptions&, const Config&, RunState&, FilesInUse&, ElementTable&,
                                    Screen&) { return c.returned; };
    features.correct_checksums = [&](const CommandOptions&, const Config&, RunState&, FilesInUse&, ElementTable&,
                                     Screen&) { return c.returned; };
    h.Keys({c.key, "0"});
    EXPECT_EQ(h.RunUntilExit([&] { MainMenu(h.state, h.screen, features); }), 0);
    EXPECT_EQ(h.SeenText(1, 22, 27, static_cast<int>(c.shown.size())), c.shown);
  }
}

TEST(MainMenu, QuitKeysEndTheProgramAtOnce) {
  // Up from the first item wraps to the last, "0. Quit Program", so Up and Enter must quit just as
  // End and Enter do.
  const std::vector<std::string> quits[] = {{"0"}, {keys::kEsc}, {keys::kEnd, keys::kEnter}, {keys::kUp, keys::kEnter}};
  for (const auto& keys_to_quit : quits) {
    TempDir dir;
    ShellHarness h;
    for (const std::string& key : keys_to_quit) h.terminal.Push(key);
    // This key must stay unread: it would start a feature if the menu went on, or be taken as the
    // answer if it asked for confirmation.
    h.Keys({"1"});
    FeatureRecorder recorder{h.state};
    EXPECT_EQ(h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); }), 0);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(h.terminal.remaining(), 1u);  // no confirmation asked
    EXPECT_EQ(h.TrimmedRow(1), "Thank you for using Quarvo!");
    EXPECT_EQ(testing::ReadLines("QUARVO.LOG"), (std::vector<std::string>{"", "    end of Log File"}));
  }
}

// The toggle keys in every form the keyboard gives them.
TEST(MainMenu, HiddenKeysToggleFilteringAndTheSelectFile) {
  struct Case {
    std::vector<std::string> keys;
    std::string filtering;
    bool select_active;
  };
  const Case cases[] = {
      {{"M"}, "ON", false},          {{"m"}, "ON", false},
      {{"i"}, "ON", false},          {{"I", "m"}, "OFF", false},
      {{keys::kRight}, "ON", false}, {{keys::kPgUp}, "ON", false},
      {{"s"}, "OFF", true},          {{"S"}, "OFF", true},
      {{keys::kDel}, "OFF", true},   {{"S", keys::kDel}, "OFF", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ShellHarness h;
    for (const std::string& key : c.keys) h.terminal.Push(key);
    h.Keys({"0"});
    FeatureRecorder recorder{h.state};
    h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); });
    EXPECT_EQ(h.state.selection.filtering, c.filtering == "ON") << c.keys.front();
    EXPECT_EQ(h.state.config.select_active, c.select_active) << c.keys.front();
    // With "I" and "m" pressed, screens 0 and 1 come before them and screen 2 shows the effect of
    // both, so the number of keys is the index.
    std::size_t last = c.keys.size();  // the screen when "0" was read
    EXPECT_EQ(h.SeenText(last, 20, 52, 3), FitWidth(c.filtering, 3));
    EXPECT_EQ(h.SeenText(last, 20, 75, 3), c.select_active ? "ON " : "OFF");
    EXPECT_EQ(h.SeenText(last, 7, 17, 3), "-->");  // no redraw, the arrow stays
  }
}

// Items 4 to 7 come back without redrawing the frame; 1, 2, 3, 9 and ? redraw it.
TEST(MainMenu, ComesBackWithOrWithoutTheFrameAsTheItemSays) {
  struct Case {
    std::string key;
    bool frame_redrawn;
  };
  const Case cases[] = {{"1", true},  {"2", true},  {"3", true}, {"4", false}, {"5", false},
                        {"6", false}, {"7", false}, {"9", true}, {"?", true}};
  for (const Case& c : cases) {
    TempDir dir;
    ShellHarness h;
    h.Keys({c.key});
    // The selection menu reads keys of its own, so it needs Esc before "0" can reach the main
    // menu.
    if (c.key == "4") h.Keys({keys::kEsc});
    h.Keys({"0"});
    FeatureRecorder recorder{h.state};
    h.screen.WriteAt(2, 76, "MARK");  // inside the title box, which only DrawFrame clears
    // The last argument enters the menu without drawing the frame; otherwise the mark would be
    // gone before the item was chosen.
    h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features, false); });
    EXPECT_EQ(h.SeenText(0, 2, 76, 4), "MARK");  // entered without the frame
    // Item 4 uses up two keys, itself and Esc, so its return is seen one screen later than for the
    // other items.
    std::size_t back = c.key == "4" ? 2 : 1;
    EXPECT_EQ(h.SeenText(back, 2, 76, 4), c.frame_redrawn ? "    " : "MARK") << "item " << c.key;
    EXPECT_EQ(h.SeenText(back, 4, 35, 9), "MAIN MENU") << "item " << c.key;
    EXPECT_EQ(h.SeenText(back, 7, 17, 3), "-->") << "item " << c.key;
    EXPECT_EQ(h.SeenText(back, 18, 21, 38), "Select a Menu Item or press ? for Help") << "item " << c.key;
  }
}

TEST(MainMenu, WorkAreaIsClearedBeforeTheFeaturesThatDrawInIt) {
  TempDir dir;
  ShellHarness h;
  DistinctColors(h.state);
  std::vector<std::string> work_rows;
  // The callback looks at the screen while the feature is being called, since the menu draws over
  // the work area again afterwards. Row 7 holds the first item, so a blank row there means the
  // items were cleared, and "1" is the main area's background.
  FeatureRecorder recorder(h.state, [&](Screen& screen) {
    work_rows.push_back(TrimRight(screen.Row(7)));
    work_rows.push_back(std::to_string(screen.CellAt(7, 1).bg));
  });
  h.Keys({"1", "2", "3", "5", "0"});
  h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); });
  EXPECT_EQ(work_rows, (std::vector<std::string>{"", "1", "", "1", "", "1", "", "1"}));
}

TEST(MainMenu, EmptyFeatureEntriesDoNothingButTheirFrameHandling) {
  TempDir dir;
  ShellHarness h;
  Features none;
  h.Keys({"1", "2", "3", "5", "6", "7", "9", "?", "0"});
  EXPECT_EQ(h.RunUntilExit([&] { MainMenu(h.state, h.screen, none); }), 0);
  EXPECT_EQ(h.terminal.remaining(), 0u);
  EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
  // Eight keys before "0" give screens 1 to 8, and the menu must be back on all of them, although
  // no entry had anything to run.
  for (std::size_t n = 1; n <= 8; ++n) EXPECT_EQ(h.SeenText(n, 4, 35, 9), "MAIN MENU") << n;
}

TEST(MainMenu, InAutomatedModeWriteNewFileEndsTheProgram) {
  TempDir dir;
  ShellHarness h;
  h.options.automated = true;
  // No quit key is queued: the run must end by itself after item 2 and leave "1" unread.
  h.Keys({"2", "1"});
  FeatureRecorder recorder{h.state};
  EXPECT_EQ(h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); }), 0);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"analyse YES 1000 released"}));
  EXPECT_EQ(h.terminal.remaining(), 1u);
  EXPECT_EQ(testing::ReadLines("QUARVO.LOG"), (std::vector<std::string>{"", "    end of Log File"}));
}

TEST(MainMenu, InAutomatedModeCorrectChecksumsGoesOnToWriteNewFile) {
  TempDir dir;
  ShellHarness h;
  h.options.automated = true;
  h.Keys({"7", "1"});
  FeatureRecorder recorder{h.state};
  EXPECT_EQ(h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); }), 0);
  // The order matters: the correction gets the loaded table, and the table is released for the
  // output that follows without a further key.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"correct loaded", "analyse YES 1000 released"}));
  EXPECT_EQ(h.terminal.remaining(), 1u);
}

TEST(WriteNewFileAction, RunsTheSelectiveOutputOnAReleasedTable) {
  ShellHarness h;
  FeatureRecorder recorder{h.state};
  // Old text in the work area shows that the action clears it itself, as no menu runs here to do
  // so.
  h.screen.WriteAt(10, 5, "old text");
  WriteNewFileAction(h.state, h.screen, recorder.features);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"analyse YES 1000 released"}));
  EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
  EXPECT_EQ(h.TrimmedRow(10), "");
}

TEST(StartCommandInterpreter, ClearsTheScreenRunsTheInterpreterAndKeepsTheState) {
  TempDir dir;
  ShellHarness h;
  DistinctColors(h.state);
  h.state.config.input_file = "ELEMENTS.TLE";
  h.state.run.element_count = 5;
  h.state.selection.filtering = true;
  std::vector<Screen> during;
  FeatureRecorder recorder{h.state};
  // The screen is copied during the call, because the menu is drawn over it as soon as the
  // interpreter returns.
  recorder.features.run_command_interpreter = [&](Screen& screen) { during.push_back(screen); };
  // A scroll area that starts at row 8 makes the check for row 1 below prove a reset and not a
  // default.
  h.screen.SetScrollArea(8, 12);
  h.Keys({"9", "0"});
  h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); });

  ASSERT_EQ(during.size(), 1u);
  const Screen& shell = during[0];
  EXPECT_EQ(TrimRight(shell.Row(1)), "Type EXIT to return to Quarvo");
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(TrimRight(shell.Row(r)), "") << "row " << r;
  EXPECT_EQ(ColorsAt(shell, 1, 1), (ColorPair{7, 0}));
  // Columns 6 to 9 hold the word EXIT, shown in reversed colours; the checks at columns 1 and 10
  // are just outside it.
  EXPECT_EQ(ColorsAt(shell, 1, 6), (ColorPair{0, 7}));
  EXPECT_EQ(ColorsAt(shell, 1, 9), (ColorPair{0, 7}));
  EXPECT_EQ(ColorsAt(shell, 1, 10), (ColorPair{7, 0}));
  EXPECT_EQ(ColorsAt(shell, 20, 40), (ColorPair{7, 0}));
  EXPECT_EQ(shell.CursorRow(), 2);
  EXPECT_EQ(shell.CursorCol(), 1);
  EXPECT_EQ(shell.ScrollTop(), 1);

  // Back in the fully drawn main menu with everything as it was.
  EXPECT_EQ(h.SeenText(1, 1, 1, 1), "┌");
  EXPECT_EQ(h.SeenText(1, 22, 27, 16), "ELEMENTS.TLE (5)");
  EXPECT_EQ(h.SeenText(1, 20, 52, 3), "ON ");
  EXPECT_EQ(h.state.run.element_count, 5);
}

TEST(MainMenu, SelectionCriteriaMenuReturnsToTheMainMenuWithItsRowsCleared) {
  TempDir dir;
  ShellHarness h;
  // "4" opens the selection menu, "7" sets the limit checked at the end, the first "0" accepts and
  // goes back, and the second quits. Screen 1 is therefore the selection menu and screen 3 the
  // main menu again.
  h.Keys({"4", "7", "0", "0"});
  FeatureRecorder recorder{h.state};
  h.RunUntilExit([&] { MainMenu(h.state, h.screen, recorder.features); });
  EXPECT_EQ(h.SeenText(1, 4, 28, 23), "Selection Criteria Menu");
  EXPECT_EQ(h.SeenRow(3, 4), BoxRow({{35, "MAIN MENU"}}));
  EXPECT_EQ(h.SeenRow(3, 24), BoxRow({}));
  EXPECT_EQ(h.SeenText(3, 8, 22, 41), "2. Write New File with Selection Criteria");
  EXPECT_EQ(h.state.config.limits.min_mean_motion, "13");  // accepted with "0"
}

}  // namespace
}  // namespace quarvo
