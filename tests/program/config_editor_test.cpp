#include "program/config_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "screen/keys.h"
#include "services/config.h"
#include "services/product.h"
#include "support/harness.h"
#include "support/shell_harness.h"
#include "text/cp437.h"

namespace quarvo {
namespace {

using testing::BoxRow;
using testing::ColorsAt;
using testing::Crlf;
using testing::DistinctColors;
using testing::ReadLines;
using testing::ShellHarness;
using testing::TempDir;
using testing::WriteFile;

// Trims the right end only, so leading blanks still count and a text in the wrong column fails the
// comparison.
std::string Trimmed(const std::string& text) { return TrimRight(text); }

// The editor on a state whose configuration has been read, in distinct colours.
struct EditorRun {
  TempDir dir;
  ShellHarness h;
  EditorRun() {
    DistinctColors(h.state);
    h.state.run.config_read = true;
    h.state.config.input_file = "ELEMENTS.TLE";
    h.state.run.element_count = 199;
    h.state.config.output_file = "OUTPUT.TLE";
    h.state.config.select_file = "AMATEUR.SEL";
    h.state.run.select_count = 12;
    h.state.config.limits.min_mean_motion = "13";
    h.state.config.limits.max_mean_motion = "17";
    h.state.config.limits.min_inclination = "28";
    h.state.config.limits.max_inclination = "152";
    h.state.config.utc_offset = 5;
  }
  // Runs the editor with the keys given; Esc leaves at the end.
  void Edit(std::initializer_list<std::string> keys) {
    h.Keys(keys);
    h.Keys({keys::kEsc});
    TakeSetsRead(h.state.run, ConfigEditor(h.state.options, h.state.config, h.state.run, h.state.files,
                                           h.screen));  // as the file utilities menu takes it
  }
  std::string Value(std::size_t n, int row) const { return Trim(h.SeenText(n, row, 52, 29)); }
  ColorPair Highlight() const { return ColorPair{h.state.config.colors.main.bg, h.state.config.colors.main.fg & 7}; }
};

TEST(ConfigEditor, DrawsTheFormWithTheFirstValueHighlighted) {
  EditorRun run;
  run.Edit({});
  const Screen& seen = run.h.Seen(0);
  const std::string line = cp437::ToUtf8(std::string(78, '\xC4'));
  EXPECT_EQ(seen.Row(1), "┌" + line + "┐");
  // The widths add up to the 80 columns: 12 for the frame and title, 22 blanks, 8 for the clock
  // from column 35, 4 blanks, 33 for the notice with its padding, and the closing frame. A longer
  // notice takes its room from the padding.
  EXPECT_EQ(Trimmed(seen.Row(2)), "│ Quarvo 1.8" + Blanks(22) + "12:00:00" + Blanks(4) + kProductNotice +
                                      Blanks(33 - static_cast<int>(std::string(kProductNotice).size())) + "│");
  EXPECT_EQ(seen.Row(3), "└" + line + "┘");
  const std::vector<std::string> rows{
      "                        Enter Offset to UTC Time:   5",
      "                Enter Default Input Filename.ext:  ELEMENTS.TLE",
      "               Enter Default Output Filename.ext:  OUTPUT.TLE",
      "       Toggle Output File Type AMSAT/NASA 2-Line:  NASA 2-LINE",
      "   Toggle Forced Epoch Day as Filename EXTension:  YES",
      "                  Enter Default Log Filename.ext:  QUARVO.LOG",
      "               Enter Default Select Filename.ext:  AMATEUR.SEL",
      "                       Toggle Forced Select File:   NO",
      "               Enter Default Minimum Mean Motion:  13 Revs per Day",
      "               Enter Default Maximum Mean Motion:  17 Revs per Day",
      "               Enter Default Minimum Inclination:  28 Degrees",
      "               Enter Default Maximum Inclination:  152 Degrees",
      "                      Toggle Main Default Colors:  BRIGHT YELLOW+BLUE",
      "                              Toggle Menu Colors:  BRIGHT CYAN+CYAN",
      "                        Toggle BorderLine Colors:  BRIGHT RED+RED",
  };
  for (int row = 4; row <= 18; ++row) EXPECT_EQ(Trimmed(seen.Row(row)), rows[static_cast<std::size_t>(row - 4)]);
  // Column 53, not 52: a number keeps the first column of the field for its sign, so the 5 stands
  // one column further right than a file name does.
  EXPECT_EQ(ColorsAt(seen, 4, 53), run.Highlight());
  EXPECT_EQ(ColorsAt(seen, 5, 52), run.h.state.config.colors.main);
  EXPECT_EQ(ColorsAt(seen, 5, 10), run.h.state.config.colors.main);
  // Row 19 is where refusals and questions appear, so it has to be empty while the form merely
  // waits for a key.
  EXPECT_EQ(Trimmed(seen.Row(19)), "");
  const std::string arrows{'\x1B', '\x18', '\x19', '\x1A'};
  const std::string enter_sign{'\x11', '\xC4', '\xD9'};
  // The bytes above are control codes that code page 437 draws as glyphs: left, up, down and right
  // arrows, and a three-part Enter sign. BoxRow places each text at the column given with it.
  EXPECT_EQ(seen.Row(22), BoxRow({{6, "Cursor Keys Navigate"},
                                  {30, enter_sign},
                                  {35, "or (E)dit Parameter"},
                                  {57, "[ESC] Exits no Save    "}}));
  EXPECT_EQ(seen.Row(23),
            BoxRow({{3, arrows}, {9, "PgUp-PgDn-Home-End"}, {30, "(R)ead Config File"}, {56, "    (Q)uit no Save"}}));
  EXPECT_EQ(seen.Row(24), BoxRow({{7, "Saving Configuraton File Activates New Defaults"}, {60, "(S)ave Changes"}}));
  EXPECT_EQ(ColorsAt(seen, 22, 1), run.h.state.config.colors.border);
  EXPECT_EQ(ColorsAt(seen, 22, 6), run.h.state.config.colors.menu);
  EXPECT_EQ(ColorsAt(seen, 2, 35), run.h.state.config.colors.menu);  // the clock
  // Leaving clears the screen.
  EXPECT_EQ(Trimmed(run.h.Row(4)), "");
}

TEST(ConfigEditor, TheHighlightWrapsAndThePagingKeysDoNothing) {
  EditorRun run;
  run.Edit({keys::kUp, keys::kDown, "d", keys::kPgUp, keys::kPgDn, keys::kHome, keys::kEnd, "U",
            keys::Extended(keys::kScanF1)});
  EXPECT_EQ(ColorsAt(run.h.Seen(1), 18, 52), run.Highlight());  // Up on row 4: row 18
  EXPECT_EQ(ColorsAt(run.h.Seen(1), 4, 53), run.h.state.config.colors.main);
  EXPECT_EQ(ColorsAt(run.h.Seen(2), 4, 53), run.Highlight());  // Down on row 18: row 4
  EXPECT_EQ(ColorsAt(run.h.Seen(3), 5, 52), run.Highlight());  // "d" is Down too
  // Screens 4 to 7 follow PgUp, PgDn, Home and End in turn. The highlight was put on row 5
  // beforehand, so a jump to the first or the last row would be noticed.
  for (std::size_t n = 4; n <= 7; ++n) EXPECT_EQ(ColorsAt(run.h.Seen(n), 5, 52), run.Highlight()) << n;
  EXPECT_EQ(ColorsAt(run.h.Seen(8), 4, 53), run.Highlight());
  EXPECT_EQ(ColorsAt(run.h.Seen(9), 4, 53), run.Highlight());
}

TEST(ConfigEditor, FlippedRowsChangeAtOnceAndStayChangedWithoutASave) {
  EditorRun run;
  // Row 7 stepped three times (AMSAT, OMM CSV, OMM JSON), row 8, and row 11 with a select
  // file named.
  run.Edit({"D", "D", "D", keys::kEnter, keys::kEnter, keys::kEnter, "D", keys::kEnter, "D", "D", "D", keys::kEnter});
  EXPECT_EQ(run.Value(4, 7), "AMSAT FORMAT");
  EXPECT_EQ(ColorsAt(run.h.Seen(4), 7, 52), run.Highlight());  // the highlight stays on the row
  EXPECT_EQ(run.Value(5, 7), "OMM CSV");
  EXPECT_EQ(run.Value(6, 7), "OMM JSON");
  EXPECT_EQ(run.Value(7, 8), "YES");
  EXPECT_EQ(run.Value(8, 8), "NO");
  EXPECT_EQ(run.Value(12, 11), "YES");
  EXPECT_EQ(run.h.state.config.output_format, OutputFormat::kJson);
  EXPECT_EQ(run.h.state.config.epoch_day_extension, false);
  EXPECT_EQ(run.h.state.config.select_active, true);
  EXPECT_FALSE(testing::FileExists("QUARVO.CFG"));
}

TEST(ConfigEditor, RowElevenWantsASelectFileName) {
  EditorRun run;
  run.h.state.config.select_file = "";
  // Eight steps up from row 4 reach row 11, the first one wrapping to row 18. Enter is key 8, so
  // the message is on screen 9, and "x" dismisses it before screen 10.
  run.Edit({"U", "U", "U", "U", "U", "U", "U", "U", keys::kEnter, "x"});
  EXPECT_EQ(Trimmed(run.h.SeenText(9, 19, 1, 80)), Blanks(17) + " A Satellite Select File Must Be Designated First.");
  EXPECT_EQ(ColorsAt(run.h.Seen(9), 19, 20), run.Highlight());
  EXPECT_EQ(Trimmed(run.h.SeenRow(10, 19)), "");
  EXPECT_EQ(run.Value(10, 11), "NO");
  EXPECT_EQ(ColorsAt(run.h.Seen(10), 11, 53), run.Highlight());
  EXPECT_EQ(run.h.state.config.select_active, false);
}

TEST(ConfigEditor, ANewInputNameIsOnlyAWorkingCopyButResetsTheCountAtOnce) {
  EditorRun run;
  run.h.Keys({"D", keys::kEnter});
  run.h.TypeLine("new.tle");
  run.Edit({});
  // Keys 0 and 1 open the field, keys 2 to 8 type the name and key 9 is its Enter, so screen 10 is
  // the first with the finished name, now in capitals.
  EXPECT_EQ(run.Value(2, 5), "");  // the answer is typed over the old value, highlighted
  EXPECT_EQ(run.Value(3, 5), "n");
  EXPECT_EQ(ColorsAt(run.h.Seen(3), 5, 52), run.Highlight());
  EXPECT_EQ(run.Value(10, 5), "NEW.TLE");
  EXPECT_EQ(ColorsAt(run.h.Seen(10), 6, 52), run.Highlight());  // on to the next row
  EXPECT_EQ(run.h.state.config.input_file, "ELEMENTS.TLE");
  // The old input name is still in force because nothing was saved, but its count of 199 is
  // already gone. The select file's count must not be touched by this row.
  EXPECT_EQ(run.h.state.run.element_count, 0);
  EXPECT_EQ(run.h.state.run.select_count, 12);
}

TEST(ConfigEditor, AnEmptyNameOffersToEraseIt) {
  struct Case {
    int row;
    std::string key;
    std::string shown;
  };
  // Either case of "e" and Esc erase the name; another key leaves the old one standing. Rows 6 and
  // 10 are both tried because only the select file's name has a flag that depends on it.
  for (const Case& c : {Case{6, "e", ""}, Case{6, keys::kEsc, ""}, Case{6, "x", "OUTPUT.TLE"}, Case{10, "E", ""},
                        Case{10, "n", "AMATEUR.SEL"}}) {
    EditorRun run;
    // Starts switched on, so that both outcomes can be seen: erasing the select name must clear
    // it, while erasing the output name must not.
    run.h.state.config.select_active = true;
    for (int row = 4; row < c.row; ++row) run.h.Keys({"D"});
    run.h.Keys({keys::kEnter, keys::kEnter, c.key});
    run.Edit({});
    // For row 6, keys 0 and 1 move down, key 2 opens the field, key 3 is the empty answer and key
    // 4 answers the question, which gives 6 - 4 + 2 = 4.
    const std::size_t asked = static_cast<std::size_t>(c.row - 4 + 2);  // the key after the empty answer
    EXPECT_EQ(Trimmed(run.h.SeenText(asked, 19, 1, 80)), Blanks(21) + " Enter [ESC] or (E) to erase Filename.");
    EXPECT_EQ(ColorsAt(run.h.Seen(asked), 19, 22), run.Highlight());
    EXPECT_EQ(run.Value(asked + 1, c.row), c.shown) << c.row << " " << c.key;
    EXPECT_EQ(Trimmed(run.h.SeenRow(asked + 1, 19)), "");
    // Erasing the select name switches the select file off at once.
    EXPECT_EQ(run.h.state.config.select_active, c.row == 10 && c.shown.empty() ? false : true) << c.row << " " << c.key;
  }
}

TEST(ConfigEditor, TheOffsetMustBeANumberAndEmptyLimitsComeBack) {
  EditorRun run;
  run.h.Keys({keys::kEnter});
  run.h.TypeLine("abc");
  run.h.TypeLine("25");  // more than a day
  run.h.TypeLine("-5.5");
  // The accepted offset has already moved the highlight on to row 5, so seven steps down, not
  // eight, reach row 12.
  for (int row = 5; row < 12; ++row) run.h.Keys({"D"});
  run.h.Keys({keys::kEnter});
  run.h.TypeLine("11.25");
  run.h.Keys({"U", keys::kEnter, keys::kEnter});
  run.Edit({});
  EXPECT_EQ(Trimmed(run.h.SeenText(5, 19, 22, 30)), "?Redo from start");
  // The refusal appears on row 19 and must leave the form whole, including the row just below the
  // field being asked again.
  EXPECT_EQ(Trimmed(run.h.SeenRow(5, 5)), "                Enter Default Input Filename.ext:  ELEMENTS.TLE");
  EXPECT_EQ(Trimmed(run.h.SeenText(8, 19, 22, 30)), "?Redo from start");
  EXPECT_EQ(run.Value(8, 4), "");
  EXPECT_EQ(run.Value(13, 4), "-5.5");
  EXPECT_EQ(Trimmed(run.h.SeenRow(13, 19)), "");
  EXPECT_EQ(run.Value(28, 12), "11.25 Revs per Day");
  // The 11.25 typed before was never saved, so the empty answer brings back the 13 of the state
  // and not the last value shown.
  EXPECT_EQ(run.Value(30, 12), "13 Revs per Day");  // an empty answer: the value in force again
  EXPECT_EQ(run.h.state.config.utc_offset, 5.0f);
}

TEST(ConfigEditor, TheColourPickerShowsASampleAndWraps) {
  EditorRun run;
  for (int row = 4; row < 17; ++row) run.h.Keys({"D"});
  // Menu pair 11 on 3: Up twice (11 -> 13), Down 14 times (13 -> 15), Right 5 times (3 -> 0), Left.
  run.h.Keys({keys::kEnter, keys::kUp, "U"});
  // Up raises the foreground and Down lowers it, so 13 - 14 = -1 has to wrap to 15. Right raises
  // the background: 3 + 5 = 8 wraps to 0.
  for (int i = 0; i < 14; ++i) run.h.Keys({keys::kDown});
  for (int i = 0; i < 5; ++i) run.h.Keys({keys::kRight});
  run.h.Keys({keys::kLeft, keys::kEsc, keys::kEnter});
  run.Edit({});
  // Thirteen steps down and Enter are keys 0 to 13.
  const std::size_t picking = 14;  // the key read right after Enter
  const Screen& first = run.h.Seen(picking);
  EXPECT_EQ(Trimmed(first.Row(19)), "     Up/Dn Arrows change fore RT/LF change back - RETURN Key to continue");
  EXPECT_EQ(ColorsAt(first, 19, 10), run.h.state.config.colors.main);
  EXPECT_EQ(Trimmed(first.Row(20)), Blanks(23) + " MENU TEXT COLORS───── Borders─────");
  EXPECT_EQ(ColorsAt(first, 20, 26), run.h.state.config.colors.menu);
  EXPECT_EQ(ColorsAt(first, 20, 45), run.h.state.config.colors.border);
  EXPECT_EQ(run.Value(picking, 17), "BRIGHT CYAN+CYAN");
  // While the picker is open the value is drawn in the main colours, not highlighted; the
  // highlight comes back when Enter closes it.
  EXPECT_EQ(ColorsAt(first, 17, 52), run.h.state.config.colors.main);
  EXPECT_EQ(run.Value(picking + 1, 17), "BRIGHT RED+CYAN");
  EXPECT_EQ(ColorsAt(run.h.Seen(picking + 1), 20, 26), (ColorPair{12, 3}));  // the sample follows
  EXPECT_EQ(run.Value(picking + 2, 17), "BRIGHT MAGENTA+CYAN");
  EXPECT_EQ(run.Value(picking + 16, 17), "BRIGHT WHITE+CYAN");   // 13 down 14 times wraps to 15
  EXPECT_EQ(run.Value(picking + 21, 17), "BRIGHT WHITE+BLACK");  // 3 right 5 times wraps to 0
  EXPECT_EQ(run.Value(picking + 22, 17), "BRIGHT WHITE+WHITE");  // 0 left wraps to 7
  EXPECT_EQ(run.Value(picking + 23, 17), "BRIGHT WHITE+WHITE");  // Esc is ignored
  // Enter ends the picker: highlighted, the sample rows blank, the highlight on the row.
  const Screen& after = run.h.Seen(picking + 24);
  EXPECT_EQ(ColorsAt(after, 17, 52), run.Highlight());
  EXPECT_EQ(Trimmed(after.Row(19)), "");
  EXPECT_EQ(Trimmed(after.Row(20)), "");
  // Only a save puts the colours in force.
  EXPECT_EQ(run.h.state.config.colors.menu, (ColorPair{11, 3}));
}

TEST(ConfigEditor, ASaveWritesTheFileLogsItAndPutsTheValuesInForce) {
  EditorRun run;
  // Given a value that the save has to change, so the last check on it can tell that the choice
  // was taken up anew.
  run.h.state.run.format_choice = FormatChoice::kKept;  // /A was applied at the first reading
  run.h.Keys({"D", keys::kEnter});
  run.h.TypeLine("new.tle");
  // Accepting the name moved the highlight to row 6, so two steps reach row 8. A flip does not
  // move it, and the loop below goes on from row 8 to row 16.
  run.h.Keys({"D", "D", keys::kEnter});  // epoch-day extension off
  for (int row = 8; row < 16; ++row) run.h.Keys({"D"});
  run.h.Keys({keys::kEnter, keys::kUp, keys::kRight, keys::kEnter});  // main colours 15 on 2
  run.h.Keys({"s"});
  run.Edit({});
  // Numbers are written with a blank for the sign, while names and limits are plain text. The last
  // six lines are the main, menu and border colours, foreground before background.
  EXPECT_EQ(ReadLines("QUARVO.CFG"),
            (std::vector<std::string>{" 5", "NEW.TLE", "OUTPUT.TLE", " 0", " 0", "QUARVO.LOG", "AMATEUR.SEL", " 0",
                                      "13", "17", "28", "152", " 15", " 2", " 11", " 3", " 12", " 4"}));
  std::vector<std::string> log = ReadLines("QUARVO.LOG");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "    QUARVO.CFG configuration file modified.");
  EXPECT_EQ(log[1], "  " + std::string(76, '\xC4'));
  EXPECT_EQ(run.h.state.config.input_file, "NEW.TLE");
  EXPECT_EQ(run.h.state.config.colors.main, (ColorPair{15, 2}));
  EXPECT_EQ(run.h.state.config.colors.blink, 31);
  EXPECT_EQ(run.h.state.config.epoch_day_extension, false);
  EXPECT_NE(run.h.state.run.format_choice, FormatChoice::kKept);
  // The form is drawn again with the saved values, in the new colours.
  const Screen& redrawn = run.h.Seen(run.h.terminal.seen.size() - 1);
  // The last recorded screen is the one at which the closing Esc was read, after the save had
  // redrawn the form and before leaving cleared it.
  EXPECT_EQ(Trimmed(redrawn.Row(5)), "                Enter Default Input Filename.ext:  NEW.TLE");
  EXPECT_EQ(ColorsAt(redrawn, 5, 10), (ColorPair{15, 2}));
  // The highlight follows the new main colours: 15 on 2 turns into 2 on 7.
  EXPECT_EQ(ColorsAt(redrawn, 4, 53), (ColorPair{2, 7}));
}

// Row 7 stepped to an OMM form and saved: line 4 holds its number, which the reading after
// the save puts in force.
TEST(ConfigEditor, AnOmmOutputFormatIsSavedAsItsNumberAndReadBack) {
  EditorRun run;
  run.h.Keys({"D", "D", "D", keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter, "s"});  // AMSAT, CSV, JSON, XML
  run.Edit({});
  EXPECT_EQ(ReadLines("QUARVO.CFG")[3], " 3");
  EXPECT_EQ(run.h.state.config.output_format, OutputFormat::kXml);
  EXPECT_EQ(Trimmed(run.h.Seen(run.h.terminal.seen.size() - 1).Row(7)).substr(49), "  OMM XML");
}

TEST(ConfigEditor, ASaveUnderMonochromeKeepsTheColoursInUse) {
  EditorRun run;
  SetMonochrome(run.h.state.config);
  run.h.options.monochrome = true;
  for (int row = 4; row < 18; ++row) run.h.Keys({"D"});
  run.h.Keys({keys::kEnter, keys::kDown, keys::kEnter, "S"});
  run.Edit({});
  std::vector<std::string> lines = ReadLines("QUARVO.CFG");
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[16], " 6");
  EXPECT_EQ(lines[17], " 0");
  EXPECT_EQ(run.h.state.config.colors.border, (ColorPair{7, 0}));
}

