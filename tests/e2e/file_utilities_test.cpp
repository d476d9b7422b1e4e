// The file utilities menu (main-menu item 5) and the tools it reaches, used as a user uses
// them on the demo files, and the help pages of the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/real_terminal.h"
#include "support/sgp4_reader.h"

namespace quarvo::e2e {
namespace {

// Adds the steps in and out of the file utilities menu to the shared terminal fixture. The helpers
// wait for the text of the screen they lead to, so the next key goes to a menu that is already
// drawn.
class RealTerminalFileUtilities : public RealTerminal {
 protected:
  // From the start to the file utilities menu.
  void OpenFileUtilities() {
    StartAtMainMenu();
    tmux.Press("5");
    BackAtFileUtilities();
  }
  // Waits for the title and then for the prompt, and returns the screen seen at the second wait.
  // Tests read the status rows at the bottom from that screen, so the prompt must already be
  // there.
  ShownScreen BackAtFileUtilities() {
    tmux.WaitForAt(4, 31, "File Utilities Menu");
    return tmux.WaitForAt(18, 23, "Select the Item you wish to change ");
  }
  // Needs the file utilities menu on the screen: the first "0" only leads back to the main menu,
  // and the program is left from there.
  void QuitFromFileUtilities() {
    tmux.Press("0");
    BackAtMainMenu();
    QuitFromMainMenu();
  }
};

// The names of the element sets of a file, from its lines (three to a set).
std::vector<std::string> NamesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < lines.size(); i += 3) names.push_back(lines[i]);
  return names;
}

TEST_F(RealTerminalFileUtilities, LoadAnotherInputFileThroughAMask) {
  const auto demo = testing::ReadLines("ELEMENTS.TLE");
  // Thirty lines at three to a set make ten sets, which is the (10) that the status row and the
  // statistics show further on.
  testing::WriteFile("FEW.TLE", testing::Crlf(std::vector<std::string>(demo.begin(), demo.begin() + 30)));
  OpenFileUtilities();
  tmux.Press("1");
  ShownScreen shown = tmux.WaitForAt(18, 3, "Enter the filename.ext for your data file? ");
  EXPECT_TRUE(shown.Contains("QUARVO.CFG"));  // every file at first
  tmux.TypeLine("*.tle");
  // FEW.TLE was in the folder before the mask was typed, so its presence alone would not prove
  // that the list was drawn again. The configuration file must also be gone, which only the masked
  // list gives.
  shown = tmux.WaitUntil([](const ShownScreen& s) { return s.Contains("FEW.TLE") && !s.Contains("QUARVO.CFG"); },
                         "only the .TLE files listed");
  EXPECT_EQ(shown.Text(6, 1, 12), "ELEMENTS.TLE");
  EXPECT_TRUE(shown.Contains("Bytes free"));
  tmux.TypeLine("few.tle");
  shown = BackAtFileUtilities();
  EXPECT_EQ(shown.Text(22, 27, 12), "FEW.TLE (10)");
  tmux.Press("0");
  shown = BackAtMainMenu();
  EXPECT_EQ(shown.Text(22, 27, 12), "FEW.TLE (10)");
  // The statistics read the sets themselves, so this shows that the main menu works on the ten
  // sets of the new file and not merely under its name.
  tmux.Press("1");
  shown = tmux.WaitFor("Hit any Key to Continue");
  EXPECT_EQ(shown.Text(4, 3, 48), "Element File: FEW.TLE       Number of Sets:   10");
  tmux.Press("Space");
  BackAtMainMenu();
  QuitFromMainMenu();
}

