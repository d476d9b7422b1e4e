// Every main-menu item used as a user uses it on the demo files, in xterm-256color.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/real_terminal.h"

namespace quarvo::e2e {
namespace {

using RealTerminalMainMenu = RealTerminal;

// The files of the folder, by name.
std::vector<std::string> FolderFiles() {
  // The order of a directory iterator is unspecified, so the names are sorted before tests compare
  // them with a fixed list.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The number of lines of the log that hold `part`.
int LogLinesWith(const std::string& log, const std::string& part) {
  int count = 0;
  // Counts the places where the part begins, which equals the number of lines as long as the part
  // appears no more than once in a line.
  for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++count;
  return count;
}

TEST_F(RealTerminalMainMenu, AFirstStartWithoutFilesSaysSoAndComesToTheMainMenu) {
  // The files must be gone before the program starts, because it looks for them as it comes up.
  for (const char* name : {"ELEMENTS.TLE", "AMATEUR.SEL", "QUARVO.CFG"}) std::filesystem::remove(name);
  tmux.Start();
  ShownScreen shown = tmux.WaitFor("MISSING CONFIGURATION FILE");
  EXPECT_TRUE(shown.Contains("Any Key to Continue"));
  tmux.Press("Space");
  shown = BackAtMainMenu();
  // With no configuration file the input and select files have empty names and a count of 0, while
  // the output file still has a default name.
  EXPECT_EQ(shown.Text(22, 10, 21), "Input Data File:  (0)");
  EXPECT_EQ(shown.Text(23, 4, 27), "Satellite Select File:  (0)");
  EXPECT_EQ(shown.Text(22, 46, 28), "Output Data File: OUTPUT.TLE");
  tmux.Press("6");
  shown = tmux.WaitForAt(18, 28, "No Element File Loaded !!");
  EXPECT_TRUE(shown.At(18, 28).blink);
  tmux.Press("Space");
  BackAtMainMenu();
  QuitFromMainMenu();
  // Neither the start nor the refused check may create anything but the log, not even a default
  // configuration file.
  EXPECT_EQ(FolderFiles(), std::vector<std::string>{"QUARVO.LOG"});
}

TEST_F(RealTerminalMainMenu, StatisticsShowTheDemoFileAndGoToTheLog) {
  StartAtMainMenu();
  tmux.Press("1");
  ShownScreen shown = tmux.WaitFor("Hit any Key to Continue");
  EXPECT_EQ(shown.Text(4, 3, 73), "Element File: ELEMENTS.TLE  Number of Sets:  199   Epoch year/day: 18/ 21");
  EXPECT_EQ(shown.Text(7, 4, 36), "Element Sets  with  MM  <=  1.5:  20");
  EXPECT_EQ(shown.Text(13, 42, 32), "El Sets  with Inc  > 75 deg: 100");
  tmux.Press("Space");
  BackAtMainMenu();
  const std::string log = Log();
  EXPECT_TRUE(Has(log, "    ELEMENTS.TLE Read into Array for Statistical Analysis\r\n"));
  EXPECT_TRUE(Has(log, "   Input File: ELEMENTS.TLE   Output File: none    NASA 2-Line Format\r\n"));
  EXPECT_TRUE(Has(log, "          Number of Elements in Input File: 199 \r\n"));
  // Statistics only read the input, so the log is the one file added to the folder.
  EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"AMATEUR.SEL", "ELEMENTS.TLE", "QUARVO.CFG", "QUARVO.LOG"}));
  QuitFromMainMenu();
}

