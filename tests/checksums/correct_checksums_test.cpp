// Checksum correction: the corrected file byte for byte, the two output modes, the log
// report, the closing screens of menu item 7, and files that cannot be read or written.
#include "checksums/correct_checksums.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/element_set.h"
#include "support/checksum_fixture.h"
#include "support/damaged_sets.h"
#include "support/sgp4_reader.h"

namespace quarvo::testing {
namespace {

// Drives CorrectChecksums, and CorrectChecksumsAction around it, on small files in a temporary
// directory, then checks what is left on disk, on the screen and in the log. Prepare sets the mode
// that decides where the result goes: interactively to FIXCHECK.TLE with the input untouched,
// automated back into the input with the old content in a .BAK file. Expected files are built from
// the same sample lines as the damaged input, so a comparison covers the whole text and not just
// the check digits.
const std::string kInput = "ELEMENTS.TLE";

// The input name is spelled out here and not taken from kInput, so the two must be changed
// together. An automated run passes kInput as the output too, because it replaces its input.
std::string FixCheckLogHeading(const std::string& output) {
  return "    Input File: ELEMENTS.TLE" + Blanks(23) + "Output File: " + output;
}

// Must run before a test sets another input name or clears it, since it overwrites input_file. The
// mode is set through h.options while the calls are given h.state.options, so the automated tests
// depend on both being the same settings. Passing false leaves the harness default, which these
// tests take to be interactive.
Harness* Prepare(Harness& h, bool automated) {
  UseDistinctColors(h.state);
  h.state.config.input_file = kInput;
  if (automated) h.options.automated = true;
  return &h;
}

TEST(CorrectChecksums, WritesEverySetWithItsDigitsMadeRight) {
  TempDir dir;
  std::vector<std::string> in = SampleLines(4);
  in[1] = in[1].substr(0, 68);  // computed digit 0: stays blank, written to 69 columns
  in[4] = in[4].substr(0, 68);  // computed digit 7
  in[7] = BreakDigit(in[7]);    // both lines of set 3
  in[8] = BreakDigit(in[8]);
  in[9] += "      ";  // trailing blanks of a name are not written
  WriteFile(kInput, Crlf(in));
  Harness h;
  Prepare(h, false);
  const ChecksumOutcome outcome =
      CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

  std::vector<std::string> expected = SampleLines(4);
  expected[1] = expected[1].substr(0, 68) + " ";
  EXPECT_EQ(ReadFile("FIXCHECK.TLE"), Crlf(expected));
  EXPECT_EQ(ReadFile(kInput), Crlf(in)) << "interactively the input is never changed";
  EXPECT_EQ(outcome.failures, 3);
  EXPECT_EQ(outcome.sets_read, 4);
  EXPECT_EQ(h.TrimmedRow(7), "   " + EntryText(expected, 2) + " Corrected");
  EXPECT_EQ(h.TrimmedRow(8), "   " + EntryText(expected, 3) + " Corrected");
  EXPECT_EQ(h.TrimmedRow(9), "   " + EntryText(expected, 3) + " Corrected");
  // Set 3 is reported twice, once for each of its lines, just as on the screen. The log leaves out
  // the word "Corrected" but keeps the blanks that pad an entry to 26 characters.
  EXPECT_EQ(LogLines(h.state), (std::vector<std::string>{
                                   FixCheckLogHeading("FIXCHECK.TLE"),
                                   "    The Following Element Sets have had their CheckSums Corrected",
                                   HyphenLine(),
                                   "          14781:UOSAT 2 (UO-11)     ",
                                   "          20442:LUSAT (LO-19)       ",
                                   "          20442:LUSAT (LO-19)       ",
                                   SeparatorLine(),
                               }));
}

// A set that fails the format check gets no check digit: FIXCHECK.TLE holds the other sets,
// corrected, and FAILED.TXT the damaged one as it was read.
TEST(CorrectChecksums, ASetThatFailsTheFormatCheckIsLeftOutOfFixCheck) {
  TempDir dir;
  // One line is broken in each of the three sets, so set 2 has a wrong check digit besides its bad
  // character. Were it corrected or counted all the same, failures would be 3.
  std::vector<std::string> in = SampleWithBrokenLines(3, 3);
  in[5][9] = 'O';  // a letter O for a zero in the inclination of set 2
  WriteFile(kInput, Crlf(in));
  Harness h;
  Prepare(h, false);
  const ChecksumOutcome outcome =
      CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  std::vector<std::string> expected = SampleLines(3);
  // The end of the range is not included: indexes 3, 4 and 5 go, which are the name and both lines
  // of set 2.
  expected.erase(expected.begin() + 3, expected.begin() + 6);
  EXPECT_EQ(ReadFile("FIXCHECK.TLE"), Crlf(expected));
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({in[3], in[4], in[5]}));
  EXPECT_EQ(outcome.failures, 2);
  EXPECT_EQ(h.state.run.sets_left_out, 1);
}

TEST(CorrectChecksums, TheCorrectedCopyOfRealDamagedSetsIsReadByPythonSgp4) {
  // Wrong check digits and plus signs in the real sets: FIXCHECK.TLE holds every set with
  // its check digits right and its values as they were.
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  WriteFile(kInput, Crlf(DamagedSampleLines()));
  Harness h;
  Prepare(h, false);
  CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  // Acceptance alone would not be enough: a file whose values had been altered, with digits to
  // match, would still be read. The second check therefore compares the values with those of the
  // undamaged sample file.
  EXPECT_TRUE(Sgp4ReadsEverySet("FIXCHECK.TLE", 199));
  EXPECT_TRUE(Sgp4ReadsTheValuesOf("FIXCHECK.TLE", SampleElementsPath(), 199));
  EXPECT_EQ(ReadFile(kInput), Crlf(DamagedSampleLines()));
}

TEST(CorrectChecksums, AnAllBlankNameGivesAnEmptyFirstLine) {
  TempDir dir;
  std::vector<std::string> in = SampleLines(1);
  in[0] = Blanks(12);
  // A correction is needed for the test to have a file to look at: with nothing wrong, no
  // FIXCHECK.TLE would be left. The empty name line must still be written, because a set is read
  // as three lines.
  in[2] = BreakDigit(in[2]);
  WriteFile(kInput, Crlf(in));
  Harness h;
  Prepare(h, false);
  CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  EXPECT_EQ(ReadLines("FIXCHECK.TLE"), (std::vector<std::string>{"", SampleLines(1)[1], SampleLines(1)[2]}));
}

TEST(CorrectChecksums, NothingWrongLeavesNoCopyAndNoLog) {
  TempDir dir;
  WriteFile(kInput, Crlf(SampleLines(5)));
  // Planted so that the test can tell "not written" from "removed": a result file from an earlier
  // run must not pass for the result of this one.
  WriteFile("FIXCHECK.TLE", "an older copy\r\n");
  Harness h;
  Prepare(h, false);
  const ChecksumOutcome outcome =
      CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

  EXPECT_FALSE(FileExists("FIXCHECK.TLE"));
  EXPECT_FALSE(FileExists(h.state.config.log_file));
  EXPECT_EQ(outcome.failures, 0);
}

TEST(CorrectChecksums, AnOlderFixCheckFileGoesUnlessThisRunCorrectedSomething) {
  struct Case {
    const char* what;
    bool automated;
    // Kept apart from an empty file, which exists and is reported with another message.
    std::optional<std::vector<std::string>> input;  // none: no such file
    bool kept;
  } cases[] = {
      {"interactive, input cannot be read", false, std::nullopt, false},
      {"automated, nothing to correct", true, SampleLines(2), false},
      {"automated, input cannot be read", true, std::nullopt, false},
      {"automated, corrections made", true, SampleWithBrokenLines(2, 1), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.input) WriteFile(kInput, Crlf(*c.input));
    WriteFile("FIXCHECK.TLE", "an older copy\r\n");
    Harness h;
    Prepare(h, c.automated);
    CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    // Only the file's existence is compared. In the last case the corrections go into the input
    // itself, so the older copy is not this run's result, yet it stays. An interactive run with
    // corrections is not in the table, since it writes a new FIXCHECK.TLE.
    EXPECT_EQ(FileExists("FIXCHECK.TLE"), c.kept);
  }
}

TEST(CorrectChecksums, AnEmptyFileIsReportedAndNothingIsWritten) {
  for (bool automated : {false, true}) {
    SCOPED_TRACE(automated ? "automated" : "interactive");
    TempDir dir;
    WriteFile(kInput, "");
    Harness h;
    Prepare(h, automated);
    CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    EXPECT_EQ(ReadFile(kInput), "");
    // An automated run backs up and rewrites a file even when its sets are all right, but a file
    // without sets is an exception: neither mode makes a backup or a copy.
    EXPECT_FALSE(FileExists("ELEMENTS.BAK"));
    EXPECT_FALSE(FileExists("FIXCHECK.TLE"));
    EXPECT_EQ(h.TrimmedRow(16), "  ELEMENTS.TLE holds no element sets");
    EXPECT_EQ(LogLines(h.state), (std::vector<std::string>{"    ELEMENTS.TLE holds no element sets", SeparatorLine()}));
  }
}

TEST(CorrectChecksums, AFixCheckFileBeingCheckedIsNotDeleted) {
  TempDir dir;
  WriteFile("FIXCHECK.TLE", Crlf(SampleLines(3)));
  Harness h;
  Prepare(h, false);
  // Set after Prepare, which would put kInput back. The name differs from the file's only in case,
  // so telling the input from an older copy must not depend on an exact match. The sets have
  // nothing wrong, which is just when an older FIXCHECK.TLE is removed; here that would delete the
  // user's own input.
  h.state.config.input_file = "fixcheck.tle";
  CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  EXPECT_EQ(ReadFile("FIXCHECK.TLE"), Crlf(SampleLines(3)));
}

TEST(CorrectChecksums, AnAutomatedRunReplacesTheInputAndKeepsTheBackup) {
  TempDir dir;
  std::vector<std::string> in = SampleWithBrokenLines(3, 1);
  WriteFile(kInput, Crlf(in));
  WriteFile("ELEMENTS.BAK", "an older backup\r\n");
  Harness h;
  Prepare(h, true);
  CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

  EXPECT_EQ(ReadFile(kInput), Crlf(SampleLines(3)));
  // The older backup gives way to the file as it was before this run, wrong digit included, so
  // only one generation is kept.
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), Crlf(in));
  EXPECT_FALSE(FileExists("FIXCHECK.TLE"));
  EXPECT_EQ(h.TrimmedRow(7), "") << "an automated run shows no list";
  EXPECT_EQ(LogLines(h.state), (std::vector<std::string>{
                                   FixCheckLogHeading(kInput),
                                   "    The Following Element Sets have had their CheckSums Corrected",
                                   HyphenLine(),
                                   "          07530:OSCAR 7 (AO-7)      ",
                                   SeparatorLine(),
                               }));
}

