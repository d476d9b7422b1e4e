/*
 * Drives the selection criteria menu with scripted keystrokes, then checks the screen, the state
 * and the log. A test builds a MenuRun, adjusts the state, queues the keys and calls Run, which
 * returns once a key leaves the menu. Snapshots are numbered by keystroke from 0: Seen(n) and
 * SeenText(n, ...) give the screen as it stood when key n was read, so the effect of key n first
 * shows in snapshot n + 1. Text and Row called on the harness itself read the final screen. The
 * last test calls ShowLimits directly, without the menu.
 */
#include "program/selection_criteria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/keys.h"
#include "screen/menu.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "support/harness.h"
#include "support/shell_harness.h"
#include "text/cp437.h"

namespace quarvo {
namespace {

using testing::BoxRow;
using testing::ColorsAt;
using testing::DistinctColors;
using testing::ReadLines;
using testing::ShellHarness;
using testing::TempDir;

// Holds the four limits as text, in the order minimum and maximum mean motion, then minimum and
// maximum inclination, so one EXPECT_EQ can compare them all. The comparison is by characters:
// "13" and "13.0" would differ, and an empty string is a limit that is not set.
struct Limits {
  std::string min_mm, max_mm, min_inc, max_inc;
  bool operator==(const Limits&) const = default;
};
Limits LimitsOf(const AppState& state) {
  return {state.config.limits.min_mean_motion, state.config.limits.max_mean_motion, state.config.limits.min_inclination,
          state.config.limits.max_inclination};
}
// GoogleTest uses this to print a failed comparison. The bars keep empty limits visible: "13.25"
// with three unset limits prints as [13.25|||].
std::ostream& operator<<(std::ostream& out, const Limits& l) {
  return out << "[" << l.min_mm << "|" << l.max_mm << "|" << l.min_inc << "|" << l.max_inc << "]";
}

// The menu drawn inside the main frame, as the main menu leaves it.
struct MenuRun {
  ShellHarness h;
  TempDir dir;
  MenuCursor cursor;  // the main menu's, at its top row