TEST_F(RealTerminalMainMenu, WriteNewFileWritesEverySetOrTheSelectFilesOnes) {
  StartAtMainMenu();
  tmux.Press("2");
  ShownScreen shown = tmux.WaitFor("FINISHED");
  EXPECT_EQ(shown.Text(24, 10, 8), "FINISHED");
  tmux.Press("Space");
  BackAtMainMenu();
  // Named after the epoch day of the newest set, 18/021.
  EXPECT_EQ(testing::ReadFile("OUTPUT.021"), testing::ReadFile("ELEMENTS.TLE"));
  EXPECT_TRUE(Has(Log(), "           Elements Written to Output File: 199 \r\n"));

  // With the select file on, only its satellites that the file holds, in its order.
  tmux.Press("S");
  tmux.WaitForAt(20, 75, "ON ");
  tmux.Press("2");
  tmux.WaitFor("FINISHED");
  tmux.Press("Space");
  BackAtMainMenu();
  // The second run uses the same file name and must replace the 199 sets, not add to them. Six
  // sets of three lines leave 18 lines.
  const auto lines = testing::ReadLines("OUTPUT.021");
  ASSERT_EQ(lines.size(), 18u);
  std::vector<std::string> catalog_numbers;
  // The second line of each set begins with "1 ", and the five columns after it hold the catalog
  // number.
  for (std::size_t i = 1; i < lines.size(); i += 3) catalog_numbers.push_back(lines[i].substr(2, 5));
  EXPECT_EQ(catalog_numbers, (std::vector<std::string>{"07530", "14781", "22825", "24278", "25544", "27607"}));
  EXPECT_TRUE(Has(Log(), "           Elements Written to Output File: 6 \r\n"));
  EXPECT_TRUE(Has(Log(), "99999"));  // the select entry the file does not hold
  QuitFromMainMenu();
}

TEST_F(RealTerminalMainMenu, AgeAnalysisCountsTheSetsAndWWritesEachAgeToTheLog) {
  StartAtMainMenu();
  tmux.Press("3");
  ShownScreen shown = tmux.WaitFor("To Write the age of all Satellites to the LogFile Press (W)");
  EXPECT_EQ(shown.Text(2, 3, 10), "Quarvo 1.8");
  EXPECT_EQ(shown.Text(4, 4, 26), "Element File: ELEMENTS.TLE");
  EXPECT_TRUE(shown.Contains("Element Sets Older Than 90 Days Old: 199"));  // sets of January 2018
  // The small letter must work although the screen names a capital W, and the key also leads back
  // to the main menu.
  tmux.Press("w");
  BackAtMainMenu();
  const std::string log = Log();
  EXPECT_EQ(LogLinesWith(log, " days old\r\n"), 199);
  EXPECT_TRUE(Has(log, "         25544:ISS (ZARYA) "));
  QuitFromMainMenu();
}

