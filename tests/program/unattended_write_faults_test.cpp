// Every file an unattended run writes, under each way the host can fail to write it: the
// user's older file stays as it was, no temporary file is left, the failure is on the
// screen and in the log, and the run ends with status 1 and the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "feature_table.h"
#include "program/startup.h"
#include "support/amsat_sets.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/write_faults.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FileExists;
using testing::ReadFile;
using testing::ReadLines;
using testing::SampleLines;
using testing::WriteFile;

// The first three real sets, one of them with a wrong check digit.
std::vector<std::string> WithWrongCheckDigit() {
  std::vector<std::string> lines = SampleLines(3);
  lines[4][68] = lines[4][68] == '0' ? '1' : '0';
  return lines;
}

std::vector<std::string> WithPlusSign() {
  std::vector<std::string> lines = SampleLines(3);
  lines[1][53] = '+';  // counts 0 as a blank does: only the stripping changes the file
  return lines;
}

// A stray line before the first set: the input is repaired into FIXED.TLE, the stray line
// goes to FAILED.TXT.
std::vector<std::string> NeedingRepair() {
  std::vector<std::string> lines = SampleLines(3);
  lines.insert(lines.begin(), "stray line");
  return lines;
}

struct Writer {
  const char* what;
  const char* args;
  std::vector<std::string> input;  // the content of in.tle (AMSAT lines for /C)
  const char* target;              // the file the fault strikes, already there before the run
  int step_offset;                 // added to the fault's step number: 1 for a backup copy
  const char* shown;               // how the failure begins on the screen and in the log
  const char* reason;              // how the reason on standard error begins: the file
};

std::vector<Writer> Writers() {
  return {
      {"corrected input", "/P /V /Iin.tle /Oout /F", WithWrongCheckDigit(), "in.tle", 0, "FAILED to WRITE IN.TLE (",
       "IN.TLE: "},
      {"backup of the corrected input", "/P /V /Iin.tle /Oout /F", WithWrongCheckDigit(), "in.tle", 1,
       "FAILED to WRITE IN.TLE (", "IN.TLE: "},
      {"stripped input", "/P /V /B /Iin.tle /Oout /F", WithPlusSign(), "in.tle", 0, "FAILED to WRITE IN.TLE (",
       "IN.TLE: "},
      {"repaired input", "/P /Iin.tle /Oout /F", NeedingRepair(), "FIXED.TLE", 0, "FAILED to WRITE FIXED.TLE (",
       "FIXED.TLE: "},
      {"lines the repair could not place", "/P /Iin.tle /Oout /F", NeedingRepair(), "FAILED.TXT", 0,
       "FAILED to WRITE FAILED.TXT (", "FAILED.TXT: "},
      {"selective output", "/P /Iin.tle /Oout /F", SampleLines(3), "OUT", 0, "FAILED to WRITE (OUT: ", "OUT: "},
      {"converted file", "/C /Iin.tle /Oconv.tle", testing::AmsatFileLines(SampleLines(3)), "CONV.TLE", 0,
       "output file CONV.TLE: ", "CONV.TLE: "},
  };
}