  // The colours have to be in the state before DrawFrame, which takes them from there; the frame
  // must stand before Run, because the tests expect the menu inside it.
  MenuRun() {
    DistinctColors(h.state);
    DrawFrame(h.state.config.colors, h.screen);
  }
  void Run() { SelectionCriteriaMenu(h.state, h.screen, cursor); }
};

TEST(SelectionCriteriaMenu, DrawsItsMenuAndStatusInTheMainFrame) {
  MenuRun m;
  m.h.state.config.input_file = "ELEMENTS.TLE";
  m.h.state.config.output_file.clear();
  m.h.state.run.element_count = 199;
  m.h.state.config.limits.min_mean_motion = "13.25";
  m.h.state.config.limits.max_mean_motion = "17";
  m.h.state.config.limits.min_inclination = "";
  m.h.state.config.limits.max_inclination = "152.5";
  m.h.state.selection.filtering = true;
  // Leftovers of the main menu, which the new menu has to remove. The help line covers columns 21
  // to 58 while its replacement covers only 31 to 48, so merely writing over it would leave text
  // at both ends and fail the row 18 check.
  m.h.screen.WriteAt(4, 35, "MAIN MENU", m.h.state.config.colors.menu);
  m.h.screen.WriteAt(18, 21, "Select a Menu Item or press ? for Help");
  m.h.Keys({keys::kEsc});
  m.Run();

  const Screen& seen = m.h.Seen(0);
  EXPECT_EQ(seen.Row(4), BoxRow({{28, "Selection Criteria Menu"}}));
  const std::vector<std::string> lines{"1. Toggle MM / INC Filtering ON/OFF",
                                       "2. Toggle Satellite Select File ON/OFF",
                                       "3. Enter Minimum Mean Motion",
                                       "4. Enter Maximum Mean Motion",
                                       "5. Enter Minimum Inclination",
                                       "6. Enter Maximum Inclination",
                                       "7. Get Original Defaults",
                                       "8. Return To Main Menu (no changes)",
                                       "0. Accept New Values"};
  // The nine items stand on rows 7 to 15, with their text from column 22. Offset 16 in the string
  // is column 17, so the arrow fills columns 17 to 19 of the first item's row.
  for (int i = 0; i < 9; ++i) {
    std::string expected = std::string(21, ' ') + lines[static_cast<std::size_t>(i)];
    if (i == 0) expected.replace(16, 3, "-->");
    EXPECT_EQ(TrimRight(seen.Row(7 + i)), expected) << "row " << 7 + i;
  }
  EXPECT_EQ(TrimRight(seen.Row(6)), "");
  EXPECT_EQ(TrimRight(seen.Row(16)), "");
  EXPECT_EQ(seen.Row(18), BoxRow({{31, "Select a Menu Item"}}));
  // The two switches are shown in three characters, "ON " with a trailing blank, so that turning
  // one on also wipes the last letter of "OFF".
  EXPECT_EQ(seen.Row(20), BoxRow({{4, "DEFAULT CONFIGURATION"},
                                  {32, "MM / INC FILTERING: "},
                                  {52, "ON "},
                                  {62, "SELECT FILE:"},
                                  {75, "OFF"}}));
  EXPECT_EQ(seen.Row(22),
            BoxRow({{10, "Input Data File:"}, {27, "ELEMENTS.TLE (199)"}, {46, "Output Data File:"}, {64, ""}}));
  // Values are cut or padded to three characters, not rounded: "13.25" shows as "13.", "152.5" as
  // "152", "17" gets one blank and the unset minimum inclination gives three.
  EXPECT_EQ(seen.Row(24), BoxRow({{4, "Min Mean Mot:"},
                                  {18, "13."},
                                  {25, "Max Mean Mot:"},
                                  {39, "17 "},
                                  {46, "Min Inc:"},
                                  {55, "   "},
                                  {66, "Max Inc:"},
                                  {75, "152"}}));

  // The pairs differ from one another, so a field drawn in the wrong pair is noticed. The arrow
  // mixes two of them: foreground 11 as in the menu pair on background 1 of the main pair.
  const ColorPair main{14, 1}, menu{11, 3}, value{12, 3};
  EXPECT_EQ(ColorsAt(seen, 4, 28), menu);
  EXPECT_EQ(ColorsAt(seen, 9, 22), main);
  EXPECT_EQ(ColorsAt(seen, 7, 17), (ColorPair{11, 1}));
  EXPECT_EQ(ColorsAt(seen, 24, 4), menu);
  EXPECT_EQ(ColorsAt(seen, 24, 18), value);
  // Column 77 is the last cell of the field that starts at 75, so the whole field must carry the
  // value colours.
  EXPECT_EQ(ColorsAt(seen, 24, 77), value);
  EXPECT_EQ(ColorsAt(seen, 18, 31), menu);
  EXPECT_EQ(ColorsAt(seen, 2, 35), menu);  // the clock
}

// Key 0 is "3", keys 1 to 5 are the characters of "13.25", key 6 is Enter and key 7 is "0". The
// snapshot numbers below follow from this.
TEST(SelectionCriteriaMenu, AsksForALimitAtRowEighteenAndKeepsItAsTyped) {
  MenuRun m;
  m.h.Keys({"3"});
  m.h.TypeLine("13.25");
  m.h.Keys({"0"});
  m.Run();
  EXPECT_EQ(m.h.state.config.limits.min_mean_motion, "13.25");
  // While typing: the prompt with its question mark at row 18, column 12, in MenuColors.
  EXPECT_EQ(m.h.SeenText(1, 18, 12, 33), " Enter the minimum Mean Motion:? ");
  // The prompt fills columns 12 to 44, which puts the answer at column 45. Its 21 cells up to
  // column 65 must be blank before typing starts.
  EXPECT_EQ(m.h.SeenText(1, 18, 45, 21), std::string(21, ' '));
  EXPECT_EQ(ColorsAt(m.h.Seen(1), 18, 13), (ColorPair{11, 3}));
  // Key 5 is the final "5", not yet echoed when this snapshot is taken, hence four characters.
  EXPECT_EQ(m.h.SeenText(5, 18, 45, 4), "13.2");
  // After the answer: the status redrawn, the limit shown as its first three characters.
  EXPECT_EQ(m.h.SeenText(7, 24, 18, 3), "13.");
  EXPECT_EQ(m.h.Seen(7).Row(18), BoxRow({{31, "Select a Menu Item"}}));
}

TEST(SelectionCriteriaMenu, EachLimitItemAsksItsOwnQuestion) {
  struct Case {
    std::string key, prompt;
    // A pointer to member lets one loop check whichever limit the item is meant to set.
    std::string LimitTexts::*limit;
  };
  const Case cases[] = {
      {"3", " Enter the minimum Mean Motion:? ", &LimitTexts::min_mean_motion},
      {"4", " Enter the maximum Mean Motion:? ", &LimitTexts::max_mean_motion},
      {"5", " Enter the minimum Inclination:? ", &LimitTexts::min_inclination},
      {"6", " Enter the maximum Inclination:? ", &LimitTexts::max_inclination},
  };
  for (const Case& c : cases) {
    MenuRun m;
    // All four limits start at "1" so that the count below can prove that the answer went into one
    // limit and left the other three alone.
    m.h.state.config.limits.min_mean_motion = m.h.state.config.limits.max_mean_motion = "1";
    m.h.state.config.limits.min_inclination = m.h.state.config.limits.max_inclination = "1";
    m.h.Keys({c.key});
    m.h.TypeLine("99");
    m.h.Keys({"0"});
    m.Run();
    EXPECT_EQ(m.h.SeenText(1, 18, 12, 33), c.prompt);
    EXPECT_EQ(m.h.state.config.limits.*c.limit, "99") << c.key;
    int changed = (m.h.state.config.limits.min_mean_motion == "99") +
                  (m.h.state.config.limits.max_mean_motion == "99") +
                  (m.h.state.config.limits.min_inclination == "99") + (m.h.state.config.limits.max_inclination == "99");
    EXPECT_EQ(changed, 1) << c.key;
  }
}

TEST(SelectionCriteriaMenu, AnEmptyAnswerKeepsTheOldLimit) {
  MenuRun m;
  m.h.state.config.limits.max_inclination = "100";
  // Enter is the first key the prompt reads, so the answer is empty; the "0" then accepts the
  // unchanged limits.
  m.h.Keys({"6", keys::kEnter, "0"});
  m.Run();
  EXPECT_EQ(m.h.state.config.limits.max_inclination, "100");
}

// Key 0 is "3", keys 1 to 4 are "13,5", key 5 is Enter, so key 6 is the first character of "14".
// By then the message stands at row 19 and the repeated prompt at row 20, both from column 1 and
// so across the frame.
TEST(SelectionCriteriaMenu, ACommaInTheAnswerAsksAgainWithRedoFromStart) {
  MenuRun m;
  m.h.Keys({"3"});
  m.h.TypeLine("13,5");
  m.h.TypeLine("14");
  m.h.Keys({"0"});
  m.Run();
  EXPECT_EQ(m.h.state.config.limits.min_mean_motion, "14");
  // The screen when "14" is typed: the message on the next row, the question asked again.
  EXPECT_EQ(m.h.SeenText(6, 19, 1, 16), "?Redo from start");
  EXPECT_EQ(m.h.SeenText(6, 20, 1, 33), " Enter the minimum Mean Motion:? ");
}

TEST(SelectionCriteriaMenu, TheFrameIsWholeAgainAfterRepeatedRedos) {
  MenuRun m;
  m.h.Keys({"4"});
  // Each refused answer moves the prompt down two rows, from 18 to 20, 22 and 24. The fourth
  // message then lands on row 25, the last one, and the next prompt makes the screen scroll,
  // taking the frame with it.
  for (int i = 0; i < 4; ++i) m.h.TypeLine("1,2");  // enough to scroll the screen
  m.h.TypeLine("16");
  m.h.Keys({keys::kDown, "0"});
  m.Run();
  EXPECT_EQ(m.h.state.config.limits.max_mean_motion, "16");
  EXPECT_EQ(m.h.Text(1, 1, 3), "┌──");
  EXPECT_EQ(m.h.Text(4, 28, 23), "Selection Criteria Menu");
  EXPECT_EQ(m.h.Text(19, 1, 3), "├──");
  EXPECT_EQ(m.h.Text(20, 4, 21), "DEFAULT CONFIGURATION");
  EXPECT_EQ(m.h.Text(18, 31, 18), "Select a Menu Item");
  // Choosing item 4 by its digit did not move the arrow from row 7, so one Down brings it to row
  // 8.
  EXPECT_EQ(m.h.Text(8, 17, 3), "-->");  // the arrow went on from where it stood
  EXPECT_EQ(m.h.Text(24, 39, 3), "16 ");
}

TEST(SelectionCriteriaMenu, ALongAnswerStopsInsideThePromptArea) {
  // The answer starts at column 45; the menu clears row 18 up to column 65, so the answer ends
  // there: typing on must neither reach the frame's right side nor leave text behind.
  MenuRun m;
  m.h.Keys({"5"});
  m.h.TypeLine(std::string(40, '7'));
  m.h.Keys({"0"});
  m.Run();
  // Columns 45 to 65 hold 21 characters; the other 19 of the 40 typed are dropped from the stored
  // value as well as from the screen.
  EXPECT_EQ(m.h.state.config.limits.min_inclination, std::string(21, '7'));
  // Key 0 is "5" and the sevens are keys 1 to 40, which makes Enter key 41.
  const std::size_t enter = 41;  // the screen when Enter was read, and after the answer
  // These 36 cells run from column 45 to 80: the 21 digits, 14 blanks in columns 66 to 79, and the
  // frame's right side.
  EXPECT_EQ(m.h.SeenText(enter, 18, 45, 36), std::string(21, '7') + std::string(14, ' ') + "│");
  EXPECT_EQ(m.h.Seen(enter + 1).Row(18), BoxRow({{31, "Select a Menu Item"}}));
  EXPECT_EQ(m.h.SeenText(enter + 1, 19, 1, 3), "├──");
  EXPECT_EQ(m.h.SeenText(enter + 1, 19, 78, 3), "──┤");
  EXPECT_EQ(m.h.SeenText(enter + 1, 20, 1, 1), "│");
}

TEST(SelectionCriteriaMenu, GetOriginalDefaultsFillsTheFourLimits) {
  MenuRun m;
  m.h.Keys({"7", "0"});
  m.Run();
  EXPECT_EQ(LimitsOf(m.h.state), (Limits{"13", "17", "28", "152"}));
  // Snapshot 1 is taken when "0" is read, so the defaults are on the screen before they are
  // accepted.
  EXPECT_EQ(m.h.SeenRow(1, 24), BoxRow({{4, "Min Mean Mot:"},
                                        {18, "13 "},
                                        {25, "Max Mean Mot:"},
                                        {39, "17 "},
                                        {46, "Min Inc:"},
                                        {55, "28 "},
                                        {66, "Max Inc:"},
                                        {75, "152"}}));
}

TEST(SelectionCriteriaMenu, LeavingWithoutChangesRestoresTheOriginalDefaults) {
  // Three ways to the same exit. In the last, End puts the arrow on row 15 and Up on row 14, which
  // is item 8, and Enter chooses it.
  const std::vector<std::string> leaves[] = {{"8"}, {keys::kEsc}, {keys::kEnd, keys::kUp, keys::kEnter}};
  for (const auto& leave : leaves) {
    MenuRun m;
    m.h.state.selection.original_limits.min_inclination = "40";  // taken from the configuration file at start
    m.h.state.config.limits.min_mean_motion = "11";              // accepted on an earlier visit
    m.h.Keys({"1", "S", "4"});
    m.h.TypeLine("16");
    for (const std::string& key : leave) m.h.terminal.Push(key);
    // An extra key that must stay unread: one key remaining afterwards shows that the menu was
    // left by the keys before it and did not read on.
    m.h.Keys({"X"});
    m.Run();
    // The limits return to original_limits, not to what they were on entry, so both the earlier
    // "11" and the newly typed "16" are gone. The "40" survives because it was put into
    // original_limits itself.
    EXPECT_EQ(LimitsOf(m.h.state), (Limits{"13", "17", "40", "152"}));
    EXPECT_TRUE(m.h.state.selection.filtering);  // the toggles are not undone
    EXPECT_TRUE(m.h.state.config.select_active);
    EXPECT_EQ(m.h.terminal.remaining(), 1u);
    EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));
  }
}