TEST_F(RealTerminalFileUtilities, AnInputFileThatIsNotThereIsReported) {
  OpenFileUtilities();
  tmux.Press("1");
  tmux.WaitForAt(18, 3, "Enter the filename.ext for your data file? ");
  tmux.TypeLine("nosuch.tle");
  tmux.WaitForAt(18, 3, "File DID NOT load LOAD Check filename");
  tmux.Press("Space");
  ShownScreen shown = tmux.WaitForAt(24, 30, "NO FILE BY THAT NAME");
  EXPECT_TRUE(shown.At(24, 30).blink);
  // A failed load still replaces the input file's name, in capitals and with a count of 0. The
  // attempt must not leave an empty file of that name in the folder either.
  EXPECT_EQ(shown.Text(22, 27, 14), "NOSUCH.TLE (0)");
  EXPECT_FALSE(testing::FileExists("NOSUCH.TLE"));
  QuitFromFileUtilities();
}

TEST_F(RealTerminalFileUtilities, ChooseTheSelectFileTheOutputAndTheLogThenWriteWithThem) {
  testing::WriteFile("ISS.SEL", "25544:ISS (ZARYA)\r\n");
  const auto demo = testing::ReadLines("ELEMENTS.TLE");
  // The iterator stands on the name line, and the two data lines follow it. The check below must
  // stop the test if the name is absent, because iss + 3 would then run past the end.
  const auto iss = std::find(demo.begin(), demo.end(), "ISS (ZARYA)");
  ASSERT_NE(iss, demo.end());
  OpenFileUtilities();
  tmux.Press("2");
  ShownScreen shown = tmux.WaitForAt(18, 3, "Enter filename.ext of Select Element file? ");
  EXPECT_EQ(shown.Text(6, 1, 11), "AMATEUR.SEL");
  EXPECT_TRUE(shown.Contains("ISS.SEL"));
  tmux.TypeLine("iss.sel");
  shown = tmux.WaitForAt(23, 27, "ISS.SEL (1)");
  EXPECT_EQ(shown.Text(20, 75, 3), "ON ");  // a select file loaded is switched on
  tmux.Press("4");
  tmux.WaitForAt(18, 3, "Enter the filename.ext for your output file? ");
  // No extension is typed. The program supplies it when it writes, from the epoch: 18020.89808844
  // is day 020 of 2018, so the file is read back as ISS.020.
  tmux.TypeLine("iss");
  tmux.WaitForAt(22, 64, "ISS ");
  tmux.Press("3");
  tmux.WaitForAt(18, 3, "Enter the filename.ext for your data file? ");
  // The log is changed before anything is written, so the count of written sets must appear in
  // MINE.LOG and must be absent from the log in use until now.
  tmux.TypeLine("mine.log");
  tmux.WaitForAt(23, 64, "MINE.LOG");
  tmux.Press("0");
  BackAtMainMenu();
  tmux.Press("2");
  tmux.WaitFor("FINISHED");
  tmux.Press("Space");
  BackAtMainMenu();
  EXPECT_EQ(testing::ReadLines("ISS.020"), std::vector<std::string>(iss, iss + 3));  // its epoch day
  const std::string mine = testing::ReadFile("MINE.LOG");
  EXPECT_TRUE(Has(mine, "           Elements Written to Output File: 1 \r\n")) << mine;
  EXPECT_FALSE(Has(Log(), "Elements Written to Output File"));
  QuitFromMainMenu();
}

TEST_F(RealTerminalFileUtilities, ToolsThatNeedSetsSayThatNoInputFileIsActive) {
  // Without the configuration file no input file is named.
  tmux.Start("/X");
  tmux.WaitForAt(4, 35, "MAIN MENU");
  tmux.Press("5");
  BackAtFileUtilities();
  // Each item has to turn back at the same message and return to the menu after Enter, so the next
  // one starts from the same place.
  for (const char* item : {"5", "6", "7"}) {
    SCOPED_TRACE(item);
    tmux.Press(item);
    ShownScreen shown = tmux.WaitForAt(18, 16, "NO INPUT FILE ACTIVE - First Load Input Data File");
    // Only the first part of the message blinks. "NO INPUT FILE ACTIVE" fills columns 16 to 35,
    // and column 40 lies in the word "First", which must stand still.
    EXPECT_TRUE(shown.At(18, 16).blink);
    EXPECT_FALSE(shown.At(18, 40).blink);
    EXPECT_EQ(shown.Text(24, 29, 22), "HIT RETURN to CONTINUE");
    tmux.Press("Enter");
    BackAtFileUtilities();
  }
  tmux.Press("Escape");
  BackAtMainMenu();
  QuitFromMainMenu();
}