TEST(UnattendedWriteFaults, TheOlderFileStaysAndTheRunEndsWithStatus1AndTheReason) {
  for (const Writer& w : Writers()) {
    for (testing::WriteFault fault : testing::kWriteFaults) {
      fault.nth += w.step_offset;
      if (w.step_offset > 0 && fault.step == fs::FaultStep::kRename) continue;  // the backup is renamed first
      SCOPED_TRACE(std::string(w.what) + ", " + fault.what);
      testing::TempDir dir;
      const std::string input = Crlf(w.input);
      WriteFile("in.tle", input);
      const std::string before = w.target == std::string("in.tle") ? input : "older content\r\n";
      WriteFile(w.target, before);
      WriteFile("IN.BAK", "older backup\r\n");
      // A file with a second name is backed up by a copy, whose writing the faults strike;
      // a file with one name becomes its own backup without being written.
      if (w.step_offset > 0) {
        ASSERT_EQ(::link("in.tle", "SECOND.TLE"), 0);
      }
      testing::Harness h;
      std::string message;
      int status = 0;
      {
        testing::ArmedFault armed(fault, w.target);
        status = RunProgram(h.screen, MakeFeatures(), w.args, message);
      }
      EXPECT_EQ(status, 1);
      EXPECT_EQ(message.rfind(std::string("Quarvo: ") + w.reason, 0), 0u) << message;
      EXPECT_NE(message.find(ToLower(fault.message)), std::string::npos) << message;
      EXPECT_EQ(ReadFile(w.target), before);
      if (w.step_offset > 0) {
        EXPECT_EQ(ReadFile("IN.BAK"), "older backup\r\n");
      }
      if (w.target != std::string("OUT")) {
        EXPECT_FALSE(FileExists("OUT"));
      }
      EXPECT_FALSE(testing::TemporaryFileLeft());
      const std::string log = ReadFile("QUARVO.LOG");
      EXPECT_NE(log.find(w.shown), std::string::npos) << log;
      EXPECT_NE(log.find(fault.message), std::string::npos) << log;
      EXPECT_NE(log.find("    end of Log File"), std::string::npos);
      EXPECT_NE(h.Row(3).find("Not done: " + std::string(w.reason)), std::string::npos) << h.Row(3);
    }
  }
}

TEST(UnattendedWriteFaults, AFileSizeLimitFailsTheWriteLikeAFullDisk) {
  // The 199 real sets: every element file written is well past 16 kB, the log stays below it.
  const std::vector<std::string> many = SampleLines();
  std::vector<std::string> needing_repair = many;
  needing_repair.insert(needing_repair.begin(), "stray line");
  std::vector<std::string> wrong = many;
  wrong[1][68] = wrong[1][68] == '0' ? '1' : '0';
  struct Case {
    const char* args;
    std::vector<std::string> input;
    const char* target;
    const char* reason;
  };
  const Case cases[] = {
      {"/P /V /Iin.tle /Oout /F", wrong, "in.tle", "Quarvo: IN.TLE: disk full, file left unchanged"},
      {"/P /Iin.tle /Oout /F", needing_repair, "FIXED.TLE", "Quarvo: FIXED.TLE: disk full"},
      {"/P /Iin.tle /Oout /F", many, "OUT", "Quarvo: OUT: disk full"},
      {"/C /Iin.tle /Oconv.tle", testing::AmsatFileLines(many), "CONV.TLE", "Quarvo: CONV.TLE: disk full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    testing::TempDir dir;
    WriteFile("in.tle", Crlf(c.input));
    const std::string before = c.target == std::string("in.tle") ? Crlf(c.input) : "older content\r\n";
    WriteFile(c.target, before);
    testing::Harness h;
    std::string message;
    int status = 0;
    {
      testing::FileSizeLimit limit(16 * 1024);
      status = RunProgram(h.screen, MakeFeatures(), c.args, message);
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(message, c.reason);
    EXPECT_EQ(ReadFile(c.target), before);
    EXPECT_FALSE(testing::TemporaryFileLeft());
    EXPECT_NE(ReadFile("QUARVO.LOG").find("Disk full"), std::string::npos);
  }
}

TEST(UnattendedWriteFaults, ARepairFileThatIsTheLogIsNotWrittenOverIt) {
  const std::pair<const char*, const char*> cases[] = {{"FIXED.TLE", "FIXED.TLE"}, {"failed.txt", "FAILED.TXT"}};
  for (const auto& [log_name, file] : cases) {
    SCOPED_TRACE(log_name);
    testing::TempDir dir;
    WriteFile("in.tle", Crlf(NeedingRepair()));
    testing::Harness h;
    std::string message;
    EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), std::string("/P /Iin.tle /Oout /F /L") + log_name, message), 1);
    const std::string reason = "FAILED to WRITE " + std::string(file) + " (the log file of this run)";
    EXPECT_EQ(message, "Quarvo: " + std::string(file) + ": in use as the log file of this run, not written");
    const std::vector<std::string> log = ReadLines(file);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0].rfind("   Quarvo 1.8", 0), 0u) << log[0];  // still the log, whole
    EXPECT_NE(std::find(log.begin(), log.end(), "    " + reason), log.end());
    EXPECT_EQ(log.back(), "    end of Log File");
    EXPECT_EQ(ReadFile("in.tle"), Crlf(NeedingRepair()));
    EXPECT_FALSE(FileExists("OUT"));
  }
}

