// Checksum verification: the rule as it meets real lines, the report entries, the closing
// screens of menu item 6 and the log report.
#include "checksums/verify_checksums.h"

#include <gtest/gtest.h>

#include "core/element_set.h"
#include "support/checksum_fixture.h"

namespace quarvo::testing {
namespace {

// Checks how VerifyChecksums judges a line and what VerifyChecksumsAction then shows, logs and
// leaves in the program's state. Most tests write a small file into a temporary directory, run one
// of the two and compare the screen rows and the whole log. The action's result goes through
// TakeSetsRead, which brings the number of sets read into the run state. These four lines belong
// to two satellites and carry right check digits, so a single changed column decides whether a
// line passes.
const std::string kOscarLine1 = "1 07530U 74089B   18020.92882759 -.00000031  00000-0  83259-4 0  9990";  // digit 0
const std::string kUosatLine1 = "1 14781U 84021B   18020.70748358  .00000070  00000-0  14796-4 0  9997";  // digit 7
const std::string kUosatLine2 = "2 14781  97.6694  63.0532 0008022 197.3881 162.7059 14.82974769822584";
const std::string kOscarLine2 = "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916";

// Columns count from 1 as in the element format, so column 69 is index 68. The line must already
// reach that column, as nothing is added to it. It is taken by value, so the constants stay as
// they are.
std::string WithColumn(std::string line, int col, char c) {
  line[static_cast<std::size_t>(col - 1)] = c;
  return line;
}

TEST(VerifyChecksums, AppliesTheRuleToEachLine) {
  // Column 34 is blank in this line, so the sign adds to the sum without displacing a digit. The
  // digits and minus signs of the first 68 columns add up to 157, which gives check digit 7. With
  // "+" counting 0 that stays 7; counting 2 it becomes 159 and the digit 9. A "-" in the same
  // place gives 158 and 8.
  const std::string plus_at_34 = WithColumn(kUosatLine1, 34, '+');
  struct Case {
    const char* what;
    std::string line1;
    int plus_value;
    bool passes;
  } cases[] = {
      {"blank column 69, computed 0", WithColumn(kOscarLine1, 69, ' '), 0, true},
      {"blank column 69, computed 7", WithColumn(kUosatLine1, 69, ' '), 0, false},
      {"\"-\" in column 69 reads as 0", WithColumn(kOscarLine1, 69, '-'), 0, true},
      {"a \"-\" in column 34 adds 1", WithColumn(kUosatLine1, 34, '-'), 0, false},
      {"the same with its digit made right", WithCheckDigit(WithColumn(kUosatLine1, 34, '-')), 0, true},
      {"\"+\" adds 0 by default", plus_at_34, 0, true},
      {"\"+\" adds 2 with /Z", plus_at_34, 2, false},
      {"digit made for /Z, default", WithCheckDigit(plus_at_34, 2), 0, false},
      {"digit made for /Z, with /Z", WithCheckDigit(plus_at_34, 2), 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteFile("ONE.TLE",
              Crlf({"UOSAT 2 (UO-11)", c.line1, c.line1.substr(2, 5) == "07530" ? kOscarLine2 : kUosatLine2}));
    Harness h;
    h.state.config.input_file = "ONE.TLE";
    h.options.plus_value = c.plus_value;
    const ChecksumOutcome outcome =
        VerifyChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    EXPECT_EQ(outcome.failures, c.passes ? 0 : 1);
    // Guards the passing cases: a set left out by the format check would give zero failures too.
    EXPECT_EQ(outcome.sets_read, 1);
  }
}

TEST(VerifyChecksums, ListsBothLinesOfASetUnderLineOnesCatalogNumber) {
  TempDir dir;
  std::vector<std::string> lines = SampleLines(4);
  lines[4] = BreakDigit(lines[4]);
  lines[8] = BreakDigit(lines[8]);
  lines[7] = BreakDigit(lines[7]);
  // Line 2 of set 4 carries another catalog number: no set a reader takes, left out and
  // not listed.
  lines[11] = BreakDigit(WithCheckDigit("2 99999" + lines[11].substr(7)));
  WriteFile("ELEMENTS.TLE", Crlf(lines));
  Harness h;
  h.state.config.input_file = "ELEMENTS.TLE";
  const ChecksumOutcome outcome =
      VerifyChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

  // Four lines have wrong digits, but the one in set 4 goes with its set.
  EXPECT_EQ(outcome.failures, 3);
  EXPECT_EQ(h.Text(7, 4, 33), EntryText(lines, 2) + " Failed");
  EXPECT_EQ(h.Text(8, 4, 33), "20442:LUSAT (LO-19)        Failed");
  EXPECT_EQ(h.Text(9, 4, 33), "20442:LUSAT (LO-19)        Failed");
  EXPECT_EQ(h.TrimmedRow(10), "");
  // The sets left out are reported first, in a block with its own separator, and the validation
  // result follows. As the whole log is compared, set 4 cannot turn up among the failed entries.
  EXPECT_EQ(LogLines(h.state), (std::vector<std::string>{
                                   "    Left out of ELEMENTS.TLE:",
                                   "         Set # 4 (22825): line 2 column 3 holds \"99999\" where line 1's "
                                   "catalog number belongs",
                                   "    1 Entry Copied to FAILED.TXT",
                                   SeparatorLine(),
                                   "    ELEMENTS.TLE Failed CheckSum Validation",
                                   "    The following element(s) didn't pass muster.",
                                   "          14781:UOSAT 2 (UO-11)     ",
                                   "          20442:LUSAT (LO-19)       ",
                                   "          20442:LUSAT (LO-19)       ",
                                   SeparatorLine(),
                               }));
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(lines)) << "verification never changes the input";
}

TEST(VerifyChecksumsAction, CongratulatesWhenEverySetPasses) {
  TempDir dir;
  WriteFile("ELEMENTS.TLE", Crlf(SampleLines(5)));
  Harness h;
  UseDistinctColors(h.state);
  h.state.config.input_file = "ELEMENTS.TLE";
  // One key for the closing prompt; none remaining at the end shows that it was read.
  h.Keys({"x"});
  TakeSetsRead(h.state.run, VerifyChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                  h.state.table, h.screen));