TEST_F(RealTerminalFileUtilities, ConvertAnAmsatFile) {
  // Two satellites as labelled lines, each block closed by an empty line. The blocks carry no
  // international designator and no drag term other than the decay rate, which decides what the
  // converted lines can hold.
  testing::WriteFile("KEPS.AMS", testing::Crlf({"Satellite: OSCAR 7 (AO-7)",
                                                "Catalog Number: 07530",
                                                "Epoch Time:      18020.92882759",
                                                "Element Set:     999",
                                                "Inclination:      101.6660 deg",
                                                "RA of Node:       350.5859 deg",
                                                "Eccentricity:    0.0011799",
                                                "Arg of Perigee:   260.7489 deg",
                                                "Mean Anomaly:     115.8236 deg",
                                                "Mean Motion:   12.53630761 rev/day",
                                                "Decay rate:     -.00000031 rev/day^2",
                                                "Epoch Orbit:    97591",
                                                "",
                                                "Satellite: ISS (ZARYA)",
                                                "Catalog Number: 25544",
                                                "Epoch Time:      18020.89808844",
                                                "Element Set:     999",
                                                "Inclination:       51.6424 deg",
                                                "RA of Node:        32.9776 deg",
                                                "Eccentricity:    0.0003646",
                                                "Arg of Perigee:    28.7227 deg",
                                                "Mean Anomaly:      39.5332 deg",
                                                "Mean Motion:   15.54190080 rev/day",
                                                "Decay rate:      .00002078 rev/day^2",
                                                "Epoch Orbit:     9561",
                                                ""}));
  OpenFileUtilities();
  tmux.Press("9");
  tmux.WaitFor("Enter the name of the Input file to process? ");
  tmux.TypeLine("keps.ams");
  ShownScreen shown = tmux.WaitFor("ANY KEY TO CONTINUE");
  EXPECT_TRUE(shown.Contains("ELEMENTS PROCESSED:  2"));
  // The sets are shown as they are converted, so the last one, the ISS, is what remains on the
  // screen at the end.
  EXPECT_EQ(shown.Text(4, 5, 11), "ISS (ZARYA)");
  tmux.Press("Space");
  BackAtFileUtilities();
  const auto written = testing::ReadLines("OUTPUT.TLE");
  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(written[0], "OSCAR 7 (AO-7)");
  // The designator columns stay blank and the terms that the input lacks are written as zeros. The
  // last digit is the check digit: the digits before it add up to 108 and the three minus signs
  // count 1 each, 111 in all, which leaves 1.
  EXPECT_EQ(written[1], "1 07530U          18020.92882759 -.00000031  00000-0  00000-0 0  9991");
  EXPECT_EQ(written[2], "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916");
  EXPECT_EQ(written[3], "ISS (ZARYA)");
  // The orbit number has five columns, so 9561 gets a blank before it, while 97591 in the other
  // set runs straight on from the mean motion. The final 4 is the check digit, from a digit sum of
  // 204.
  EXPECT_EQ(written[5], "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614");
  EXPECT_TRUE(Has(Log(), "     2  Sats Converted from AMSAT format to 2-Line Format.\r\n"));
  // An independent reader confirms the file where one is installed. Without it the comparisons
  // above still decide the test.
  if (testing::Sgp4Available()) {
    EXPECT_TRUE(testing::Sgp4ReadsEverySet("OUTPUT.TLE", 2));
  }
  QuitFromFileUtilities();
}