TEST(CorrectChecksums, AnAutomatedRunRewritesACleanFileToo) {
  TempDir dir;
  std::vector<std::string> in = SampleLines(2);
  WriteFile(kInput, Crlf(in));
  Harness h;
  Prepare(h, true);
  CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

  EXPECT_EQ(ReadFile(kInput), Crlf(in));
  // The input reads the same whether or not it was rewritten, so the backup is the evidence that
  // the replacement took place. The log stays absent because there is no correction to report.
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), Crlf(in));
  EXPECT_FALSE(FileExists(h.state.config.log_file));
}

TEST(CorrectChecksums, TheBackupStaysBesideAnInputInAnotherDirectory) {
  struct Case {
    std::string input, backup;
  } cases[] = {
      {"V1.2/ELEMENTS.TLE", "V1.2/ELEMENTS.BAK"},
      {"./DATA/ELEMENTS.NEW.TLE", "DATA/ELEMENTS.BAK"},
      {"ELEMENTS", "ELEMENTS.BAK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    TempDir dir;
    std::vector<std::string> in = SampleWithBrokenLines(2, 2);
    WriteFile(c.input, Crlf(in));
    Harness h;
    Prepare(h, true);
    h.state.config.input_file = c.input;
    CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

    EXPECT_EQ(ReadFile(c.input), Crlf(SampleLines(2)));
    EXPECT_EQ(ReadFile(c.backup), Crlf(in));
    EXPECT_FALSE(FileExists("V1.BAK"));
    EXPECT_FALSE(FileExists(".BAK"));
  }
}

TEST(CorrectChecksums, AFileEndingInsideASet) {
  std::vector<std::string> in = SampleWithBrokenLines(3, 1);
  in.resize(8);  // set 3 has only its name and line 1
  const std::string problem = "ELEMENTS.TLE ends inside an element set: 2 lines not used";
  {
    SCOPED_TRACE("automated: the complete sets replace the input, the cut one goes to FAILED.TXT");
    TempDir dir;
    WriteFile(kInput, Crlf(in));
    Harness h;
    Prepare(h, true);
    CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    EXPECT_EQ(ReadFile(kInput), Crlf(SampleLines(2)));
    EXPECT_EQ(ReadFile("ELEMENTS.BAK"), Crlf(in));
    EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({in[6], in[7]}));
    // Lines of an incomplete set are counted on their own, apart from sets_left_out. They do not
    // make the job a failure either, as job_failure stays empty.
    EXPECT_EQ(h.state.run.lines_left_out, 2);
    EXPECT_EQ(h.state.run.job_failure, "");
    EXPECT_EQ(h.TrimmedRow(16), "  " + problem);
  }
  {
    SCOPED_TRACE("interactive: FIXCHECK.TLE holds the complete sets");
    TempDir dir;
    WriteFile(kInput, Crlf(in));
    Harness h;
    Prepare(h, false);
    const ChecksumOutcome outcome =
        CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    std::vector<std::string> expected = SampleLines(2);
    EXPECT_EQ(ReadFile("FIXCHECK.TLE"), Crlf(expected));
    EXPECT_EQ(outcome.sets_read, 2);
    EXPECT_EQ(h.TrimmedRow(16), "  " + problem);
    std::vector<std::string> log = LogLines(h.state);
    // Three reports follow one another, each closed by a separator: what was left out (0 to 3),
    // the problem (4 and 5) and the corrections (6 to 10), with one entry for the one broken line.
    // The size is asserted first because the indexes below would otherwise run past the end of a
    // shorter log.
    ASSERT_EQ(log.size(), 11u);
    EXPECT_EQ(log[0], "    Left out of ELEMENTS.TLE:");
    EXPECT_EQ(log[4], "    " + problem);
    EXPECT_EQ(log[6], FixCheckLogHeading("FIXCHECK.TLE"));
  }
}