  EXPECT_EQ(h.Text(8, 26, 29), "C O N G R A T U L A T I O N S");
  EXPECT_EQ(h.Text(10, 19, 43), "Your Element File Passed with Flying Colors");
  EXPECT_EQ(h.CellAt(8, 26).fg, 14);
  EXPECT_EQ(h.CellAt(8, 26).bg, 1);
  EXPECT_EQ(h.Text(24, 30, 20), "Any Key to Continue ");
  EXPECT_EQ(h.CellAt(24, 30).fg, 30);
  EXPECT_EQ(h.CellAt(24, 30).bg, 3);
  EXPECT_EQ(h.terminal.remaining(), 0u);
  EXPECT_EQ(LogLines(h.state),
            (std::vector<std::string>{"    ELEMENTS.TLE Passed CheckSum Validation", SeparatorLine()}));
  // Comes from the action's return value by way of TakeSetsRead. The table cannot supply it,
  // because it is empty again by then.
  EXPECT_EQ(h.state.run.element_count, 5);
  EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
  // The sets read for the check are dropped, while the room for them is kept for whatever loads
  // next.
  EXPECT_EQ(h.state.table.count(), 0);
}

TEST(VerifyChecksumsAction, PointsAtTheListAndResetsTheCounter) {
  TempDir dir;
  WriteFile("ELEMENTS.TLE", Crlf(SampleWithBrokenLines(4, 2)));
  Harness h;
  UseDistinctColors(h.state);
  h.state.config.input_file = "ELEMENTS.TLE";
  // The pointer to the list is wiped once a key is pressed, so it can only be seen in a picture
  // taken at the wait.
  ScreenAtWait terminal;
  Screen screen(terminal, h.clock);
  TakeSetsRead(h.state.run, VerifyChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                  h.state.table, screen));

  ASSERT_TRUE(terminal.waited());
  EXPECT_EQ(terminal.Text(18, 11, 59), "Listed -- Element Sets That didn't pass CheckSum Validation");
  EXPECT_EQ(terminal.CellAt(18, 11).fg, 15);
  // Row 8 serves both outcomes: the congratulation in one, the second entry of the list in the
  // other. The next check finds that entry there.
  EXPECT_EQ(terminal.Text(8, 1, 80).find("C O N G"), std::string::npos);
  EXPECT_EQ(terminal.Text(8, 4, 33), EntryText(SampleLines(2), 2) + " Failed");
  EXPECT_EQ(terminal.Text(24, 30, 20), "Any Key to Continue ");
  EXPECT_EQ(terminal.CellAt(2, 35).fg, 30) << "the clock ticks in the prompt's blinking colours";
  EXPECT_EQ(terminal.CellAt(2, 35).bg, 3);
  // Reads the live screen after the return, unlike the checks on terminal above.
  EXPECT_EQ(screen.Row(18).find("Listed"), std::string::npos) << "row 18 is blanked after the key";
  EXPECT_EQ(screen.Colors(), h.state.config.colors.main);
}

