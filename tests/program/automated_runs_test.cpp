// The unattended runs of the command line, end to end on the in-memory screen.
#include "program/automated_runs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/amsat_writer.h"
#include "feature_table.h"
#include "program/startup.h"
#include "services/log_file.h"
#include "support/damaged_sets.h"
#include "support/harness.h"
#include "support/program_run.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FileExists;
using testing::LogHas;
using testing::ReadFile;
using testing::ReadLines;
using testing::SampleLines;
using testing::TempDir;
using testing::WriteFile;

// Exit status and failure reason of one run. A run that did its job gives status 0; a refused or
// unfinished one gives 1.
struct Outcome {
  int status = 0;
  std::string message;
};

// Runs the program inside the test process with the real features. RunProgram fills the message by
// reference, and the last screen stays in the harness for the test to read. Input, output and log
// go by relative names, so each test sets up its TempDir before calling this.
Outcome Start(testing::Harness& h, std::string_view tail) {
  Outcome run;
  run.status = RunProgram(h.screen, MakeFeatures(), tail, run.message);
  return run;
}

// The first three real sets: all from day 020 of 2018, the latest 18020.92882759.
const std::vector<std::string> kThreeSets = SampleLines(3);

// With no /O and no /F the extension comes from the latest epoch: 18020.92882759 is day 020, hence
// OUTPUT.020. No select file is given, so all three sets are written in input order.
TEST(AutomatedRun, WritesTheSelectiveOutputNamedByTheLatestEpochDayAndQuits) {
  TempDir dir;
  WriteFile("abc.tle", Crlf(kThreeSets));
  testing::Harness h;
  Outcome run = Start(h, "/P /Iabc.tle");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadLines("OUTPUT.020"), kThreeSets);
  auto log = ReadLines("QUARVO.LOG");
  // Stops the test here if the log is too short, because the checks below index into it from both
  // ends.
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[2], std::string(kLabelAutomated));
  EXPECT_EQ(log[log.size() - 2], "");
  EXPECT_EQ(log.back(), "    end of Log File");
  EXPECT_EQ(h.TrimmedRow(1), "Thank you for using Quarvo!");
}

// The name is typed in small letters but the new file is made in capitals. With /F no day
// extension replaces .TXT.
TEST(AutomatedRun, WithFTheOutputKeepsTheExactName) {
  TempDir dir;
  WriteFile("abc.tle", Crlf(kThreeSets));
  testing::Harness h;
  EXPECT_EQ(Start(h, "/P /F /Iabc.tle /Osats.txt").status, 0);
  EXPECT_EQ(ReadLines("SATS.TXT"), kThreeSets);
}

TEST(AutomatedRun, VerifyAndStripCorrectTheInputInPlaceThenWrite) {
  TempDir dir;
  std::vector<std::string> lines = kThreeSets;
  std::string original_line1 = lines[1];
  lines[1][53] = '+';  // a plus sign in the drag term, and a wrong check digit
  lines[4][68] = lines[4][68] == '0' ? '1' : '0';
  WriteFile("abc.tle", Crlf(lines));
  testing::Harness h;
  EXPECT_EQ(Start(h, "/P /V /B /Iabc.tle").status, 0);
  // The backup must hold the damaged lines, so it has to be taken before the input is rewritten.
  EXPECT_EQ(ReadFile("ABC.BAK"), Crlf(lines));
  auto corrected = ReadLines("abc.tle");
  ASSERT_EQ(corrected.size(), 9u);
  // Compares the 68 columns before the check digit: 53 kept, one blank in place of the plus sign,
  // then 14 more.
  EXPECT_EQ(corrected[1].substr(0, 68), original_line1.substr(0, 53) + " " + original_line1.substr(54, 14));
  // The whole line is compared here, so the check digit itself must have been put right.
  EXPECT_EQ(corrected[4], kThreeSets[4]);
  // The output must come from the corrected sets, not from those first read.
  EXPECT_EQ(ReadLines("OUTPUT.020"), corrected);
  EXPECT_TRUE(LogHas("    Plus sign stripped from ABC.TLE"));
}