TEST_F(RealTerminalFileUtilities, FindEditMarkAndWriteASet) {
  OpenFileUtilities();
  tmux.Press("6");
  ShownScreen shown = tmux.WaitForAt(4, 5, "Satellite Element Selector/Editor");
  EXPECT_EQ(shown.Text(6, 7, 17), "07530:OSCAR 7 (AO");
  tmux.Press("F");
  tmux.WaitFor("Enter the Satellite Name/Cat # to search for");
  tmux.TypeLine("iss");
  tmux.WaitFor("Satellite FOUND !!");
  tmux.Press("Space");
  tmux.WaitForAt(4, 50, "Element Set #:   9");
  tmux.Press("Enter");
  shown = tmux.WaitFor("Derived Values");
  EXPECT_EQ(shown.Text(4, 5, 11), "ISS (ZARYA)");
  tmux.Press("E");
  tmux.WaitFor("Use the Up/Down Arrow Keys");
  // Four steps down from the first field reach the inclination. The arrow is waited for before
  // Enter, since Enter edits whichever field the arrow is on.
  tmux.Press({"Down", "Down", "Down", "Down"});
  tmux.WaitForAt(12, 42, "<--");  // the inclination
  tmux.Press("Enter");
  tmux.WaitFor("Enter New Inclination");
  tmux.TypeLine("51.65");
  // The typed 51.65 must already stand in the data line with four decimals, 51.6500, before the
  // set is saved.
  tmux.WaitForAt(6, 5, "2 25544  51.6500");
  tmux.Press("S");  // save the edited set
  shown = tmux.WaitFor("Derived Values");
  EXPECT_EQ(shown.Text(12, 21, 8), " 51.6500");
  tmux.Press("Escape");
  tmux.WaitForAt(4, 5, "Satellite Element Selector/Editor");
  tmux.Press("T");
  // The arrow is still on the ISS after the return to the list, so T marks the edited set and W
  // has exactly one set to write.
  tmux.WaitForAt(14, 3, "--> 25544:ISS (ZARYA)");
  tmux.Press("W");
  tmux.WaitFor("Enter (Y) to Save");
  tmux.TypeLine("Y");
  // The question must be gone before Q is sent, or the key could arrive while the answer is still
  // being taken.
  tmux.WaitForGone("Enter (Y) to Save");
  tmux.Press("Q");
  BackAtFileUtilities();
  // Only the marked set, as edited (the drag terms as they were), with its check digits made right.
  EXPECT_EQ(testing::ReadLines("OUTPUT.TLE"),
            (std::vector<std::string>{
                "ISS (ZARYA)",
                testing::WithCheckDigit("1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  999"),
                testing::WithCheckDigit("2 25544  51.6500  32.9776 0003646  28.7227  39.5332 15.54190080 9561")}));
  EXPECT_TRUE(Has(Log(), "    OUTPUT.TLE Created with  1  Element Sets\r\n"));
  QuitFromFileUtilities();
}

TEST_F(RealTerminalFileUtilities, SortByNameAndSave) {
  const auto demo = testing::ReadLines("ELEMENTS.TLE");
  OpenFileUtilities();
  tmux.Press("6");
  tmux.WaitForAt(4, 5, "Satellite Element Selector/Editor");
  tmux.Press("S");
  tmux.WaitFor("TOP of FILE");
  tmux.Press("N");
  // Digits come before letters in character order, so a name that begins with a year leads the
  // list.
  tmux.WaitForAt(4, 6, "2015-049G");  // the names' first in order
  tmux.Press("S");
  tmux.WaitFor("Enter Filename for Sorted Elements (SORTED.TLE):");
  tmux.Press("Enter");  // the name offered
  ShownScreen shown = tmux.WaitForAt(4, 5, "Satellite Element Selector/Editor");
  EXPECT_EQ(shown.Text(6, 7, 17), "40905:2015-049G  ");
  tmux.Press("Q");
  shown = BackAtFileUtilities();
  // Saving also makes the sorted file the active input, with all 199 sets.
  EXPECT_EQ(shown.Text(22, 27, 16), "SORTED.TLE (199)");
  const auto sorted = testing::ReadLines("SORTED.TLE");
  ASSERT_EQ(sorted.size(), demo.size());
  const auto names = NamesOf(sorted);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Sorting the lines of both files takes their order out of the comparison, so a line that was
  // lost, doubled or altered would still show.
  auto sorted_lines = sorted, demo_lines = demo;  // the same sets, only in another order
  std::sort(sorted_lines.begin(), sorted_lines.end());
  std::sort(demo_lines.begin(), demo_lines.end());
  EXPECT_EQ(sorted_lines, demo_lines);
  // The sorted sets go to a file of their own, and the input must stay as it was.
  EXPECT_EQ(testing::ReadLines("ELEMENTS.TLE"), demo);
  EXPECT_TRUE(Has(Log(), "SORTED.TLE output file sorted by Satellite Name"));
  QuitFromFileUtilities();
}

