/*
 * Checks the 80-column text screen that the frame, status box and menu cursor functions build, by
 * reading characters and colour pairs back from a ShellHarness screen. DistinctColors gives the
 * main, menu and border pairs different values (14 on 1, 11 on 3, 12 on 4), so text written with
 * the wrong pair fails a check. The functions draw on h.screen with values from h.state, and the
 * frame, cursor and toggle tests also check that the main pair is current again afterwards. The
 * key and name tests need no screen, since those functions work on strings alone.
 */
#include "services/main_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/keys.h"
#include "screen/menu.h"
#include "services/product.h"
#include "support/shell_harness.h"
#include "text/cp437.h"

namespace quarvo {
namespace {

using testing::ColorsAt;
using testing::DistinctColors;
using testing::ShellHarness;

TEST(DrawFrame, DrawsTheTitleAndStatusBoxesInTheirColours) {
  ShellHarness h;
  DistinctColors(h.state);
  // A narrow scroll area is set first, so the last checks can tell that DrawFrame widened it to
  // rows 1 to 24 rather than finding it that way.
  h.screen.SetScrollArea(10, 12);
  DrawFrame(h.state.config.colors, h.screen);

  // Box characters are single CP437 bytes here: 78 of them plus a left and a right one fill the 80
  // columns. The row is converted only after it is put together, because h.Row gives UTF-8 text,
  // in which one box character takes three bytes.
  const std::string line(78, '\xC4');
  const std::string interior(78, ' ');
  auto row = [](char left, const std::string& middle, char right) {
    return cp437::ToUtf8(std::string(1, left) + middle + std::string(1, right));
  };
  EXPECT_EQ(h.Row(1), row('\xDA', line, '\xBF'));
  EXPECT_EQ(h.Row(3), row('\xC3', line, '\xB4'));
  EXPECT_EQ(h.Row(4), row('\xB3', interior, '\xB3'));
  EXPECT_EQ(h.Row(5), row('\xC0', line, '\xD9'));
  EXPECT_EQ(h.Row(17), row('\xDA', line, '\xBF'));
  for (int r : {18, 20, 22, 23, 24}) EXPECT_EQ(h.Row(r), row('\xB3', interior, '\xB3')) << "row " << r;
  EXPECT_EQ(h.Row(19), row('\xC3', line, '\xB4'));
  EXPECT_EQ(h.Row(21), row('\xC3', line, '\xB4'));
  EXPECT_EQ(h.Row(25), row('\xC0', line, '\xD9'));
  EXPECT_EQ(h.TrimmedRow(10), "");  // the work area is not drawn

  EXPECT_EQ(h.Text(2, 3, 10), "Quarvo 1.8");
  EXPECT_EQ(h.Text(2, 47, static_cast<int>(std::string(kProductNotice).size())), kProductNotice);

  // The border pair covers the lines and the side columns 1 and 80; the menu pair starts at column
  // 2 and reaches column 79, blanks included.
  const ColorPair border{12, 4}, menu{11, 3};
  EXPECT_EQ(ColorsAt(h.screen, 1, 1), border);
  EXPECT_EQ(ColorsAt(h.screen, 2, 80), border);
  EXPECT_EQ(ColorsAt(h.screen, 19, 40), border);
  EXPECT_EQ(ColorsAt(h.screen, 2, 2), menu);
  EXPECT_EQ(ColorsAt(h.screen, 2, 3), menu);
  EXPECT_EQ(ColorsAt(h.screen, 2, 47), menu);
  EXPECT_EQ(ColorsAt(h.screen, 24, 79), menu);

  EXPECT_EQ(h.screen.Colors(), (ColorPair{14, 1}));
  EXPECT_EQ(h.screen.ScrollTop(), 1);
  EXPECT_EQ(h.screen.ScrollBottom(), 24);
}

TEST(ClearWorkArea, BlanksRowsSixToSixteenInTheCurrentColours) {
  ShellHarness h;
  DistinctColors(h.state);
  DrawFrame(h.state.config.colors, h.screen);
  // Filling all 80 columns first makes a row that is cleared only in part fail, and the colours
  // are read at column 80 for the same reason. The pair 2 on 5 is none of the configured ones, so
  // it can only come from SetColors.
  for (int r = 6; r <= 16; ++r) h.screen.WriteAt(r, 1, std::string(80, 'x'));
  h.screen.SetColors(2, 5);
  ClearWorkArea(h.screen);
  for (int r = 6; r <= 16; ++r) {
    EXPECT_EQ(h.TrimmedRow(r), "") << "row " << r;
    EXPECT_EQ(ColorsAt(h.screen, r, 80), (ColorPair{2, 5})) << "row " << r;
  }
  // The neighbours keep their corners: row 5 closes the title box and row 17 opens the status box,
  // so clearing one row too many on either side fails here.
  EXPECT_EQ(h.Text(5, 1, 1), "└");
  EXPECT_EQ(h.Text(17, 1, 1), "┌");
}

// Down, Up, Home and End become words, while the other extended keys shrink to one letter, such as
// Left to K and PgDn to Q. Ordinary keys, Enter and Esc pass through unchanged.
TEST(TranslateKey, NamesTheCursorKeysAndTurnsOtherExtendedKeysIntoTheirScanCharacter) {
  struct Case {
    std::string key, expected;
  };
  const Case cases[] = {
      {keys::kDown, "Down"},    {keys::kUp, "Up"},  {keys::kHome, "Home"},
      {keys::kEnd, "End"},      {keys::kLeft, "K"}, {keys::kRight, "M"},
      {keys::kPgUp, "I"},       {keys::kPgDn, "Q"}, {keys::kIns, "R"},
      {keys::kDel, "S"},        {"a", "a"},         {keys::kEnter, keys::kEnter},
      {keys::kEsc, keys::kEsc}, {"", ""},
  };
  for (const Case& c : cases) {
    // TranslateKey rewrites its argument in place, so each case hands it a copy.
    std::string key = c.key;
    TranslateKey(key);
    EXPECT_EQ(key, c.expected);
  }
}

TEST(MoveMenuCursor, WrapsBetweenTheTopAndBottomRows) {
  ShellHarness h;
  DistinctColors(h.state);
  MenuCursor cursor;
  // The first arrow is written by hand, because a new MenuCursor has no screen to draw on; the
  // first move must then erase it.
  h.screen.WriteAt(7, 17, "-->");

  // Rows run from 7 to 15, so a step up from 7 lands on 15 and a step down from 15 lands on 7.
  // Each move blanks columns 17 to 19 on the old row and writes the arrow on the new one.
  MoveMenuCursor(h.screen, h.state.config.colors, cursor, -1);  // Up on row 7
  EXPECT_EQ(cursor.row, 15);
  EXPECT_EQ(h.Text(7, 17, 3), "   ");
  EXPECT_EQ(h.Text(15, 17, 3), "-->");
  EXPECT_EQ(ColorsAt(h.screen, 15, 17), (ColorPair{11, 1}));  // menu foreground on the main background
  EXPECT_EQ(h.screen.Colors(), (ColorPair{14, 1}));

  MoveMenuCursor(h.screen, h.state.config.colors, cursor, 1);  // Down on row 15
  EXPECT_EQ(cursor.row, 7);
  EXPECT_EQ(h.Text(15, 17, 3), "   ");
  EXPECT_EQ(h.Text(7, 17, 3), "-->");

  MoveMenuCursor(h.screen, h.state.config.colors, cursor, 1);
  MoveMenuCursor(h.screen, h.state.config.colors, cursor, 1);
  EXPECT_EQ(cursor.row, 9);
  MoveMenuCursor(h.screen, h.state.config.colors, cursor, -1);
  EXPECT_EQ(cursor.row, 8);
  EXPECT_EQ(h.Text(8, 17, 3), "-->");
  EXPECT_EQ(h.Text(9, 17, 3), "   ");

  // Placing jumps straight to a given row, here from 8 to 15, and erases the arrow on the row the
  // cursor held until then, so cursor.row has to match what the screen shows.
  PlaceMenuCursor(h.screen, h.state.config.colors, cursor, cursor.bottom);  // End
  EXPECT_EQ(h.Text(8, 17, 3), "   ");
  EXPECT_EQ(h.Text(15, 17, 3), "-->");
  PlaceMenuCursor(h.screen, h.state.config.colors, cursor, cursor.top);  // Home
  EXPECT_EQ(h.Text(15, 17, 3), "   ");
  EXPECT_EQ(h.Text(7, 17, 3), "-->");
  EXPECT_EQ(h.screen.Colors(), (ColorPair{14, 1}));
}

// The left file fields end where the labels of the right ones begin, one blank always
// before them: a count keeps all its digits, and the name gives up its first characters.
TEST(NameWithCount, KeepsTheWholeCountWithinTheFieldAndABlankBeforeTheLabel) {
  // The field is 19 wide. The blank before the count, its two brackets and the closing blank take
  // 4, so the name gets 15 less the number of digits: 12 characters for 999, 11 for 1000, 8 for
  // 1000000. A shorter name stays whole and blanks fill the rest, as ALL.TLE shows.
  EXPECT_EQ(NameWithCount("C:\\DATA\\ELEMENTS.TLE", 999), "ELEMENTS.TLE (999) ");
  EXPECT_EQ(NameWithCount("C:\\DATA\\ELEMENTS.TLE", 1000), "LEMENTS.TLE (1000) ");
  EXPECT_EQ(NameWithCount("JOIN60K.TLE", 60000), "OIN60K.TLE (60000) ");
  EXPECT_EQ(NameWithCount("ELEMENTS.TLE", 1000000), "ENTS.TLE (1000000) ");
  EXPECT_EQ(NameWithCount("ALL.TLE", 30000), "ALL.TLE (30000)    ");
}

TEST(DrawStatusBox, ShowsTheLastTwelveCharactersOfEachNameWithTheCounts) {
  ShellHarness h;
  DistinctColors(h.state);
  DrawFrame(h.state.config.colors, h.screen);
  // This path has 20 characters and its last 12 are just the file name. LONGOUTPUT.TLE has 14, so
  // it loses its first two and shows as NGOUTPUT.TLE.
  h.state.config.input_file = "C:\\DATA\\ELEMENTS.TLE";
  h.state.run.element_count = 199;
  h.state.config.output_file = "D:\\OUT\\LONGOUTPUT.TLE";
  h.state.config.select_file = "AMATEUR.SEL";
  h.state.run.select_count = 12;
  h.state.config.log_file = "QUARVO.LOG";
  h.state.selection.filtering = true;
  h.state.config.select_active = true;
  DrawStatusBox(h.state.config, h.state.run, h.state.selection, h.screen);

  EXPECT_EQ(h.Row(20), testing::BoxRow({{4, "DEFAULT CONFIGURATION"},
                                        {32, "MM / INC FILTERING: "},
                                        {52, "ON "},
                                        {62, "SELECT FILE:"},
                                        {75, "ON "}}));
  EXPECT_EQ(
      h.Row(22),
      testing::BoxRow(
          {{10, "Input Data File:"}, {27, "ELEMENTS.TLE (199)"}, {46, "Output Data File:"}, {64, "NGOUTPUT.TLE"}}));
  EXPECT_EQ(h.Row(23),
            testing::BoxRow(
                {{4, "Satellite Select File:"}, {27, "AMATEUR.SEL (12)"}, {49, "Log File Name:"}, {64, "QUARVO.LOG"}}));

  // Values use the border foreground on the menu background, which sets them apart from their
  // labels; the two switches keep the menu pair. Column 44 is the closing bracket of ELEMENTS.TLE
  // (199), 18 characters from column 27, so the count has the value colour too.
  const ColorPair menu{11, 3}, value{12, 3};
  EXPECT_EQ(ColorsAt(h.screen, 20, 4), menu);
  EXPECT_EQ(ColorsAt(h.screen, 20, 52), menu);
  EXPECT_EQ(ColorsAt(h.screen, 20, 75), menu);
  EXPECT_EQ(ColorsAt(h.screen, 22, 10), menu);
  EXPECT_EQ(ColorsAt(h.screen, 22, 27), value);
  EXPECT_EQ(ColorsAt(h.screen, 22, 44), value);
  EXPECT_EQ(ColorsAt(h.screen, 22, 64), value);
  EXPECT_EQ(ColorsAt(h.screen, 23, 27), value);
  EXPECT_EQ(ColorsAt(h.screen, 23, 64), value);

  // Shorter names later leave nothing of the longer ones behind.
  h.state.config.input_file.clear();
  h.state.run.element_count = 0;
  h.state.config.output_file = "A.TLE";
  h.state.config.select_file.clear();
  h.state.run.select_count = 0;
  // The box is drawn again without a new DrawFrame, so each field has to blank its own leftovers,
  // here up to column 44.
  DrawStatusBox(h.state.config, h.state.run, h.state.selection, h.screen);
  EXPECT_EQ(h.Row(22),
            testing::BoxRow({{10, "Input Data File:"}, {27, " (0)"}, {46, "Output Data File:"}, {64, "A.TLE"}}));
  EXPECT_EQ(h.Row(23),
            testing::BoxRow({{4, "Satellite Select File:"}, {27, " (0)"}, {49, "Log File Name:"}, {64, "QUARVO.LOG"}}));
}

TEST(Toggles, FlipTheSwitchAndRewriteItsFieldOnRowTwenty) {
  ShellHarness h;
  DistinctColors(h.state);
  DrawStatusBox(h.state.config, h.state.run, h.state.selection, h.screen);
  EXPECT_EQ(h.Text(20, 52, 3), "OFF");
  EXPECT_EQ(h.Text(20, 75, 3), "OFF");

  ToggleFiltering(h.state.selection, h.state.config.colors, h.screen);
  EXPECT_TRUE(h.state.selection.filtering);
  // The trailing blank covers the last letter of OFF; without it the field would read ONF.
  EXPECT_EQ(h.Text(20, 52, 3), "ON ");
  EXPECT_EQ(ColorsAt(h.screen, 20, 52), (ColorPair{11, 3}));
  EXPECT_EQ(h.screen.Colors(), (ColorPair{14, 1}));
  ToggleFiltering(h.state.selection, h.state.config.colors, h.screen);
  EXPECT_FALSE(h.state.selection.filtering);
  EXPECT_EQ(h.Text(20, 52, 3), "OFF");

  // This switch is part of the configuration, beside the colours, so the call needs no colour
  // argument; the filtering switch lives in the selection and does.
  ToggleSelectFile(h.state.config, h.screen);
  EXPECT_TRUE(h.state.config.select_active);
  EXPECT_EQ(h.Text(20, 75, 3), "ON ");
  EXPECT_EQ(h.screen.Colors(), (ColorPair{14, 1}));
  ToggleSelectFile(h.state.config, h.screen);
  EXPECT_FALSE(h.state.config.select_active);
  EXPECT_EQ(h.Text(20, 75, 3), "OFF");
}

}  // namespace
}  // namespace quarvo