TEST(ConfigEditor, AFailedSaveIsReportedAndKeepsTheOldFileAndTheForm) {
  EditorRun run;
  // A folder stands where the file would go: it cannot be replaced by the new file.
  std::filesystem::create_directory("QUARVO.CFG");
  // A folder with something in it cannot be removed like an empty one, and the content shows
  // afterwards whether the failed save touched it.
  WriteFile("QUARVO.CFG/KEEP", "kept");
  run.h.Keys({"D", keys::kEnter});
  run.h.TypeLine("new.tle");
  run.h.Keys({"S", "x"});
  run.Edit({});
  // Keys 0 and 1 open the field, keys 2 to 9 give the name, key 10 is "S" and key 11 dismisses the
  // message.
  const std::size_t failed = 11;  // the key read while the failure is shown
  EXPECT_EQ(run.h.SeenText(failed, 19, 18, 24), " QUARVO.CFG NOT SAVED - ");
  EXPECT_EQ(ColorsAt(run.h.Seen(failed), 19, 20), run.Highlight());
  EXPECT_EQ(Trimmed(run.h.SeenRow(failed + 1, 19)), "");
  EXPECT_EQ(run.Value(failed + 1, 5), "NEW.TLE");  // the form keeps the user's values
  EXPECT_TRUE(std::filesystem::is_directory("QUARVO.CFG"));
  EXPECT_EQ(testing::ReadFile("QUARVO.CFG/KEEP"), "kept");
  EXPECT_EQ(run.h.state.config.input_file, "ELEMENTS.TLE");
  std::vector<std::string> log = ReadLines("QUARVO.LOG");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].substr(0, 25), "    QUARVO.CFG NOT saved ");
  EXPECT_NE(log[0].find("the old configuration file is kept."), std::string::npos);
}