TEST(AutomatedRun, TheCorrectedInputAndTheOutputOfRealDamagedSetsAreReadByPythonSgp4) {
  // The real sets with wrong check digits and plus signs, as a batch job corrects them:
  // the corrected input and the selective output hold every set, every check digit right
  // and every value as it was; the backup is the file as it was read.
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::string damaged = Crlf(testing::DamagedSampleLines());
  // Both runs must correct the digits and leave a backup; /B only adds the stripping of plus
  // signs.
  for (const char* args : {"/P /V /Iin.tle /Oout.tle /F", "/P /V /B /Iin.tle /Oout.tle /F"}) {
    SCOPED_TRACE(args);
    // A new folder for each pass, as the run rewrites in.tle and leaves IN.BAK behind.
    TempDir dir;
    WriteFile("in.tle", damaged);
    const testing::ProgramRun run = testing::RunProgramBinary(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile("IN.BAK"), damaged);
    // Without this check the test would also pass if the samples had never been damaged.
    EXPECT_FALSE(testing::Sgp4ReadsEverySet("IN.BAK", 199));  // the damage is there to correct
    for (const char* written : {"in.tle", "OUT.TLE"}) {
      EXPECT_TRUE(testing::Sgp4ReadsEverySet(written, 199));
      EXPECT_TRUE(testing::Sgp4ReadsTheValuesOf(written, testing::SampleElementsPath(), 199));
    }
    EXPECT_EQ(ReadFile("OUT.TLE"), ReadFile("in.tle"));
  }
}

TEST(AutomatedRun, VerifyAndStripKeepTheLinesOfACutLastSetInFailedTxt) {
  TempDir dir;
  std::vector<std::string> lines = kThreeSets;
  lines[1][53] = '+';
  lines.push_back("PICSAT");  // the name line of an incomplete last set
  WriteFile("part.tle", Crlf(lines));
  testing::Harness h;
  Outcome run = Start(h, "/P /V /B /Ipart.tle");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.message, "Quarvo: done, but 1 line left out, listed in FAILED.TXT");
  EXPECT_EQ(ReadFile("PART.BAK"), Crlf(lines));
  EXPECT_EQ(ReadLines("FAILED.TXT"), std::vector<std::string>{"PICSAT"});
  EXPECT_EQ(ReadLines("part.tle").size(), 9u);
  EXPECT_TRUE(LogHas("    Plus sign stripped from PART.TLE"));
}

// Stripping is part of the correction that /V starts. With /B alone the run still succeeds, but
// the plus sign stays in the input.
TEST(AutomatedRun, BWithoutVHasNoEffect) {
  TempDir dir;
  std::vector<std::string> lines = kThreeSets;
  lines[1][53] = '+';
  WriteFile("abc.tle", Crlf(lines));
  testing::Harness h;
  EXPECT_EQ(Start(h, "/P /B /Iabc.tle").status, 0);
  EXPECT_EQ(ReadFile("abc.tle"), Crlf(lines));
  EXPECT_FALSE(FileExists("ABC.BAK"));
}

TEST(AutomatedRun, AMissingSelectFileIsLoggedAndEndsWithTheStartError) {
  TempDir dir;
  WriteFile("abc.tle", Crlf(kThreeSets));
  testing::Harness h;
  Outcome run = Start(h, "/P /Sx.sel /Iabc.tle");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(LogHas("    FAILED to WRITE (Select Filename either BAD or Does Not exist)"));
  EXPECT_EQ(h.TrimmedRow(7), "                   ERROR  !!  ERROR  !!  ERROR  !!  ERROR");
  // The start error ends the run before the closing line is logged, unlike the blank line case
  // further down.
  EXPECT_FALSE(LogHas("    end of Log File"));
}

TEST(AutomatedRun, AMissingInputFileIsLoggedAndEndsWithTheStartError) {
  TempDir dir;
  testing::Harness h;
  EXPECT_EQ(Start(h, "/P /Inone.tle").status, 1);
  EXPECT_TRUE(LogHas("    FAILED to WRITE (Input Filename either BAD or Does Not exist)"));
}

TEST(AutomatedRun, WithoutAnInputNameTheHeaderIsWrittenThenTheStartError) {
  TempDir dir;
  testing::Harness h;
  EXPECT_EQ(Start(h, "/P").status, 1);
  EXPECT_TRUE(LogHas(std::string(kLabelAutomated)));
}