TEST_F(RealTerminalMainMenu, SelectionCriteriaTakeATypedLimitAfterRedoFromStartAndLogIt) {
  StartAtMainMenu();
  tmux.Press("4");
  ShownScreen shown = tmux.WaitForAt(4, 28, "Selection Criteria Menu");
  EXPECT_EQ(shown.Text(7, 22, 35), "1. Toggle MM / INC Filtering ON/OFF");
  EXPECT_EQ(shown.Text(15, 22, 20), "0. Accept New Values");
  EXPECT_EQ(shown.Text(24, 4, 17), "Min Mean Mot: 13 ");
  tmux.Press("3");
  tmux.WaitForAt(18, 12, " Enter the minimum Mean Motion:? ");
  // The cursor shows where the answer goes, and follows the typing.
  EXPECT_EQ(tmux.PaneFormat("#{cursor_flag} #{cursor_y} #{cursor_x}"), "1 17 44");
  tmux.Type("13");
  tmux.WaitForAt(18, 45, "13");
  EXPECT_EQ(tmux.PaneFormat("#{cursor_flag} #{cursor_y} #{cursor_x}"), "1 17 46");
  // Both typed digits are erased first, so the next answer starts from an empty field.
  tmux.Press({"BSpace", "BSpace"});
  tmux.WaitForAt(18, 45, "  ");
  tmux.TypeLine("13.25,4");  // two fields: asked again
  tmux.WaitFor("?Redo from start");
  tmux.TypeLine("13.25");
  shown = tmux.WaitForAt(18, 31, "Select a Menu Item");
  EXPECT_EQ(tmux.PaneFormat("#{cursor_flag}"), "0");  // no answer is typed now
  // The status row has three columns for the limit, so 13.25 appears there as "13.". The log entry
  // checked below holds the full value.
  EXPECT_EQ(shown.Text(24, 4, 18), "Min Mean Mot: 13. ");
  EXPECT_EQ(shown.Text(20, 1, 1), "│");  // the frame the repetition wrote over is whole again
  tmux.Press("1");
  tmux.WaitForAt(20, 52, "ON ");
  tmux.Press("0");
  shown = BackAtMainMenu();
  EXPECT_EQ(shown.Text(20, 52, 3), "ON ");
  const std::string log = Log();
  EXPECT_TRUE(Has(log, "                   MEAN MOTION AND INCLINATION PARAMETERS\r\n"));
  EXPECT_TRUE(Has(log, "           Minimum Mean Motion: 13.25\r\n"));
  EXPECT_TRUE(Has(log, "           Maximum Inclination: 152\r\n"));

  // Esc leaves with the original defaults in place of the accepted limits.
  tmux.Press("4");
  // The cut-off value shows that the accepted limit was still in force when the menu was opened
  // again, so the 13 seen after Esc really comes from the reset.
  tmux.WaitForAt(24, 18, "13.");
  tmux.Press("Escape");
  BackAtMainMenu();
  tmux.Press("4");
  tmux.WaitForAt(24, 4, "Min Mean Mot: 13 ");
  tmux.Press("8");
  BackAtMainMenu();
  QuitFromMainMenu();
}

TEST_F(RealTerminalMainMenu, VerifyAndCorrectOnAFileThatPasses) {
  StartAtMainMenu();
  tmux.Press("6");
  ShownScreen shown = tmux.WaitFor("C O N G R A T U L A T I O N S");
  EXPECT_EQ(shown.Text(8, 26, 29), "C O N G R A T U L A T I O N S");
  EXPECT_EQ(shown.Text(10, 19, 43), "Your Element File Passed with Flying Colors");
  EXPECT_EQ(shown.Text(24, 30, 19), "Any Key to Continue");
  EXPECT_TRUE(shown.At(24, 30).blink);
  tmux.Press("Space");
  BackAtMainMenu();
  EXPECT_TRUE(Has(Log(), "    ELEMENTS.TLE Passed CheckSum Validation\r\n"));

  tmux.Press("7");
  shown = tmux.WaitFor("All Elements in File Passed No Corrections Made!!");
  EXPECT_EQ(shown.Text(10, 18, 49), "All Elements in File Passed No Corrections Made!!");
  tmux.Press("Space");
  BackAtMainMenu();
  // With nothing to correct, no corrected copy may be written.
  EXPECT_FALSE(testing::FileExists("FIXCHECK.TLE"));
  QuitFromMainMenu();
}

TEST_F(RealTerminalMainMenu, VerifyListsAWrongCheckDigitAndCorrectWritesFixcheck) {
  const std::string good = testing::ReadFile("ELEMENTS.TLE");
  std::string bad = good;
  const std::size_t iss = bad.find("1 25544U");
  ASSERT_NE(iss, std::string::npos);
  // The check digit is column 69, offset 68 in the line. Choosing 3 when it is 2, and 2 otherwise,
  // makes it wrong whatever it was.
  bad[iss + 68] = bad[iss + 68] == '2' ? '3' : '2';
  testing::WriteFile("ELEMENTS.TLE", bad);

  StartAtMainMenu();
  tmux.Press("6");
  ShownScreen shown = tmux.WaitFor("Listed -- Element Sets That didn't pass CheckSum Validation");
  EXPECT_EQ(shown.Text(7, 4, 33), "25544:ISS (ZARYA)          Failed");
  tmux.Press("Space");
  BackAtMainMenu();
  EXPECT_TRUE(Has(Log(), "    ELEMENTS.TLE Failed CheckSum Validation\r\n"));
  EXPECT_TRUE(Has(Log(), "\r\n          25544:ISS (ZARYA)"));

  tmux.Press("7");
  shown = tmux.WaitFor("Listed -- Element Sets Requiring CheckSum Corrections");
  EXPECT_EQ(shown.Text(7, 4, 36), "25544:ISS (ZARYA)          Corrected");
  tmux.Press("Space");
  BackAtMainMenu();
  // The corrected file holds every set and not just the repaired one, so it must equal the demo
  // file from before the digit was changed.
  EXPECT_EQ(testing::ReadFile("FIXCHECK.TLE"), good);
  EXPECT_EQ(testing::ReadFile("ELEMENTS.TLE"), bad);  // the input itself is left as it was
  EXPECT_TRUE(Has(Log(), "    The Following Element Sets have had their CheckSums Corrected\r\n"));
  QuitFromMainMenu();
}

