// The real program run headless, as a script would run it: standard input not a terminal,
// output captured, exit status checked.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/amsat_writer.h"
#include "core/checksum.h"
#include "support/harness.h"
#include "support/program_run.h"

namespace quarvo {
namespace {

using RunResult = testing::ProgramRun;

// Runs the program with standard input read from `source` (a file or a device);
// `shell_prefix` runs first in the same shell ("ulimit -f 8; " for a file-size limit).
RunResult RunQuarvoFrom(const std::string& args, const std::string& source, const std::string& shell_prefix = "") {
  return testing::RunProgramBinary(args, source, shell_prefix);
}

// The keys are written to keys.in in the current folder, so a TempDir has to exist before this is
// called, or the file lands wherever the tests were started. With the default empty input the
// program meets the end of its standard input at the first key it asks for.
RunResult RunQuarvo(const std::string& args, const std::string& input = "", const std::string& shell_prefix = "") {
  testing::WriteFile("keys.in", input);
  return RunQuarvoFrom(args, "keys.in", shell_prefix);
}

TEST(ProgramBinary, UsageScreenIsPrintedAndEndsWithStatus0) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("/H");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Usage:"), std::string::npos);
  EXPECT_NE(run.out.find("  /Z sets checksum value of '+' to '2' otherwise it is '0'."), std::string::npos);
  EXPECT_NE(run.out.find("  /I followed without a space by a filename designates the input data file."),
            std::string::npos);
  // After the letters, the words of the unattended runs and the capacity.
  for (const char* word : {"/I- /O- read the input", "--quiet (or -q)", "--max-sets=N holds",
                           "  --format=tle|amsat|csv|json|xml|kvn output as NASA (/N), AMSAT (/A) or OMM."}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
  // Asking for the usage screen does not count as a run, so no log may appear.
  EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));
}

TEST(ProgramBinary, AutomatedRunWithoutInputEndsWithTheStartError) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("/P");
  EXPECT_EQ(run.status, 1);
  // The banner belongs to the screen on standard output and the reason to standard error, so the
  // two streams are checked separately.
  EXPECT_NE(run.out.find("ERROR  !!  ERROR  !!  ERROR  !!  ERROR"), std::string::npos);
  EXPECT_NE(run.err.find("Quarvo"), std::string::npos);
}

TEST(ProgramBinary, KeysFromStandardInputDriveTheMenu) {
  testing::TempDir dir;
  // The single key 0 is the main menu's quit, so the input ends exactly where the program does.
  RunResult run = RunQuarvo("/X", "0");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
}

TEST(ProgramBinary, ARunThatKeepsWaitingAfterTheInputEndsStops) {
  testing::TempDir dir;
  // Without a configuration file the start pauses for a key; Esc from the exhausted input
  // answers it, and the main menu's Esc then quits; but keys that ran out leave the job
  // the script wanted not known to be done: status 1. Keys that end at the menu's quit
  // leave nothing undone.
  for (const char* keys : {"", "5"}) {
    SCOPED_TRACE(keys);
    // The two rounds differ in where the keys run out: with no keys and no switches nothing can be
    // answered at all, while with /X the key 5 is used up first and the program then waits for
    // another one.
    RunResult run = RunQuarvo(*keys == 0 ? "" : "/X", keys);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: standard input ran out of keys while the program waited for one\n");
    EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
  }
  // The counterpart of the rounds above: the last key is the quit itself, so no wait follows it,
  // and both the status and standard error must show success.
  RunResult run = RunQuarvo("/X", "0");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// Temporary files of the safe replacement left in the current folder.
bool TemporaryFileLeft() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // "begins with" test. Subfolders are not searched.
    if (entry.path().filename().string().rfind(".quarvo-", 0) == 0) return true;
  }
  return false;
}

// The 199 real sets as the input file of a run.
std::string WriteInput(const std::string& name) {
  // The content is returned as well as written, so that a caller can later compare the input or
  // output byte for byte, CR LF line ends included.
  const std::string content = testing::Crlf(testing::SampleLines());
  testing::WriteFile(name, content);
  return content;
}