TEST_F(RealTerminalFileUtilities, RemoveDuplicatesKeepingTheNewestSet) {
  const std::string demo = testing::ReadFile("ELEMENTS.TLE");
  auto lines = testing::ReadLines("ELEMENTS.TLE");
  const auto iss = std::find(lines.begin(), lines.end(), "ISS (ZARYA)");
  ASSERT_NE(iss, lines.end());
  // A copy is needed here because the lines go back into the same vector, and inserting there may
  // invalidate the iterators into it.
  std::vector<std::string> older(iss, iss + 3);  // a day older
  // The epoch fills columns 19 to 32, which is offset 18 and 14 characters. Changing day 020 to
  // 019 alters the digit sum, so the check digit has to be worked out again.
  older[1] = testing::WithCheckDigit(older[1].replace(18, 14, "18019.89808844"));
  // The older set goes to the end of the file. Keeping the newest one then gives back the demo
  // file byte for byte, while keeping the last one met would not.
  lines.insert(lines.end(), older.begin(), older.end());
  testing::WriteFile("ELEMENTS.TLE", testing::Crlf(lines));

  StartAtMainMenu();
  // The 199 sets of the demo file and the added one make 200, so the duplicate was loaded and is
  // there to be found.
  EXPECT_EQ(tmux.Capture().Text(22, 27, 18), "ELEMENTS.TLE (200)");
  tmux.Press("5");
  BackAtFileUtilities();
  tmux.Press("7");
  ShownScreen shown = tmux.WaitForAt(6, 31, "Duplicate Elements");
  shown = tmux.WaitForAt(24, 30, "Any Key to Continue");
  EXPECT_EQ(shown.Text(7, 4, 17), "25544:ISS (ZARYA)");
  tmux.Press("Space");
  BackAtFileUtilities();
  EXPECT_EQ(testing::ReadFile("NODUPS.TLE"), demo);
  EXPECT_TRUE(Has(Log(), "    The Following Satellites were duplicated in the file input file\r\n"));
  EXPECT_TRUE(Has(Log(), "           25544:ISS (ZARYA)"));
  QuitFromFileUtilities();
}

TEST_F(RealTerminalFileUtilities, CreateASelectFileByPickingSets) {
  OpenFileUtilities();
  tmux.Press("5");
  tmux.WaitFor("Enter filename to CREATE new Select file? ");
  tmux.TypeLine("my.sel");
  tmux.WaitFor("Satellite Select File Creation Menu");
  tmux.WaitForAt(8, 6, "OSCAR 7 (AO-7)");
  // A takes the set on the screen and moves on, and N moves on without taking it. Each wait for
  // the next name keeps a key from acting on the wrong set.
  tmux.Press("A");  // adds it and shows the next
  tmux.WaitForAt(8, 6, "UOSAT 2 (UO-11)");
  tmux.Press("N");
  tmux.WaitForAt(8, 6, "LUSAT (LO-19)");
  tmux.Press("N");
  tmux.WaitForAt(8, 6, "EYESAT-1 (AO-27)");
  tmux.Press("A");
  tmux.WaitForAt(8, 6, "ITAMSAT (IO-26)");
  tmux.Press("S");
  ShownScreen shown = BackAtFileUtilities();
  // The new select file is loaded at once, and its count of 2 matches the two sets taken with A.
  // The file keeps them in the order of picking.
  EXPECT_EQ(shown.Text(23, 27, 10), "MY.SEL (2)");
  EXPECT_EQ(testing::ReadFile("MY.SEL"), "07530:OSCAR 7 (AO-7)\r\n22825:EYESAT-1 (AO-27)\r\n");
  QuitFromFileUtilities();
}