TEST(ConfigEditor, ReadsTheFileFirstWhenItHasNotBeenReadAndOnR) {
  EditorRun run;
  run.h.state.run.config_read = false;
  // No file: the reading finds empty lines, without a message or a flag.
  run.Edit({});
  EXPECT_TRUE(run.h.state.run.config_read);
  EXPECT_EQ(run.Value(0, 4), "0");
  EXPECT_EQ(run.Value(0, 8), "NO");
  EXPECT_EQ(run.Value(0, 12), "Revs per Day");
  // Missing colour lines come out as 7 on 0. Taken as 0 on 0 they would make the form unreadable.
  EXPECT_EQ(run.Value(0, 16), "WHITE+BLACK");
  EXPECT_EQ(run.h.state.config.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(run.h.state.run.errors.file_not_found, 0);
  // "R" reads the file again.
  std::vector<std::string> lines(18);
  // The first twelve lines of the file follow rows 4 to 15, so index 0 is row 4 and index 8 is row
  // 12. The other lines stay empty.
  lines[0] = " 2";
  lines[8] = "11";
  WriteFile("QUARVO.CFG", Crlf(lines));
  run.Edit({"r"});
  // Screen 0 belongs to the first run, so this one opens the second. It still shows 0 although the
  // file now says 2: once the file counts as read, opening the editor does not read it again, but
  // "r" does.
  EXPECT_EQ(run.Value(1, 4), "0");
  EXPECT_EQ(run.Value(2, 4), "2");
  EXPECT_EQ(run.Value(2, 12), "11 Revs per Day");
}

}  // namespace
}  // namespace quarvo