TEST(VerifyChecksumsAction, WithoutAFileSaysNoneIsLoaded) {
  TempDir dir;
  Harness h;
  UseDistinctColors(h.state);
  // The harness starts without an input name, so nothing has to be cleared first.
  ScreenAtWait terminal;
  Screen screen(terminal, h.clock);
  TakeSetsRead(h.state.run, VerifyChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                  h.state.table, screen));

  ASSERT_TRUE(terminal.waited());
  EXPECT_EQ(terminal.Text(18, 28, 25), "No Element File Loaded !!");
  EXPECT_EQ(terminal.CellAt(18, 28).fg, 30);
  EXPECT_EQ(terminal.CellAt(18, 28).bg, 3);
  EXPECT_FALSE(FileExists(h.state.config.log_file));
  EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
}

// Finding no failures is not the same as passing: with no complete set there was nothing to judge.
// The three cases use one file name and differ only in its content, and in the message that this
// brings.
TEST(VerifyChecksumsAction, AFileWithNothingToCheckIsReportedNotPassed) {
  struct Case {
    const char* what;
    std::optional<std::string> content;  // none: no such file
    std::string problem;
  } cases[] = {
      {"missing", std::nullopt, "MISSING.TLE: File not found"},
      {"empty", "", "MISSING.TLE holds no element sets"},
      {"two lines only", Crlf({SampleLines(1)[0], SampleLines(1)[1]}),
       "MISSING.TLE ends inside an element set: 2 lines not used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.content) WriteFile("MISSING.TLE", *c.content);
    Harness h;
    h.state.config.input_file = "MISSING.TLE";
    TakeSetsRead(h.state.run, VerifyChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                    h.state.table, h.screen));

    EXPECT_EQ(h.TrimmedRow(16), "  " + c.problem);
    EXPECT_EQ(h.TrimmedRow(8), "");
    EXPECT_EQ(h.TrimmedRow(10), "");
    std::vector<std::string> log = LogLines(h.state);
    // The lines of a set cut short are named, and kept in FAILED.TXT, before the problem.
    if (c.content && !c.content->empty()) {
      // The two lines are kept exactly as they were read, line ends included.
      EXPECT_EQ(ReadFile("FAILED.TXT"), *c.content);
      ASSERT_EQ(log.size(), 6u);
      EXPECT_EQ(log[1], "         2 lines of a last set cut short");
      // Drops the heading, the count of lines, the note on FAILED.TXT and the separator. Of six
      // lines two remain, the problem and its separator, so one comparison serves all three cases.
      // It also shows that no line about passing was logged.
      log.erase(log.begin(), log.begin() + 4);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"    " + c.problem, SeparatorLine()}));
    EXPECT_EQ(h.state.run.element_count, 0);
  }
}

TEST(VerifyChecksumsAction, AFileEndingInsideASetHasItsCompleteSetsChecked) {
  TempDir dir;
  std::vector<std::string> lines = SampleLines(4);
  // Eleven lines are three sets and two lines over, 3 * 3 + 2, so only sets 1 to 3 can be counted.
  lines.resize(11);  // set 4 lacks its line 2
  WriteFile("ELEMENTS.TLE", Crlf(lines));
  Harness h;
  h.state.config.input_file = "ELEMENTS.TLE";
  TakeSetsRead(h.state.run, VerifyChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                  h.state.table, h.screen));

  EXPECT_EQ(h.state.run.element_count, 3);
  EXPECT_EQ(h.TrimmedRow(16), "  ELEMENTS.TLE ends inside an element set: 2 lines not used");
  EXPECT_EQ(h.TrimmedRow(8), "") << "a file not read in full is not congratulated";
  // Screen and log part ways here: the log still records that the sets which were read passed, but
  // only after the lines left out and the problem, so that the result is read with its limits.
  EXPECT_EQ(LogLines(h.state), (std::vector<std::string>{
                                   "    Left out of ELEMENTS.TLE:",
                                   "         2 lines of a last set cut short",
                                   "    1 Entry Copied to FAILED.TXT",
                                   SeparatorLine(),
                                   "    ELEMENTS.TLE ends inside an element set: 2 lines not used",
                                   SeparatorLine(),
                                   "    ELEMENTS.TLE Passed CheckSum Validation",
                                   SeparatorLine(),
                               }));
}

}  // namespace
}  // namespace quarvo::testing