TEST(SelectionCriteriaMenu, AcceptLogsTheCurrentLimits) {
  MenuRun m;
  m.h.state.config.limits.min_mean_motion = "13.25";
  m.h.state.config.limits.max_inclination = "152";
  m.h.Keys({"0", "X"});
  m.Run();
  EXPECT_EQ(m.h.terminal.remaining(), 1u);
  // Accepting does not fill unset limits with defaults: they stay empty and are logged with
  // nothing after the colon.
  EXPECT_EQ(LimitsOf(m.h.state), (Limits{"13.25", "", "", "152"}));
  EXPECT_EQ(ReadLines("QUARVO.LOG"), (std::vector<std::string>{
                                         "                   MEAN MOTION AND INCLINATION PARAMETERS",
                                         HyphenLine(),
                                         "           Minimum Mean Motion: 13.25",
                                         "           Maximum Mean Motion: ",
                                         "           Minimum Inclination: ",
                                         "           Maximum Inclination: 152",
                                         SeparatorLine(),
                                     }));
}

TEST(SelectionCriteriaMenu, EnterActsOnTheLineUnderTheArrow) {
  struct Case {
    std::vector<std::string> keys;  // ending with Enter
    std::string filtering;
    bool select_active;
    Limits limits;
    // True when Enter itself closes the menu, which leaves the trailing "0" unread.
    bool left;
    // True when that Enter was on the accepting item, which writes the log.
    bool logged;
  };
  const Limits start{"1", "2", "3", "4"};
  const Limits defaults{"13", "17", "28", "152"};
  // The arrow starts on row 7. Three Downs reach row 10, the maximum mean motion, so the keys
  // after Enter there are the answer "9". End and two Ups reach row 13, the defaults. A single Up
  // wraps from row 7 to row 15, which accepts.
  const Case cases[] = {
      {{keys::kEnter}, "ON", false, start, false, false},
      {{keys::kDown, keys::kEnter}, "OFF", true, start, false, false},
      {{keys::kDown, keys::kDown, keys::kDown, keys::kEnter, "9", keys::kEnter},
       "OFF",
       false,
       {"1", "9", "3", "4"},
       false,
       false},
      {{keys::kEnd, keys::kUp, keys::kUp, keys::kEnter}, "OFF", false, defaults, false, false},
      {{keys::kEnd, keys::kUp, keys::kEnter}, "OFF", false, defaults, true, false},
      {{keys::kUp, keys::kEnter}, "OFF", false, start, true, true},
      {{keys::kEnd, keys::kHome, keys::kEnter}, "ON", false, start, false, false},
  };
  for (const Case& c : cases) {
    MenuRun m;
    m.h.state.config.limits.min_mean_motion = "1";
    m.h.state.config.limits.max_mean_motion = "2";
    m.h.state.config.limits.min_inclination = "3";
    m.h.state.config.limits.max_inclination = "4";
    for (const std::string& key : c.keys) m.h.terminal.Push(key);
    m.h.Keys({"0"});  // accepts what the keys left, or stays unread when Enter left the menu
    m.Run();
    EXPECT_EQ(m.h.state.selection.filtering, c.filtering == "ON") << c.keys.size();
    EXPECT_EQ(m.h.state.config.select_active, c.select_active) << c.keys.size();
    EXPECT_EQ(LimitsOf(m.h.state), c.limits) << c.keys.size();
    EXPECT_EQ(m.h.terminal.remaining(), c.left ? 1u : 0u) << c.keys.size();
    // The log exists if Enter accepted or if the trailing "0" did. Leaving through item 8 is the
    // one case here with no log.
    EXPECT_EQ(testing::FileExists("QUARVO.LOG"), c.logged || !c.left) << c.keys.size();
  }
}