TEST(CorrectChecksums, AFailedWriteLeavesTheInputUntouched) {
  std::vector<std::string> in = SampleWithBrokenLines(30, 3);
  {
    SCOPED_TRACE("automated replacement");
    TempDir dir;
    WriteFile(kInput, Crlf(in));
    WriteFile("ELEMENTS.BAK", "an older backup\r\n");
    Harness h;
    Prepare(h, true);
    {
      // Thirty sets have 60 element lines of 71 bytes with their line ends, 4260 bytes even
      // without the names, so writing must stop partway at 2048. The inner block destroys the
      // limit before the checks begin.
      FileSizeLimit limit(2048);
      CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    }
    EXPECT_EQ(ReadFile(kInput), Crlf(in));
    EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "an older backup\r\n");
    // The three are the input, the older backup and the log. A half-written replacement would make
    // a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 3)
        << "no temporary file is left behind";
    std::vector<std::string> log = LogLines(h.state);
    ASSERT_EQ(log.size(), 2u) << "no correction report for a file that was not written";
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The reason in the parentheses is left open and only shown if the check fails.
    EXPECT_EQ(log[0].rfind("    FAILED to WRITE ELEMENTS.TLE (", 0), 0u) << log[0];
    EXPECT_TRUE(log[0].ends_with(") -- file left unchanged")) << log[0];
    EXPECT_EQ(log[1], SeparatorLine());
    // Screen and log carry the same message with different indents: the log's four blanks are cut
    // off and the screen's two put in front.
    EXPECT_EQ(h.TrimmedRow(16), "  " + log[0].substr(4));
  }
  {
    SCOPED_TRACE("interactive copy");
    TempDir dir;
    WriteFile(kInput, Crlf(in));
    Harness h;
    Prepare(h, false);
    {
      FileSizeLimit limit(2048);
      CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    }
    // The copy that was cut off at the limit is removed, so a partial file cannot be taken for a
    // corrected one.
    EXPECT_FALSE(FileExists("FIXCHECK.TLE"));
    std::vector<std::string> log = LogLines(h.state);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("    FAILED to WRITE FIXCHECK.TLE (", 0), 0u) << log[0];
    // Ends at the parenthesis: the remark that the file was left unchanged belongs to a
    // replacement, and here the input was not going to be written.
    EXPECT_TRUE(log[0].ends_with(")")) << log[0];
  }
}