TEST(UnattendedWriteFaults, TheOutputNeverTakesThePlaceOfTheSelectOrConfigurationFile) {
  struct Case {
    const char* args;
    const char* kept;
    const char* reason;
    const char* err;  // the line on standard error
  };
  const Case cases[] = {
      {"/P /Iin.tle /Sam.sel /Oam.sel /F", "am.sel", "FAILED to WRITE (AM.SEL: the select file)",
       "AM.SEL: in use as the select file, not written"},
      {"/P /Iin.tle /Sam.sel /O./AM.SEL /F", "am.sel", "FAILED to WRITE (./AM.SEL: the select file)",
       "./AM.SEL: in use as the select file, not written"},
      {"/P /Iin.tle /Oquarvo.cfg /F", "QUARVO.CFG", "FAILED to WRITE (QUARVO.CFG: the configuration file)",
       "QUARVO.CFG: in use as the configuration file, not written"},
      {"/P /Iin.tle /Osatname.dat /F", "SATNAME.DAT", "FAILED to WRITE (SATNAME.DAT: the name file)",
       "SATNAME.DAT: in use as the name file, not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempDir dir;
    WriteFile("in.tle", Crlf(SampleLines(3)));
    WriteFile("am.sel", "07530:OSCAR 7\r\n");
    WriteFile("QUARVO.CFG", Crlf(std::vector<std::string>(18, " 0")));
    WriteFile("SATNAME.DAT", "25544 ISS\r\n");
    const std::string before = ReadFile(c.kept);
    testing::Harness h;
    std::string message;
    EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), c.args, message), 1);
    EXPECT_EQ(message, std::string("Quarvo: ") + c.err);
    EXPECT_EQ(ReadFile(c.kept), before);
    EXPECT_NE(ReadFile("QUARVO.LOG").find(c.reason), std::string::npos);
  }
}

TEST(UnattendedWriteFaults, ALogThatCannotBeWrittenEndsTheRunWithTheReason) {
  struct Case {
    const char* what;
    fs::FaultStep step;
    int nth;
    int host_error;
    const char* message;  // the error's standard message
  };
  // The header is the log's first open and write; the reports are appended after it.
  const Case cases[] = {
      {"header, missing folder", fs::FaultStep::kOpen, 1, ENOENT, "Path not found"},
      {"header, read-only", fs::FaultStep::kOpen, 1, EACCES, "Permission denied"},
      {"header, disk full part-way", fs::FaultStep::kWrite, 2, ENOSPC, "Disk full"},
      {"report, disk full", fs::FaultStep::kWrite, 4, ENOSPC, "Disk full"},
      {"report, read-only", fs::FaultStep::kOpen, 2, EACCES, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    WriteFile("in.tle", Crlf(WithWrongCheckDigit()));
    WriteFile("OUT", "older content\r\n");
    testing::Harness h;
    std::string message;
    int status = 0;
    fs::InjectFault(c.step, c.nth, c.host_error, "QUARVO.LOG");
    status = RunProgram(h.screen, MakeFeatures(), "/P /V /Iin.tle /Oout /F", message);
    fs::ClearFault();
    EXPECT_EQ(status, 1);
    // The screen gives the error's standard message, standard error names the log too.
    EXPECT_EQ(message, "Quarvo: QUARVO.LOG: " + ToLower(c.message));
    EXPECT_EQ(h.TrimmedRow(1), c.message);
    EXPECT_TRUE(ReadFile("OUT") == "older content\r\n" || ReadLines("OUT") == SampleLines(3));
    EXPECT_TRUE(ReadLines("in.tle") == WithWrongCheckDigit() || ReadLines("in.tle") == SampleLines(3));
    EXPECT_FALSE(testing::TemporaryFileLeft());
  }
}

}  // namespace
}  // namespace quarvo