TEST(SelectionCriteriaMenu, LimitPromptsAnswerAtTheirLines) {
  // Enter on rows 9 to 12 asks for the limit of that row.
  MenuRun m;
  // Five Downs move the arrow from row 7 to row 12. With Enter as key 5, the prompt is first seen
  // in snapshot 6.
  m.h.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  m.h.TypeLine("170");
  m.h.Keys({"0"});
  m.Run();
  EXPECT_EQ(m.h.SeenText(6, 18, 12, 33), " Enter the maximum Inclination:? ");
  EXPECT_EQ(m.h.state.config.limits.max_inclination, "170");
}

TEST(SelectionCriteriaMenu, HiddenAndTranslatedKeysToggleTheSwitches) {
  struct Case {
    std::vector<std::string> keys;
    std::string filtering;
    bool select_active;
  };
  // "M", "I", Right and PgUp act like "1", and "S" and Del like "2". The last case flips each
  // switch twice, once by digit and once by letter, and must end where it began.
  const Case cases[] = {
      {{"1"}, "ON", false},          {{"m"}, "ON", false},         {{"i"}, "ON", false},
      {{keys::kRight}, "ON", false}, {{keys::kPgUp}, "ON", false}, {{"2"}, "OFF", true},
      {{"s"}, "OFF", true},          {{keys::kDel}, "OFF", true},  {{"1", "M", "2", "S"}, "OFF", false},
  };
  for (const Case& c : cases) {
    MenuRun m;
    for (const std::string& key : c.keys) m.h.terminal.Push(key);
    m.h.Keys({"0"});
    m.Run();
    EXPECT_EQ(m.h.state.selection.filtering, c.filtering == "ON") << c.keys.front();
    EXPECT_EQ(m.h.state.config.select_active, c.select_active) << c.keys.front();
    // The snapshot whose number equals the count of keys is the one taken when the final "0" is
    // read, after every toggle has been drawn.
    EXPECT_EQ(m.h.SeenText(c.keys.size(), 20, 52, 3), FitWidth(c.filtering, 3));
    EXPECT_EQ(m.h.SeenText(c.keys.size(), 20, 75, 3), c.select_active ? "ON " : "OFF");
  }
}