// Standard error as a script sees it: one line, the reason.
void ExpectOneLineReason(const RunResult& run, const std::string& expected_part) {
  const std::string& err = run.err;
  EXPECT_EQ(err.rfind("Quarvo: ", 0), 0u) << err;
  EXPECT_NE(err.find(expected_part), std::string::npos) << err;
  // This must come before the next check. For an empty string find returns npos and size() - 1
  // wraps round to the same value, so the comparison would pass although nothing was written.
  ASSERT_FALSE(err.empty());
  // The first line feed has to be the last character, which proves both that the line is ended and
  // that no second line follows.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST(ProgramBinary, AnUnattendedRunWhoseJobWasNotDoneEndsWithStatus1AndTheReason) {
  std::vector<std::string> blank = testing::SampleLines(3);
  blank.insert(blank.begin() + 3, "");
  const std::string with_blank_line = testing::Crlf(blank);
  // The second set with a mean motion of zero, its check digit right: no orbit to write.
  std::vector<std::string> no_orbit = testing::SampleLines(3);
  // Index 5 is the second element line of the second set (3 is its name, 4 its first line). The
  // mean motion takes columns 53 to 63, that is 11 characters from index 52, and the new text has
  // the same length so that later columns stay in place.
  no_orbit[5].replace(52, 11, "00.00000000");
  // The digit is computed after the mean motion was changed. With the old digit left in, the run
  // could fail over the check digit and never show how it handles a set without an orbit.
  no_orbit[5][68] = static_cast<char>('0' + ComputeCheckDigit(no_orbit[5], 0));
  const std::string without_orbit = testing::Crlf(no_orbit);
  struct Case {
    const char* name;
    const char* input;  // content of in.tle; nullptr for the 199 real sets
    const char* args;
    const char* reason;  // the whole line on standard error, after "Quarvo: "
    const char* output;  // a file that must not be written
  };
  // The table keeps pointers into with_blank_line and without_orbit, so both strings must outlive
  // the loop unchanged. Names typed in lower case are expected in upper case in the reasons, and a
  // new output is looked for as OUT. /F keeps the output name as given; without it the epoch day
  // becomes the extension, which is how /Oout collides with the log OUT.021.
  const Case cases[] = {
      {"missing folder", nullptr, "/P /Iin.tle /Onodir/out /F", "NODIR/OUT: path not found", "NODIR"},
      {"proc", nullptr, "/P /Iin.tle /O/proc/out /F", "/PROC/OUT: path not found", "/proc/OUT"},
      {"same name", nullptr, "/P /Iin.tle /Oin.tle /F", "IN.TLE: in use as the input file, not written", ""},
      {"same name spelled otherwise", nullptr, "/P /Iin.tle /O./IN.TLE /F",
       "./IN.TLE: in use as the input file, not written", ""},
      {"empty input", "", "/P /Iin.tle /Oout /F", "IN.TLE: holds no element sets", "OUT"},
      {"name line only", "ISS (ZARYA)\r\n", "/P /Iin.tle /Oout /F", "IN.TLE: holds no element sets", "OUT"},
      {"blank line", with_blank_line.c_str(), "/P /Iin.tle /Oout /F", "IN.TLE: blank lines found at line 4", "OUT"},
      {"empty input, corrected", "", "/P /V /Iin.tle /Oout /F", "IN.TLE: holds no element sets", "OUT"},
      {"output named by its epoch day is the log", nullptr, "/P /Iin.tle /Oout /LOUT.021",
       "OUT.021: in use as the log file of this run, not written", ""},
      {"age run, empty input", "", "/E /Iin.tle", "IN.TLE: holds no element sets", ""},
      {"blank line, corrected", with_blank_line.c_str(), "/P /V /Iin.tle /Oout /F",
       "IN.TLE: blank lines found at line 4", "OUT"},
      {"missing input", nullptr, "/P /Inope.tle /Oout /F", "NOPE.TLE: file not found", "OUT"},
      {"missing select file", nullptr, "/P /Iin.tle /Snope.sel /Oout /F", "NOPE.SEL: file not found", "OUT"},
      {"no input named", nullptr, "/P /Oout /F", "/I: no input file named", "OUT"},
      {"age run, missing input", nullptr, "/E /Inope.tle", "NOPE.TLE: file not found", ""},
      {"conversion, no input named", nullptr, "/C /Oout", "/I: no input file named", "OUT"},
      {"a set without an orbit", without_orbit.c_str(), "/P /Iin.tle /Oout /F",
       "OUT: element set with a mean motion of zero", "OUT"},
      {"a set without an orbit, corrected", without_orbit.c_str(), "/P /V /Iin.tle /Oout /F",
       "IN.TLE: element set with a mean motion of zero, file left unchanged", "OUT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    // A null input and an empty one are different cases: null asks for the real sets, which
    // WriteInput also writes, while "" is a file of zero bytes that the next line has to write.
    // Cases that name a missing input still get in.tle, as a file that must stay untouched.
    const std::string content = c.input != nullptr ? std::string(c.input) : WriteInput("in.tle");
    if (c.input != nullptr) testing::WriteFile("in.tle", content);
    RunResult run = RunQuarvo(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: " + std::string(c.reason) + "\n");
    // This holds for the /V cases too: a correction that cannot be carried through must leave the
    // input as it was, byte for byte.
    EXPECT_EQ(testing::ReadFile("in.tle"), content);
    // An empty name means there is no file to look for, as when the output is the input itself. In
    // the missing folder case the name is the folder, so the run must not create it either.
    if (*c.output != 0) {
      EXPECT_FALSE(testing::FileExists(c.output));
    }
  }
}

TEST(ProgramBinary, AScriptSeesSuccessAsStatus0WithNothingOnStandardError) {
  testing::TempDir dir;
  const std::string content = WriteInput("in.tle");
  RunResult run = RunQuarvo("/P /Iin.tle /Oout /F");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Without /V and with nothing to select, the sets pass through unchanged, so the output can be
  // compared with the input byte for byte.
  EXPECT_EQ(testing::ReadFile("OUT"), content);
  // The shell form a script uses.
  const std::string script =
      std::string(QUARVO_BINARY) + " /P /Iin.tle /Oin.tle /F </dev/null >/dev/null 2>&1 || echo failed >status.txt";
  // The run inside this command is meant to fail, because its output is its input. The zero here
  // is the status of the echo after ||, so the failure of the run shows only in status.txt.
  EXPECT_EQ(std::system(script.c_str()), 0);
  EXPECT_EQ(testing::ReadFile("status.txt"), "failed\n");
}

TEST(ProgramBinary, AFailedCorrectionStopsTheRunBeforeTheOutput) {
  testing::TempDir dir;
  const std::string content = WriteInput("in.tle");
  // The corrected copy of in.tle (34 kB) cannot be written past a file-size limit of 8 blocks.
  RunResult run = RunQuarvo("/P /V /Iin.tle /Oout /F", "", "ulimit -f 8; ");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Quarvo: IN.TLE: disk full, file left unchanged\n");
  EXPECT_EQ(testing::ReadFile("in.tle"), content);
  EXPECT_FALSE(testing::FileExists("OUT"));
  // The backup belongs to a finished replacement. If the new content cannot be saved, the input
  // keeps its name and no IN.BAK may be left beside it.
  EXPECT_FALSE(testing::FileExists("IN.BAK"));
  EXPECT_FALSE(TemporaryFileLeft());
  // The log is small enough to stay under the same limit, so it can still be closed with its end
  // line after the failure.
  EXPECT_NE(testing::ReadFile("QUARVO.LOG").find("    end of Log File"), std::string::npos);
}

TEST(ProgramBinary, AnOutputPastTheFileSizeLimitIsAReportedFailure) {
  testing::TempDir dir;
  WriteInput("in.tle");
  // Going past a file-size limit raises SIGXFSZ, which ends a process by default. Only when the
  // program does not let that happen does the write return an error that it can report and clean
  // up after.
  RunResult run = RunQuarvo("/P /Iin.tle /Oout /F", "", "ulimit -f 8; ");
  EXPECT_EQ(run.status, 1);  // not killed by a signal
  EXPECT_EQ(run.err, "Quarvo: OUT: disk full\n");
  EXPECT_FALSE(testing::FileExists("OUT"));
  EXPECT_FALSE(TemporaryFileLeft());
  EXPECT_NE(testing::ReadFile("QUARVO.LOG").find("    FAILED to WRITE (OUT: Disk full)"), std::string::npos);
}

TEST(ProgramBinary, AWriteThatTheHostRefusesEndsTheRunWithStatus1AndKeepsTheOlderFile) {
  // The 199 real sets: every file written is past a file-size limit of 8 blocks, the log is not.
  std::vector<std::string> plus = testing::SampleLines();
  // The first element line of the first set gets a plus sign in column 54, which gives the /V /B
  // run something to change, so that it has to write the whole input anew and meets the limit.
  plus[1][53] = '+';
  std::vector<std::string> stray = testing::SampleLines();
  // One line that belongs to no set makes the input need a repair, and the repaired copy goes to
  // FIXED.TLE, the file that then passes the limit.
  stray.insert(stray.begin(), "stray line");
  std::vector<std::string> amsat;
  {
    const std::vector<std::string> nasa = testing::SampleLines();
    // Writing the condition as i + 2 < size keeps all three indexes in range and drops an
    // incomplete last set. Subtracting from the size instead would wrap round for a list of fewer
    // than two lines.
    for (std::size_t i = 0; i + 2 < nasa.size(); i += 3) {
      for (auto& line : AmsatLines(nasa[i], nasa[i + 1], nasa[i + 2])) amsat.push_back(line);
    }
  }
  struct Case {
    const char* what;
    std::vector<std::string> input;
    const char* args;
    const char* shell_prefix;
    const char* kept;  // a file there before the run, "" for none
    const char* reason;
  };
  // /dev/full can be opened, but every write to it fails as if the disk were full, so the log case
  // needs no limit. The limited cases use the full sample because three sets would fit under the
  // limit and the write would succeed.
  const Case cases[] = {
      {"log on a full device", testing::SampleLines(3), "/P /Iin.tle /Oout /F /L/dev/full", "", "out",
       "Quarvo: /DEV/FULL: disk full"},
      {"stripped input past the limit", plus, "/P /V /B /Iin.tle /Oout /F", "ulimit -f 8; ", "in.tle",
       "Quarvo: IN.TLE: disk full, file left unchanged"},
      {"repair past the limit", stray, "/P /Iin.tle /Oout /F", "ulimit -f 8; ", "FIXED.TLE",
       "Quarvo: FIXED.TLE: disk full"},
      {"conversion past the limit", amsat, "/C /Iin.tle /Oconv.tle", "ulimit -f 8; ", "conv.tle",
       "Quarvo: CONV.TLE: disk full"},
      {"conversion into a missing folder", amsat, "/C /Iin.tle /Onodir/conv.tle", "", "",
       "Quarvo: NODIR/CONV.TLE: path not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    testing::WriteFile("in.tle", testing::Crlf(c.input));
    // in.tle is left out here because it already holds the input of the case, which the older
    // content would overwrite.
    if (*c.kept != 0 && std::string(c.kept) != "in.tle") testing::WriteFile(c.kept, "older content\r\n");
    // This is read after both files are in place, so for in.tle it is the input itself and for the
    // other names the older content.
    const std::string before = *c.kept != 0 ? testing::ReadFile(c.kept) : "";
    RunResult run = RunQuarvo(c.args, "", c.shell_prefix);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string(c.reason) + "\n");
    if (*c.kept != 0) {
      EXPECT_EQ(testing::ReadFile(c.kept), before);
    }
    EXPECT_FALSE(testing::FileExists("NODIR"));
    EXPECT_FALSE(TemporaryFileLeft());
  }
}

TEST(ProgramBinary, TheLogIsNeverCreatedOverAFileTheRunReadsOrWrites) {
  struct Case {
    const char* args;
    const char* file;  // the file the log name stands for
    const char* role;
  };
  // Switch and name are written as one word, so /Sam.sel is /S with am.sel and /Lam.sel names the
  // same file as the log. The cases reach a file by the same name, by another spelling, by a link,
  // and by the fixed names of the configuration and name files.
  const Case cases[] = {
      {"/P /Iin.tle /Oout /Lin.tle", "in.tle", "the input file"},
      {"/P /Iin.tle /Oout /L./IN.TLE", "in.tle", "the input file"},
      {"/P /Iin.tle /Sam.sel /Oout /Lam.sel", "am.sel", "the select file"},
      {"/P /Iin.tle /Oout /LQUARVO.CFG", "QUARVO.CFG", "the configuration file"},
      {"/P /Iin.tle /Oout /Lsatname.dat", "SATNAME.DAT", "the name file"},
      {"/P /Iin.tle /Oout /F /Lout", "out", "the output file"},
      {"/E /Iin.tle /Llink.tle", "in.tle", "the input file"},  // a link to the input
      {"/Iin.tle /Lin.tle", "in.tle", "the input file"},       // interactive start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempDir dir;
    WriteInput("in.tle");
    // The link and the files below are made for every case, so each log name meets a file that
    // already exists and has content to lose.
    ASSERT_EQ(::symlink("in.tle", "link.tle"), 0);
    testing::WriteFile("am.sel", "25544:ISS\r\n");
    testing::WriteFile("QUARVO.CFG", "cfg\r\n");
    testing::WriteFile("SATNAME.DAT", "25544 ISS\r\n");
    testing::WriteFile("out", "older output\r\n");
    const std::string before = testing::ReadFile(c.file);
    RunResult run = RunQuarvo(c.args);
    EXPECT_EQ(run.status, 1);
    // In the interactive case keys.in is empty, so the refusal must come before the program waits
    // for a key: a second line about keys that ran out would break the one-line check.
    ExpectOneLineReason(run, std::string(": in use as ") + c.role + ", not used as the log");
    EXPECT_EQ(testing::ReadFile(c.file), before);
    // The run must not fall back to the default log name after the refusal.
    EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));
    EXPECT_NE(run.out.find("LOG FILE NOT CREATED"), std::string::npos) << run.out;
  }
}