TEST_F(RealTerminalFileUtilities, ChangeAndSaveAColourInTheConfigurationEditor) {
  OpenFileUtilities();
  tmux.Press("8");
  ShownScreen shown = tmux.WaitFor("Toggle BorderLine Colors:");
  EXPECT_EQ(shown.Text(18, 52, 17), "BRIGHT CYAN+BLUE ");
  tmux.Press("Up");  // from the first line round to the last, the border colours
  tmux.Press("Enter");
  tmux.WaitFor("Up/Dn Arrows change fore RT/LF change back - RETURN Key to continue");
  // One step down changes the foreground from bright cyan to bright green and leaves the
  // background blue, so only one of the two saved numbers changes.
  tmux.Press("Down");
  tmux.WaitFor("BRIGHT GREEN+BLUE");
  tmux.Press("Enter");
  // While this line is shown the keys belong to the colour choice, so S may be sent only after it
  // has gone.
  tmux.WaitForGone("Up/Dn Arrows change fore");
  tmux.Press("S");
  // The condition ignores the screen and looks in the log, because the configuration file may be
  // read back only once the save is recorded.
  tmux.WaitUntil([&](const ShownScreen&) { return Has(Log(), "    QUARVO.CFG configuration file modified.\r\n"); },
                 "the save to be logged");
  const auto config = testing::ReadLines("QUARVO.CFG");
  // The two border colours are the last of the 18 lines, foreground before background, hence the
  // indices 16 and 17.
  ASSERT_EQ(config.size(), 18u);
  EXPECT_EQ(config[16], " 10");  // border foreground
  EXPECT_EQ(config[17], " 1");
  tmux.Press("Escape");
  shown = BackAtFileUtilities();
  EXPECT_EQ(shown.At(1, 1).fg, 10);  // the frame now bright green on blue
  // The configuration file numbers blue as 1, but a terminal numbers it as 4. Bright green is 10
  // in both, so the foreground needs no such change.
  EXPECT_EQ(shown.At(1, 1).bg, 4);
  EXPECT_EQ(shown.At(2, 3).fg, 11);  // the menu colours as they were
  QuitFromFileUtilities();
}