// Up from row 7 wraps to row 15 and Down from there wraps back; End and Home go to the same two
// rows directly. The blank checks make sure the old arrow is erased.
TEST(SelectionCriteriaMenu, CursorKeysWrapTheArrow) {
  MenuRun m;
  m.h.Keys({keys::kUp, keys::kDown, keys::kEnd, keys::kHome, "0"});
  m.Run();
  EXPECT_EQ(m.h.SeenText(1, 15, 17, 3), "-->");
  EXPECT_EQ(m.h.SeenText(1, 7, 17, 3), "   ");
  EXPECT_EQ(m.h.SeenText(2, 7, 17, 3), "-->");
  EXPECT_EQ(m.h.SeenText(2, 15, 17, 3), "   ");
  EXPECT_EQ(m.h.SeenText(3, 15, 17, 3), "-->");
  EXPECT_EQ(m.h.SeenText(4, 7, 17, 3), "-->");
}

TEST(ShowLimits, WritesEachLimitInAThreeCharacterField) {
  ShellHarness h;
  DistinctColors(h.state);
  h.state.config.limits.min_mean_motion = "13.25";
  h.state.config.limits.max_mean_motion = "9";
  h.state.config.limits.min_inclination = "";
  h.state.config.limits.max_inclination = "1520";
  // Filling the row with "x" reveals any cell written outside the labels and value fields, since
  // such a cell would no longer match the expected row.
  h.screen.WriteAt(24, 1, std::string(80, 'x'));
  ShowLimits(h.state, h.screen);
  std::string expected(80, 'x');
  for (const auto& [col, text] : std::vector<std::pair<int, std::string>>{{4, "Min Mean Mot:"},
                                                                          {18, "13."},
                                                                          {25, "Max Mean Mot:"},
                                                                          {39, "9  "},
                                                                          {46, "Min Inc:"},
                                                                          {55, "   "},
                                                                          {66, "Max Inc:"},
                                                                          {75, "152"}}) {
    // Columns count from 1 and string offsets from 0, hence the subtraction.
    expected.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  }
  EXPECT_EQ(h.Row(24), expected);
  // The menu pair is left as the current colour after the last value, so text written next without
  // its own colours appears in it.
  EXPECT_EQ(h.screen.Colors(), (ColorPair{11, 3}));
  // Column 56 lies in the empty minimum inclination field: blanks are written in the value colours
  // too.
  EXPECT_EQ(ColorsAt(h.screen, 24, 56), (ColorPair{12, 3}));
}

}  // namespace
}  // namespace quarvo