TEST_F(RealTerminalMainMenu, ShellToTheCommandInterpreterAndExitBack) {
  for (const char* shell : {"/bin/sh", "/bin/bash"}) {
    SCOPED_TRACE(shell);
    if (!std::filesystem::exists(shell)) continue;
    // A file left by the first shell would satisfy the wait below before the second shell had run
    // its command.
    std::filesystem::remove("SHELL.TXT");
    // Each shell gets a session of its own, since the program has to be started afresh with
    // another SHELL.
    TmuxSession session;
    session.KeepErrorOutputOnTerminal();  // where the shell's prompt goes
    session.Start("", {}, {std::string("SHELL=") + shell});
    session.WaitForAt(4, 35, "MAIN MENU");
    session.Press("9");
    ShownScreen shown = session.WaitFor("Type EXIT to return to Quarvo");
    EXPECT_EQ(shown.Text(1, 1, 29), "Type EXIT to return to Quarvo");
    EXPECT_EQ(shown.At(1, 6).fg, 0);  // EXIT in black on white
    EXPECT_EQ(shown.At(1, 6).bg, 7);
    session.TypeLine("echo typed in the shell >SHELL.TXT");
    session.WaitUntil([](const ShownScreen&) { return testing::FileExists("SHELL.TXT"); }, "the command to run");
    session.Press("C-c");      // meant for the shell, not for the program waiting behind it
    session.TypeLine("EXIT");  // as the screen says
    session.WaitForAt(4, 35, "MAIN MENU");
    shown = session.WaitForAt(18, 21, "Select a Menu Item or press ? for Help");
    EXPECT_EQ(shown.Text(22, 27, 18), "ELEMENTS.TLE (199)");  // everything as it was
    // The redirection creates the file before echo fills it, so the content is compared only here,
    // after the shell has ended.
    EXPECT_EQ(testing::ReadFile("SHELL.TXT"), "typed in the shell\n");
    session.Press("0");
    EXPECT_EQ(session.WaitForExit(), 0);
  }
}

TEST_F(RealTerminalMainMenu, ZeroAndEscQuitWithTheLogClosed) {
  for (const char* key : {"0", "Escape"}) {
    SCOPED_TRACE(key);
    // Quitting ends the program, so each of the two keys needs a new session.
    TmuxSession session;
    session.Start();
    session.WaitForAt(4, 35, "MAIN MENU");
    session.Press(key);
    EXPECT_EQ(session.WaitForExit(), 0);
    EXPECT_TRUE(Has(session.History(), "Thank you for using Quarvo!")) << session.History();
    EXPECT_EQ(session.ErrorOutput(), "");
    EXPECT_TRUE(session.TerminalSettingsRestored());
    const std::string log = Log();
    // The closing line is 19 characters and the line end 2, so the last 21 characters show that
    // nothing was logged after it.
    EXPECT_EQ(log.substr(log.size() - 21), "    end of Log File\r\n");
  }
}

}  // namespace
}  // namespace quarvo::e2e