TEST(ProgramBinary, TheCorrectionReplacesALinkedInputThroughTheLinkAndKeepsItsMode) {
  testing::TempDir dir;
  std::vector<std::string> lines = testing::SampleLines(3);
  const std::vector<std::string> correct = lines;
  // Choosing 1 for a 0 and 0 for anything else always gives a digit that differs from the right
  // one, so /V has something to correct.
  lines[1][68] = lines[1][68] == '0' ? '1' : '0';
  ASSERT_EQ(::mkdir("store", 0755), 0);
  testing::WriteFile("store/real.tle", testing::Crlf(lines));
  // The mode 0600 is narrower than what a newly created file usually gets, so a replacement that
  // forgot to carry the mode over would show.
  ASSERT_EQ(::chmod("store/real.tle", 0600), 0);
  ASSERT_EQ(::symlink("store/real.tle", "in.tle"), 0);
  RunResult run = RunQuarvo("/P /V /Iin.tle /Oout /F");
  EXPECT_EQ(run.status, 0);
  struct stat st {};
  // lstat looks at the link itself. stat would follow it and report a regular file even if the
  // link was still there.
  ASSERT_EQ(::lstat("in.tle", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(testing::ReadLines("store/real.tle"), correct);
  ASSERT_EQ(::stat("store/real.tle", &st), 0);
  // The mask drops the file type bits and keeps the permissions together with the set-id and
  // sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // The backup is named after the name the user gave, in.tle, and lies beside the link, not in the
  // store folder beside the real file. It holds the content from before the correction.
  EXPECT_EQ(testing::ReadFile("IN.BAK"), testing::Crlf(lines));
  EXPECT_EQ(testing::ReadLines("OUT"), correct);
}

TEST(ProgramBinary, LeftoversOfAKilledRunDoNotStopALaterRunWithTheSameProcessNumber) {
  testing::TempDir dir;
  std::vector<std::string> lines = testing::SampleLines();
  const std::vector<std::string> correct = lines;
  lines[1][68] = lines[1][68] == '0' ? '1' : '0';  // a wrong check digit: the input is replaced
  testing::WriteFile("in.tle", testing::Crlf(lines));
  // A run killed while it saved left its temporary files; this run gets its process number,
  // as in a container where numbers repeat (the shell's number, which `exec` hands on).
  RunResult run =
      RunQuarvo("/P /V /Iin.tle /Oout /F", "", "touch -t 202001010000 .quarvo-$$.tmp .quarvo-$$.bak.tmp; exec ");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(testing::ReadLines("in.tle"), correct);
  EXPECT_EQ(testing::ReadFile("IN.BAK"), testing::Crlf(lines));
  EXPECT_EQ(testing::ReadLines("OUT"), correct);
  // The touched files carry the names this run would use itself, so it is not enough to work
  // around them: they must be gone as well at the end.
  EXPECT_FALSE(TemporaryFileLeft());
}

TEST(ProgramBinary, AnOutputThatIsADeviceIsNotReplacedByAFile) {
  testing::TempDir dir;
  WriteInput("in.tle");
  // The numbers 1 and 7 are those of Linux's /dev/full. Making a device node needs root's rights,
  // so for an ordinary user the test is skipped.
  if (::mknod("full", S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "no device nodes here";
  RunResult run = RunQuarvo("/P /Iin.tle /Ofull /F");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Quarvo: FULL: not a regular file, not replaced\n");
  struct stat st {};
  ASSERT_EQ(::stat("full", &st), 0);
  // An output put in place by a rename would leave a regular file here, so the file type shows
  // whether the node survived.
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(ProgramBinary, AnInputThatIsItsOwnBackupNameIsNotCorrectedInPlace) {
  testing::TempDir dir;
  std::vector<std::string> lines = testing::SampleLines(3);
  lines[1][68] = lines[1][68] == '0' ? '1' : '0';  // a wrong check digit to correct
  const std::string content = testing::Crlf(lines);
  // The backup name is the input name with the extension BAK, as IN.TLE gives IN.BAK. For data.bak
  // the result is the input's own name, and saving a backup would destroy the only copy of the old
  // content.
  testing::WriteFile("data.bak", content);
  RunResult run = RunQuarvo("/P /V /Idata.bak /Oout /F");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Quarvo: DATA.BAK: would be its own backup, check digits not corrected\n");
  EXPECT_EQ(testing::ReadFile("data.bak"), content);
  // The output is held back although the sets could be read, because the correction asked for with
  // /V was not done.
  EXPECT_FALSE(testing::FileExists("OUT"));
  EXPECT_NE(testing::ReadFile("QUARVO.LOG").find("    CheckSums not corrected -- DATA.BAK would be its own backup"),
            std::string::npos);
}

TEST(ProgramBinary, OnlyRegularFilesAreReadAsInput) {
  struct Case {
    const char* args;
  };
  // The pipe and the endless device are tried as input in both kinds of run, and in the last case
  // the input is good but the select file is the pipe. If the program opened the pipe for reading,
  // the test would hang.
  const Case cases[] = {{"/P /Ipipe.tle"}, {"/P /I/dev/zero"}, {"/E /Ipipe.tle"}, {"/P /Iin.tle /Spipe.tle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempDir dir;
    WriteInput("in.tle");
    ASSERT_EQ(::mkfifo("pipe.tle", 0644), 0);  // nobody writes to it: reading would wait forever
    RunResult run = RunQuarvo(c.args);
    EXPECT_EQ(run.status, 1);  // the start error, as for a missing file
    EXPECT_NE(run.out.find("ERROR  !!  ERROR  !!  ERROR  !!  ERROR"), std::string::npos);
  }
}

TEST(ProgramBinary, AFatalErrorIsAlsoWrittenToTheLog) {
  testing::TempDir dir;
  // The link points to itself, so the name exists but opening it fails with too many levels of
  // links. That is why the reason is an access error and not "file not found".
  ASSERT_EQ(::symlink("loop.tle", "loop.tle"), 0);  // a name the system cannot open
  RunResult run = RunQuarvo("/P /Iloop.tle");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Quarvo: LOOP.TLE: path/file access error\n");
  const auto log = testing::ReadLines("QUARVO.LOG");
  // This guards the index 3 below, the fourth line of the log: a shorter log ends the test here
  // and not with a read past the end of the vector.
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[3], "    Program ended by an error: Path/File access error");
}

TEST(ProgramBinary, AStandardInputThatSendsNoKeysEndsLikeAUsedUpOne) {
  testing::TempDir dir;
  // /dev/zero delivers null bytes without end and never reports the end of the input, so waiting
  // for that alone would keep the program running for ever.
  RunResult run = RunQuarvoFrom("/X", "/dev/zero");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
}

// Whether process `pid` has installed a handler for `signal_number` (its SigCgt mask).
bool CatchesSignal(pid_t pid, int signal_number) {
  // If the process is already gone, the file cannot be opened, the loop does not run, and the
  // answer is false.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) == 0) {
      // The rest of the line is a tab, which stoull skips, and a hexadecimal mask in which signal
      // n has bit n - 1. SIGTERM is 15, so a mask of 4000 shifted right by 14 gives 1, while
      // SIGINT, 2, looks at bit 1 and gives 0.
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal_number - 1)) & 1;
    }
  }
  return false;
}

TEST(ProgramBinary, AStopSignalEndsTheRunByThatSignalWithTheReasonAndNoFileLeftBehind) {
  const std::pair<int, const char*> signals[] = {{SIGTERM, "Quarvo: ended by SIGTERM"},
                                                 {SIGHUP, "Quarvo: ended by SIGHUP (the terminal was lost)"},
                                                 {SIGINT, "Quarvo: ended by SIGINT (Ctrl-C)"}};
  for (const auto& [signal_number, reason] : signals) {
    SCOPED_TRACE(reason);
    testing::TempDir dir;
    // A configuration file of 18 empty lines is put there because the start pauses for a key when
    // there is none.
    testing::WriteFile("QUARVO.CFG", testing::Crlf(std::vector<std::string>(18)));
    int keys[2];
    // The parent keeps the writing end open until the child has ended. If it closed it earlier,
    // the program would see its keys run out and could end with status 1 before the signal
    // arrives.
    ASSERT_EQ(::pipe(keys), 0);
    // The program is started directly and not through the helper, because the test needs its own
    // process number for the signal and the raw wait status afterwards.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(keys[0], 0);
      ::close(keys[1]);
      // The files are opened in the child and then put in place of its standard streams, so the
      // output of the test program itself is not redirected.
      const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execl(QUARVO_BINARY, QUARVO_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(keys[0]);
    // The start, then the main menu, waits for keys from the pipe, which stays open.
    for (int i = 0; i < 500 && !CatchesSignal(pid, signal_number); ++i) ::usleep(10000);
    ::kill(pid, signal_number);
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    ::close(keys[1]);
    // A caller such as a shell must be able to see that the signal ended the program, so catching
    // it and leaving with an ordinary status is not enough. WTERMSIG has a meaning only when this
    // holds, hence the ASSERT. A child whose execl failed leaves with 127 and is caught here too.
    ASSERT_TRUE(WIFSIGNALED(raw));
    EXPECT_EQ(WTERMSIG(raw), signal_number);
    // The line can be written only if the handler was installed when the signal came. The loop
    // above therefore polls for it, at most 500 times 10 ms or about 5 seconds, since an earlier
    // signal would end the program silently.
    EXPECT_EQ(testing::ReadFile("stderr.txt"), std::string(reason) + "\n");
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      EXPECT_EQ(entry.path().filename().string().find(".quarvo-"), std::string::npos) << entry.path();
    }
  }
}

TEST(ProgramBinary, ATerminalThatCannotShowTheScreenGetsTheReasonWhileUnattendedRunsStillWork) {
  testing::TempDir dir;
  testing::WriteFile("QUARVO.CFG", testing::Crlf(std::vector<std::string>(18)));
  testing::WriteFile("in.tle", testing::Crlf(testing::SampleLines(3)));
  struct Case {
    const char* term;
    const char* reason;
  };
  // The null entry stands for a TERM that is not set at all, which has a reason of its own. These
  // reasons are matched as part of the output, not as all of it.
  const Case cases[] = {
      {"dumb", "Quarvo: the terminal type TERM=dumb cannot show the 80x25 screen; set TERM"},
      {"no-such-terminal", "Quarvo: the terminal type TERM=no-such-terminal is unknown here; set TERM"},
      {nullptr, "Quarvo: TERM is not set; set TERM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Both are interactive starts, with and without /X, and both need the screen. The /E run below
    // does its work without it, so the same terminal type must not stop it.
    for (const char* args : {"", "/X"}) {
      RunResult run = testing::RunProgramOnTerminal(c.term, args);
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
      EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));  // nothing was started
    }
    RunResult run = testing::RunProgramOnTerminal(c.term, "/E /Iin.tle");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
    EXPECT_NE(testing::ReadFile("QUARVO.LOG").find("EPOCH DAY AGE ANALYSIS"), std::string::npos);
    // All cases share one folder, so the log of this run has to go before the next case checks
    // that none was made.
    std::filesystem::remove("QUARVO.LOG");
  }
}