TEST(CorrectChecksumsAction, ClosingScreens) {
  {
    SCOPED_TRACE("nothing to correct");
    TempDir dir;
    WriteFile(kInput, Crlf(SampleLines(3)));
    Harness h;
    Prepare(h, false);
    // Keeps the screen as it stood when a key was awaited, because the action goes on to change it
    // afterwards. It needs a Screen of its own, so h.screen takes no part in this block. Checks on
    // terminal concern that moment, and checks on screen the state after the action has returned.
    ScreenAtWait terminal;
    Screen screen(terminal, h.clock);
    TakeSetsRead(h.state.run, CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                     h.state.table, screen));
    ASSERT_TRUE(terminal.waited());
    EXPECT_EQ(terminal.Text(10, 18, 49), "All Elements in File Passed No Corrections Made!!");
    EXPECT_EQ(terminal.CellAt(10, 18).fg, 14);
    EXPECT_EQ(terminal.Text(24, 30, 20), "Any Key to Continue ");
    EXPECT_EQ(terminal.CellAt(24, 30).fg, 12) << "not blinking";
    EXPECT_EQ(terminal.CellAt(24, 30).bg, 3);
    EXPECT_EQ(terminal.CellAt(24, 2).fg, 12);
    EXPECT_EQ(terminal.CellAt(2, 35).fg, 15) << "the clock ticks in the menu colours";
    EXPECT_EQ(terminal.CellAt(2, 35).bg, 3);
    EXPECT_EQ(screen.Colors(), h.state.config.colors.main);
    // The action works with the program's own table, so it has to hand it back at full capacity
    // for the next menu item.
    EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
  }
  {
    SCOPED_TRACE("corrections listed");
    TempDir dir;
    WriteFile(kInput, Crlf(SampleWithBrokenLines(3, 2)));
    Harness h;
    Prepare(h, false);
    ScreenAtWait terminal;
    Screen screen(terminal, h.clock);
    TakeSetsRead(h.state.run, CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                     h.state.table, screen));
    ASSERT_TRUE(terminal.waited());
    EXPECT_EQ(terminal.Text(18, 11, 58), "     Listed -- Element Sets Requiring CheckSum Corrections");
    EXPECT_EQ(terminal.CellAt(18, 11).bg, 3);
    EXPECT_EQ(terminal.CellAt(24, 30).fg, 30);
    EXPECT_EQ(terminal.CellAt(24, 2).fg, 15);
    // Here the prompt blinks and the clock shares its colours, while after a clean result both
    // stay steady. The two closing screens set different colours before they wait.
    EXPECT_EQ(terminal.CellAt(2, 35).fg, 30) << "the clock ticks in the prompt's blinking colours";
  }
  {
    SCOPED_TRACE("no file loaded");
    TempDir dir;
    Harness h;
    Prepare(h, false);
    // Has to follow Prepare, which has just filled in a name. An empty name means that no file is
    // loaded, which is told on the screen only and leaves no log.
    h.state.config.input_file.clear();
    ScreenAtWait terminal;
    Screen screen(terminal, h.clock);
    TakeSetsRead(h.state.run, CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                     h.state.table, screen));
    ASSERT_TRUE(terminal.waited());
    EXPECT_EQ(terminal.Text(18, 28, 25), "No Element File Loaded !!");
    EXPECT_EQ(terminal.CellAt(18, 28).fg, 30);
    EXPECT_FALSE(FileExists(h.state.config.log_file));
  }
  {
    SCOPED_TRACE("a file that cannot be read is not passed");
    TempDir dir;
    Harness h;
    Prepare(h, false);
    TakeSetsRead(h.state.run, CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                     h.state.table, h.screen));
    EXPECT_EQ(h.TrimmedRow(16), "  ELEMENTS.TLE: File not found");
    // Row 10 is where the message that all elements passed would stand. Zero failures alone must
    // not bring it up, since no set was read.
    EXPECT_EQ(h.TrimmedRow(10), "");
    EXPECT_FALSE(FileExists("FIXCHECK.TLE"));
  }
  {
    SCOPED_TRACE("automated without a file: said so, no key");
    TempDir dir;
    Harness h;
    Prepare(h, true);
    h.state.config.input_file.clear();
    h.Keys({"x"});
    TakeSetsRead(h.state.run, CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                     h.state.table, h.screen));
    EXPECT_EQ(h.Text(18, 28, 25), "No Element File Loaded !!");
    // The queued key is still there, so nothing waited for it. An unattended run would otherwise
    // hang at a prompt that nobody answers.
    EXPECT_EQ(h.terminal.remaining(), 1u);
    EXPECT_EQ(h.screen.Colors(), h.state.config.colors.main);
  }
  {
    SCOPED_TRACE("automated: no closing screen, no key");
    TempDir dir;
    WriteFile(kInput, Crlf(SampleWithBrokenLines(3, 2)));
    Harness h;
    Prepare(h, true);
    h.Keys({"x"});
    TakeSetsRead(h.state.run, CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files,
                                                     h.state.table, h.screen));
    EXPECT_EQ(h.terminal.remaining(), 1u);
    // Row 24 holds the key prompt in an interactive run. Two lines were corrected here, so the
    // blank row comes from the mode and not from a lack of anything to report.
    EXPECT_EQ(h.TrimmedRow(24), "");
    EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
  }
}

}  // namespace
}  // namespace quarvo::testing