TEST_F(RealTerminalFileUtilities, ViewPageAndSearchAFile) {
  tmux.KeepErrorOutputOnTerminal();  // where the shell's prompt goes
  OpenFileUtilities();
  tmux.Press("V");
  tmux.WaitFor("Enter the filename.ext to view? ");
  tmux.TypeLine("elements.tle");
  ShownScreen shown = tmux.WaitFor("TOP of FILE");
  EXPECT_EQ(shown.Text(1, 23, 12), "ELEMENTS.TLE");
  EXPECT_EQ(shown.Text(2, 1, 14), "OSCAR 7 (AO-7)");
  // The 199 sets at three lines each give 597 lines.
  EXPECT_EQ(shown.Text(25, 1, 56), "Top of Screen Line #:   1     Bottom of File Line #: 597");
  tmux.Press("PgDn");
  tmux.WaitForAt(25, 1, "Top of Screen Line #:  24");
  tmux.Press("F");
  tmux.WaitFor("Enter Search String:");
  tmux.TypeLine("zarya");  // found whatever its case
  shown = tmux.WaitForAt(25, 1, "Top of Screen Line #:  25");
  EXPECT_EQ(shown.Text(2, 1, 11), "ISS (ZARYA)");
  tmux.Press("End");
  tmux.WaitFor("BOTTOM of FILE");

  // "(" hands the terminal to the shell, whose prompt comes below the line; EXIT comes back
  // to the same page.
  tmux.Press("(");
  tmux.WaitForAt(1, 1, "Type Exit to return to Quarvo");
  // Any text in row 2 means that the shell has printed its prompt and can take a command.
  shown = tmux.WaitUntil([](const ShownScreen& s) { return s.Row(2) != std::string(80, ' '); }, "the prompt");
  // The message fills columns 1 to 29, so the other 51 columns of the row must have been cleared
  // of the viewer's heading.
  EXPECT_EQ(shown.Text(1, 30, 51), std::string(51, ' '));
  tmux.TypeLine("EXIT");
  shown = tmux.WaitFor("BOTTOM of FILE");
  EXPECT_EQ(shown.Text(1, 23, 12), "ELEMENTS.TLE");
  tmux.Press("Escape");
  BackAtFileUtilities();
  QuitFromFileUtilities();
}

// Opens help item `key` from the list of help pages and pages through it with Space until
// the list is back; returns the text of every page seen.
std::string ReadHelpItem(TmuxSession& tmux, const char* key) {
  const std::string list_row = "1. Help for Show Statistics of Input File";
  // The list is captured before the key is sent, so there is a screen to compare with when waiting
  // for the first page.
  ShownScreen shown = tmux.Capture();
  tmux.Press(key);
  shown = tmux.WaitForChange(shown);
  std::string pages;
  // The limit of eight pages keeps an item that never returns to the list from holding up the test
  // for good.
  for (int page = 0; page < 8; ++page) {
    for (int row = 6; row <= 16; ++row) pages += shown.Row(row) + "\n";
    tmux.Press("Space");
    shown = tmux.WaitForChange(shown);
    // The first row of the list marks the return. The text of the page was added before Space was
    // pressed, so the list itself does not get into the result.
    if (shown.Text(6, 15, 41) == list_row) return pages;
  }
  // This failure does not stop the test, so the caller still gets the pages and can show them.
  ADD_FAILURE() << "help item " << key << " did not come back to the list";
  return pages;
}

TEST_F(RealTerminalFileUtilities, HelpPagesFromTheMainMenu) {
  StartAtMainMenu();
  tmux.Press("?");
  ShownScreen shown = tmux.WaitForAt(4, 30, "General Help System");
  EXPECT_EQ(shown.Text(13, 15, 32), "9. Help for COMMAND Line Options");
  const std::pair<const char*, const char*> items[] = {
      {"1", "Selecting this option will cause the program to analyze your"},
      {"2", "Selecting this option will cause your element file to be analyzed."},
      {"3", "Selecting this option will cause Quarvo to run a check on"},
      {"4", "This option takes you to a sub menu where you may toggle"},
      {"5", "Choosing this option will take you to a sub menu that allows you"},
      {"6", "Each line of a Nasa 2-Line Element set has a built in error"},
      {"7", "W A R N I N G     !!     W A R N I N G"},
      {"0", "Quiting the program is easy. Just enter a zero."},
      {"9", "  /Z sets checksum value of '+' to '2' otherwise it is '0'."},
  };
  // Each round starts from the list that the one before came back to, so the items need no return
  // to the main menu between them.
  for (const auto& [key, part] : items) {
    SCOPED_TRACE(key);
    const std::string pages = ReadHelpItem(tmux, key);
    EXPECT_TRUE(Has(pages, part)) << pages;
  }
  EXPECT_TRUE(
      Has(ReadHelpItem(tmux, "9"), "  /I followed without a space by a filename designates the input data file."));
  tmux.Press("Escape");
  BackAtMainMenu();
  QuitFromMainMenu();
}

}  // namespace
}  // namespace quarvo::e2e