TEST(AutomatedRun, ABlankLineStopsLoadingAndTheRunGoesOnWithoutInput) {
  TempDir dir;
  std::vector<std::string> lines = kThreeSets;
  lines.insert(lines.begin() + 3, "");
  WriteFile("abc.tle", Crlf(lines));
  testing::Harness h;
  Outcome run = Start(h, "/P /Iabc.tle");
  EXPECT_EQ(run.status, 1);  // the job was not done
  EXPECT_EQ(run.message, "Quarvo: ABC.TLE: blank lines found at line 4");
  EXPECT_TRUE(LogHas("    ABC.TLE Failed Check -- Blank Lines Found"));
  EXPECT_FALSE(FileExists("OUTPUT.020"));
  EXPECT_TRUE(LogHas("    end of Log File"));
}

// The real sets with the name line of set 31 missing, or a page heading pasted after set 30:
// the first set is clean, every set below the damage is out of line.
struct Damaged {
  const char* what;
  std::vector<std::string> lines;
};
// Sets 1 to 30 fill indices 0 to 89, so index 90 is the name line of set 31. Of 597 lines, the
// first variant keeps 596 and the second has 598, and neither divides by three.
std::vector<Damaged> DamagedFurtherDown() {
  std::vector<std::string> name_missing = SampleLines();
  name_missing.erase(name_missing.begin() + 90);
  std::vector<std::string> stray_line = SampleLines();
  stray_line.insert(stray_line.begin() + 90, "CURRENT ELEMENTS -- PAGE 2");
  return {{"a name line missing", name_missing}, {"a stray line", stray_line}};
}

// As a script runs it: the file is repaired into FIXED.TLE, and FIXED.TLE and the output
// hold all 199 sets, each read by python-sgp4; the user's file stays as it was.
TEST(AutomatedRun, SetsOutOfLineFurtherDownAreRepairedAndEveryWrittenSetIsRead) {
  QUARVO_SKIP_WITHOUT_SGP4();
  for (const Damaged& damaged : DamagedFurtherDown()) {
    for (const char* args : {"/P /Id.tle /Oout /F", "/P /V /Id.tle /Oout /F"}) {
      SCOPED_TRACE(std::string(damaged.what) + ", " + args);
      TempDir dir;
      WriteFile("d.tle", Crlf(damaged.lines));
      const testing::ProgramRun run = testing::RunProgramBinary(args);
      // A stray line is left out, listed in FAILED.TXT; a missing name is only repaired.
      const bool stray = damaged.lines.size() > SampleLines().size();
      EXPECT_EQ(run.status, stray ? 2 : 0) << run.err;
      EXPECT_EQ(run.err, stray ? "Quarvo: done, but 1 line left out, listed in FAILED.TXT\n" : "");
      EXPECT_TRUE(testing::Sgp4ReadsEverySet("FIXED.TLE", 199));
      EXPECT_TRUE(testing::Sgp4ReadsEverySet("OUT", 199));
      EXPECT_TRUE(LogHas("        D.TLE Had an ERROR. File Reprocessed and Copied to FIXED.TLE"));
      EXPECT_FALSE(LogHas("    The following element sets were badly formatted:"));
      EXPECT_EQ(ReadFile("d.tle"), Crlf(damaged.lines));
    }
  }
}

// Menu item 7 corrects the repaired sets: FIXCHECK.TLE holds every set, its digits right.
TEST(InteractiveRun, TheCorrectedCopyOfAFileWithSetsOutOfLineHoldsEverySet) {
  QUARVO_SKIP_WITHOUT_SGP4();
  // Taken by value, because the lines are damaged further below.
  for (Damaged damaged : DamagedFurtherDown()) {
    SCOPED_TRACE(damaged.what);
    TempDir dir;
    damaged.lines[1][68] = damaged.lines[1][68] == '5' ? '6' : '5';
    WriteFile("d.tle", Crlf(damaged.lines));
    // A key for the notice of the missing configuration, 7, a key after the list, 0.
    WriteFile("keys.in", " 7 0");
    const testing::ProgramRun run = testing::RunProgramBinary("/Id.tle", "keys.in");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(testing::Sgp4ReadsEverySet("FIXCHECK.TLE", 199));
    // The menu goes on with the repaired file as its input, not with d.tle.
    EXPECT_TRUE(LogHas("    Input File: FIXED.TLE" + std::string(23, ' ') + "Output File: FIXCHECK.TLE"));
  }
}

