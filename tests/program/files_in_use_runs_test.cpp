// The unattended runs of the real program, as a script starts them, with names that make
// one file stand for two: no file in use is replaced by another writer, the run ends with
// status 1 and the file and the reason on standard error, and the log says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/program_run.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::ReadFile;
using testing::SampleLines;
using testing::WriteFile;

// Every regular file of the folder with its bytes, but the ones named in `written`.
std::map<std::string, std::string> FilesBut(const std::vector<std::string>& written) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || std::find(written.begin(), written.end(), name) != written.end()) continue;
    files[name] = ReadFile(name);
  }
  return files;
}

// The three real sets, the first with a wrong check digit, so that /V corrects the file.
std::string WrongCheckDigit() {
  std::vector<std::string> lines = SampleLines(3);
  lines[1][68] = lines[1][68] == '0' ? '1' : '0';
  return Crlf(lines);
}

// A stray line before the first set: the load repairs the file into FIXED.TLE.
std::string NeedingRepair() {
  std::vector<std::string> lines = SampleLines(3);
  lines.insert(lines.begin(), "stray line");
  return Crlf(lines);
}

// The files a run may find beside its input: an earlier backup, a select file, the
// configuration, the name file, and notes of the user's.
void WriteNeighbours() {
  WriteFile("AM.SEL", "25544:ISS\r\n");
  WriteFile("QUARVO.CFG", Crlf(std::vector<std::string>(18, " 0")));
  WriteFile("SATNAME.DAT", "25544 ISS (ZARYA)\r\n");
  WriteFile("NOTES.TXT", "my own notes\r\n");
}

TEST(FilesInUseRuns, NoWriterReplacesAFileInUseAndTheRunSaysWhichFileAndWhy) {
  struct Case {
    const char* what;
    const char* args;
    std::string input;                 // the content of EL.TLE
    std::vector<std::string> written;  // the files the run may write or create
    const char* err;                   // the line on standard error, after "Quarvo: "
    const char* logged;                // a line of the log ("" when no log is made)
    const char* log = "QUARVO.LOG";
  };
  const Case cases[] = {
      {"the output takes the place of the backup just made",
       "/P /V /IEL.TLE /OEL.BAK /F",
       WrongCheckDigit(),
       {"EL.TLE", "EL.BAK", "QUARVO.LOG"},
       "EL.BAK: in use as a backup made in this run, not written",
       "    FAILED to WRITE (EL.BAK: a backup made in this run)"},
      {"the backup would take the place of the log",
       "/P /V /IEL.TLE /LEL.BAK",
       WrongCheckDigit(),
       {"EL.BAK"},
       "EL.BAK: in use as the log file of this run, check digits not corrected",
       "    CheckSums not corrected -- its backup EL.BAK is the log file of this run",
       "EL.BAK"},
      {"the output is the name file",
       "/P /IEL.TLE /OSATNAME.DAT /F",
       Crlf(SampleLines(3)),
       {"QUARVO.LOG"},
       "SATNAME.DAT: in use as the name file, not written",
       "    FAILED to WRITE (SATNAME.DAT: the name file)"},
      {"the output is the configuration",
       "/P /IEL.TLE /OQUARVO.CFG /F",
       Crlf(SampleLines(3)),
       {"QUARVO.LOG"},
       "QUARVO.CFG: in use as the configuration file, not written",
       "    FAILED to WRITE (QUARVO.CFG: the configuration file)"},
      {"the output is a link to the select file",
       "/P /IEL.TLE /SAM.SEL /OLINK.SEL /F",
       Crlf(SampleLines(3)),
       {"QUARVO.LOG"},
       "LINK.SEL: in use as the select file, not written",
       "    FAILED to WRITE (LINK.SEL: the select file)"},
      {"the converted file is the configuration",
       "/C /IKEPS.TXT /OQUARVO.CFG",
       Crlf(SampleLines(3)),
       {"QUARVO.LOG"},
       "QUARVO.CFG: in use as the configuration file, not written",
       "    FAILED to CONVERT (output file QUARVO.CFG is the configuration file)"},
      {"the converted file is the select file",
       "/C /IKEPS.TXT /SAM.SEL /OAM.SEL",
       Crlf(SampleLines(3)),
       {"QUARVO.LOG"},
       "AM.SEL: in use as the select file, not written",
       "    FAILED to CONVERT (output file AM.SEL is the select file)"},
      {"the repair of an input named FIXED.TLE",
       "/P /IFIXED.TLE /OOUT /F",
       NeedingRepair(),
       {"QUARVO.LOG"},
       "FIXED.TLE: in use as the input file, not written",
       "    FAILED to WRITE FIXED.TLE (the input file)"},
      {"the log is the user's notes",
       "/P /IEL.TLE /LNOTES.TXT",
       Crlf(SampleLines(3)),
       {},
       "NOTES.TXT: neither empty nor a Quarvo log, not used as the log",
       ""},
      {"the log is an older backup",
       "/P /V /IEL.TLE /LOLD.BAK",
       WrongCheckDigit(),
       {},
       "OLD.BAK: neither empty nor a Quarvo log, not used as the log",
       ""},
      {"the log of an age run is the configuration",
       "/E /IEL.TLE /LQUARVO.CFG",
       Crlf(SampleLines(3)),
       {},
       "QUARVO.CFG: in use as the configuration file, not used as the log",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    WriteNeighbours();
    ASSERT_EQ(::symlink("AM.SEL", "LINK.SEL"), 0);
    WriteFile("OLD.BAK", Crlf(SampleLines(3)));
    const std::string input_name = std::string(c.args).find("FIXED.TLE") != std::string::npos ? "FIXED.TLE" : "EL.TLE";
    WriteFile(input_name, c.input);
    WriteFile("KEPS.TXT", "not an AMSAT file\r\n");
    const auto before = FilesBut(c.written);
    const testing::ProgramRun run = testing::RunProgramBinary(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: " + std::string(c.err) + "\n");
    EXPECT_EQ(FilesBut(c.written), before);
    // Whatever the run wrote, the sets of the input are in a file: the input itself, or the
    // backup of its correction.
    const std::string backup = testing::FileExists("EL.BAK") ? ReadFile("EL.BAK") : "";
    EXPECT_TRUE(ReadFile(input_name) == c.input || backup == c.input);
    if (*c.logged != 0) {
      const std::vector<std::string> log = testing::ReadLines(c.log);
      EXPECT_NE(std::find(log.begin(), log.end(), c.logged), log.end()) << ReadFile(c.log);
    } else {
      EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));
      EXPECT_NE(run.out.find("LOG FILE NOT CREATED"), std::string::npos) << run.out;
    }
  }
}

