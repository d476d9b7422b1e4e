// Damaged sets further down a real catalogue, as downloads damage them, through the program
// binary as a script runs it: every file written is read by python-sgp4 in full, the damaged
// set is in none of them but in FAILED.TXT as it was read, and the run ends with status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

constexpr std::size_t kDamagedSet = 4;  // set 5, a later set: the first set stays clean
constexpr int kSampleSets = 199;

struct Damage {
  const char* what;
  int line;  // 1 or 2
  std::string (*damage)(std::string line);
  const char* fault;  // as the log names it
};

const Damage kDamages[] = {
    {"line 1 cut after column 60", 1, [](std::string l) { return l.substr(0, 60); }, "line 1 ends after column 60"},
    {"line 2 cut after column 52", 2, [](std::string l) { return l.substr(0, 52); }, "line 2 ends after column 52"},
    {"line 2 cut at the revolution number", 2, [](std::string l) { return l.substr(0, 66); },
     "line 2 ends after column 66"},
    {"a character dropped in the middle", 1, [](std::string l) { return l.erase(40, 1); },
     "line 1 column 43 holds \" \" where a digit belongs"},
    {"a letter O for a zero in the inclination", 2, [](std::string l) { return l.replace(8, 1, "O"); },
     "line 2 column 9 holds \"O\" where a digit belongs"},
    {"a NUL in a number field", 1,
     [](std::string l) {
       l[40] = '\0';
       return l;
     },
     "line 1 column 41 holds NUL where a digit belongs"},
};

TEST(DamagedSetRun, IsLeftOutToFailedTxtAndTheRestIsWrittenWithStatus2) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::vector<std::string> clean = SampleLines();
  std::vector<std::string> kept = clean;
  kept.erase(kept.begin() + kDamagedSet * 3, kept.begin() + kDamagedSet * 3 + 3);
  const std::string catalog = clean[kDamagedSet * 3 + 1].substr(2, 5);
  for (const Damage& d : kDamages) {
    std::vector<std::string> lines = clean;
    std::string& damaged = lines[kDamagedSet * 3 + static_cast<std::size_t>(d.line)];
    damaged = d.damage(damaged);
    const std::vector<std::string> set(lines.begin() + kDamagedSet * 3, lines.begin() + kDamagedSet * 3 + 3);
    for (const char* args :
         {"/P /Id.tle /Oout.tle /F", "/P /V /Id.tle /Oout.tle /F", "/P /V /B /Id.tle /Oout.tle /F"}) {
      SCOPED_TRACE(std::string(d.what) + ", " + args);
      TempDir dir;
      WriteFile("d.tle", Crlf(lines));
      const testing::ProgramRun run = testing::RunProgramBinary(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, "Quarvo: done, but 1 set left out, listed in FAILED.TXT\n");
      EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf(set));
      EXPECT_TRUE(testing::Sgp4ReadsEverySet("OUT.TLE", kSampleSets - 1));
      EXPECT_TRUE(testing::Sgp4ReadsTheValuesOf("OUT.TLE", testing::SampleElementsPath(), kSampleSets - 1));
      const std::string how(args);
      if (how.find("/V") != std::string::npos) {
        // Corrected in place without the damaged set (the plus signs of the sample's
        // exponents stripped with /B); the backup holds the file as it was.
        if (how.find("/B") == std::string::npos) {
          EXPECT_EQ(ReadLines("d.tle"), kept);
        }
        EXPECT_TRUE(testing::Sgp4ReadsEverySet("d.tle", kSampleSets - 1));
        EXPECT_EQ(ReadFile("D.BAK"), Crlf(lines));
      } else {
        EXPECT_EQ(ReadFile("d.tle"), Crlf(lines));
      }
      const std::vector<std::string> log = ReadLines("QUARVO.LOG");
      const auto named = std::find_if(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(catalog + ":") != std::string::npos && line.find(d.fault) != std::string::npos;
      });
      EXPECT_NE(named, log.end()) << "the log names the set, its line, column and what was found";
      EXPECT_FALSE(LogHas("          " + catalog + ":" + clean[kDamagedSet * 3].substr(0, 20)))
          << "the damaged set is given no check digit";
    }
  }
}

// Where FAILED.TXT cannot be written (a folder of that name, or the input itself named so),
// the damaged set would be lost without a trace: the run is not done, status 1, and the
// reason names FAILED.TXT.
TEST(DamagedSetRun, AFailedTxtThatCannotBeWrittenIsAJobNotDone) {
  std::vector<std::string> lines = SampleLines(10);
  lines[kDamagedSet * 3 + 2][9] = 'O';
  {
    TempDir dir;
    WriteFile("d.tle", Crlf(lines));
    std::filesystem::create_directory("FAILED.TXT");
    const testing::ProgramRun run = testing::RunProgramBinary("/P /Id.tle /Oout.tle /F");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("Quarvo: FAILED.TXT: ", 0), 0u) << run.err;
    EXPECT_TRUE(LogHas("    FAILED to WRITE FAILED.TXT (Path/File access error) -- these are lost")) << run.err;
  }
  {
    TempDir dir;
    WriteFile("FAILED.TXT", Crlf(lines));
    const testing::ProgramRun run = testing::RunProgramBinary("/P /IFAILED.TXT /Oout.tle /F");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: FAILED.TXT: in use as the input file, not written\n");
    EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf(lines));
  }
}

// A clean catalogue leaves nothing out: status 0, and no FAILED.TXT.
TEST(DamagedSetRun, NothingLeftOutIsStatus0) {
  TempDir dir;
  WriteFile("d.tle", Crlf(SampleLines()));
  const testing::ProgramRun run = testing::RunProgramBinary("/P /V /Id.tle /Oout.tle /F");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(FileExists("FAILED.TXT"));
}

}  // namespace
}  // namespace quarvo