TEST(EpochDayRun, LogsEveryAgeWithTheOffset) {
  TempDir dir;
  WriteFile("abc.tle", Crlf(kThreeSets));
  testing::Harness h;
  EXPECT_EQ(Start(h, "/E5 /Iabc.tle").status, 0);
  auto log = ReadLines("QUARVO.LOG");
  EXPECT_EQ(log[2], std::string(kLabelEpochDay));
  EXPECT_TRUE(LogHas("                               EPOCH DAY AGE ANALYSIS"));
  EXPECT_TRUE(LogHas("    Input File: ABC.TLE                     Offset:  +5.00 hours to UTC"));
  // One age line is expected for each of the three sets.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find(" days old") != std::string::npos; }),
            3);
  EXPECT_EQ(log.back(), "    end of Log File");
}

TEST(EpochDayRun, AnOffsetBeyondADayIsRefusedBeforeAnythingIsWritten) {
  TempDir dir;
  WriteFile("abc.tle", Crlf(kThreeSets));
  // A huge negative number, one just past the limit, and an exponent beyond the range of a double.
  for (const char* tail : {"/E-2147483648 /Iabc.tle", "/E24.5 /Iabc.tle", "/E1E999 /Iabc.tle"}) {
    SCOPED_TRACE(tail);
    testing::Harness h;
    const Outcome run = Start(h, tail);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.message, "Quarvo: the UTC offset of /E must lie between -24 and +24 hours");
    EXPECT_EQ(h.screen.Row(1).substr(0, 33), "Quarvo: the UTC offset of /E must");
    // The refusal comes before the log is opened, so not even a header is left.
    EXPECT_FALSE(FileExists("QUARVO.LOG"));
  }
  // The limit itself is allowed: exactly -24 runs and is logged.
  testing::Harness h;
  EXPECT_EQ(Start(h, "/E-24 /Iabc.tle").status, 0);
  EXPECT_TRUE(LogHas("    Input File: ABC.TLE                     Offset: -24.00 hours to UTC"));
}

// Unlike /P, which logs its header before it misses the input name, /E stops with no log at all.
TEST(EpochDayRun, WithoutAnInputNameEndsBeforeTheHeader) {
  TempDir dir;
  testing::Harness h;
  EXPECT_EQ(Start(h, "/E").status, 1);
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
}

TEST(ConversionRun, NeedsAnInputName) {
  TempDir dir;
  testing::Harness h;
  EXPECT_EQ(Start(h, "/C").status, 1);
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
}

TEST(StartOrder, BypassWinsOverTheUnattendedRuns) {
  TempDir dir;
  WriteFile("abc.tle", Crlf(kThreeSets));
  const std::string earlier = testing::LogTitle("01-02-2027");
  WriteFile("QUARVO.LOG", earlier + "\r\n");
  testing::Harness h;
  h.Keys({"0"});
  EXPECT_EQ(Start(h, "/X /P /C /E /Iabc.tle").status, 0);
  EXPECT_EQ(ReadLines("QUARVO.LOG"), (std::vector<std::string>{earlier, "", "    end of Log File"}));
  EXPECT_FALSE(FileExists("OUTPUT.020"));
}

// The order of the switches does not decide. The label in the log shows which run took place.
TEST(StartOrder, ConversionWinsOverTheEpochDayAndAutomatedRuns) {
  TempDir dir;
  WriteFile("abc.txt", Crlf(AmsatLines(kThreeSets[0], kThreeSets[1], kThreeSets[2])));
  testing::Harness h;
  EXPECT_EQ(Start(h, "/C /E /P /Iabc.txt").status, 0);
  EXPECT_EQ(ReadLines("QUARVO.LOG")[2], std::string(kLabelConversion));
  // One AMSAT set becomes three lines, written to OUTPUT.TLE when no /O is given.
  EXPECT_EQ(ReadLines("OUTPUT.TLE").size(), 3u);
}

}  // namespace
}  // namespace quarvo