// The correction's own purpose stays: the input replaced, its old content in the backup,
// the output beside them; and an input named FIXCHECK.TLE keeps a backup too.
TEST(FilesInUseRuns, TheCorrectionStillReplacesItsInputKeepingTheBackup) {
  for (const char* input : {"EL.TLE", "FIXCHECK.TLE"}) {
    SCOPED_TRACE(input);
    testing::TempDir dir;
    WriteFile(input, WrongCheckDigit());
    const testing::ProgramRun run = testing::RunProgramBinary("/P /V /I" + std::string(input) + " /OOUT /F");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(std::string(input).substr(0, std::string(input).find('.')) + ".BAK"), WrongCheckDigit());
    EXPECT_EQ(testing::ReadLines(input), SampleLines(3));
    EXPECT_EQ(testing::ReadLines("OUT"), SampleLines(3));
  }
}

// A log left by an earlier run, empty or missing, is created anew; a log this run started
// under a new name (here with /X, which writes no header) is one the next run may replace.
TEST(FilesInUseRuns, AnEarlierLogIsReplacedAndEveryLogTheProgramMakesIsOne) {
  testing::TempDir dir;
  WriteFile("EL.TLE", Crlf(SampleLines(3)));
  WriteFile("quit.keys", "0");
  testing::ProgramRun run = testing::RunProgramBinary("/X /LNEW.LOG", "quit.keys");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> started = testing::ReadLines("NEW.LOG");
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started[0].rfind("   Quarvo 1.8", 0), 0u);
  EXPECT_EQ(started.back(), "    end of Log File");
  for (const char* log : {"NEW.LOG", "EMPTY.LOG", "MISSING.LOG"}) {
    SCOPED_TRACE(log);
    WriteFile("EMPTY.LOG", "");
    run = testing::RunProgramBinary("/P /IEL.TLE /OOUT /F /L" + std::string(log));
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = testing::ReadLines(log);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "    AUTOMATED PROCESSING RUN");
  }
}

}  // namespace
}  // namespace quarvo