TEST(ProgramBinary, VersionIsPrinted) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("--version");
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, so this text has to change together with the version the program
  // prints.
  EXPECT_EQ(run.out, "Quarvo 1.8\n");
}

// Each argument is one word: a name with blanks is not cut at them.
TEST(ProgramBinary, ANameWithBlanksIsOneWord) {
  testing::TempDir dir;
  const std::string content = WriteInput("my file.tle");
  // The quotes are for the shell that starts the program. They enclose the switch as well as the
  // name, so that each pair arrives as a single argument.
  RunResult run = RunQuarvo("/P \"/Imy file.tle\" \"/Omy out.tle\" /F");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(testing::ReadFile("MY OUT.TLE"), content);
}

// A reason stays one line on standard error whatever a value put in it: a control
// character is written out.
TEST(ProgramBinary, AControlCharacterInAReasonIsWrittenOut) {
  testing::TempDir dir;
  // printf turns its escapes into a real line feed and an escape character, and the shell strips
  // line feeds only at the end of such a value, so the one in the middle survives. The input
  // in.tle does not exist here, yet the reason is about the variable: its value is checked before
  // the input file is missed.
  RunResult run = RunQuarvo("/P /Iin.tle", "", "export QUARVO_MAX_SETS=\"$(printf '1\\n2\\033')\"; ");
  EXPECT_EQ(run.status, 1);
  // The doubled backslashes stand for single ones in the output: the line feed must come back as
  // the two characters \n, and the escape character, octal 033, as \x1b.
  EXPECT_EQ(run.err, "Quarvo: QUARVO_MAX_SETS=1\\n2\\x1b: not a whole number of sets\n");
}

}  // namespace
}  // namespace quarvo
