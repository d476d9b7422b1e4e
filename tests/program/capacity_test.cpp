// Runs that hold more than 1000 sets (--max-sets=N, QUARVO_MAX_SETS=N) on catalogues of a
// few thousand real sets under catalog numbers of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "feature_table.h"
#include "program/startup.h"
#include "screen/keys.h"
#include "services/features.h"
#include "support/catalogue.h"
#include "support/harness.h"
#include "support/program_run.h"
#include "support/sgp4_reader.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::CatalogText;
using testing::Catalogue;
using testing::CatalogueLines;
using testing::Crlf;
using testing::FileExists;
using testing::LogHas;
using testing::ReadLines;
using testing::RunProgramBinary;
using testing::TempDir;
using testing::WriteFile;

std::string WithVariable(const std::string& value) { return "export QUARVO_MAX_SETS='" + value + "'; "; }

std::set<std::string> FolderFiles() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename().string());
  return names;
}

// The lines of a file with the names' trailing blanks gone, as the program writes them.
std::vector<std::string> Trimmed(std::vector<std::string> lines) {
  for (std::string& line : lines) line = TrimRight(line);
  return lines;
}

TEST(Capacity, ABadValueIsRefusedBeforeAnythingIsReadOrWritten) {
  const std::string range = ": the number of sets must lie between 1000 and 1000000\n";
  const std::string not_number = ": not a whole number of sets\n";
  const struct {
    const char* option;
    const char* variable;
    std::string err;
  } cases[] = {
      {"--max-sets=999", "", "Quarvo: --max-sets=999" + range},
      {"--max-sets=1000001", "", "Quarvo: --max-sets=1000001" + range},
      {"--MAX-SETS=99999999999999999999", "", "Quarvo: --max-sets=99999999999999999999" + range},
      {"--max-sets=0", "", "Quarvo: --max-sets=0" + range},
      {"--max-sets=12x", "", "Quarvo: --max-sets=12x" + not_number},
      {"--max-sets=-5000", "", "Quarvo: --max-sets=-5000" + not_number},
      {"--max-sets=", "", "Quarvo: --max-sets=" + not_number},
      {"--max-sets", "", "Quarvo: --max-sets=" + not_number},
      {"--max-sets=5000 --max-sets=50", "", "Quarvo: --max-sets=50" + range},
      {"", "lots", "Quarvo: QUARVO_MAX_SETS=lots" + not_number},
      {"", "500", "Quarvo: QUARVO_MAX_SETS=500" + range},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " / " + c.variable);
    TempDir dir;
    WriteFile("IN.TLE", Catalogue(3));
    WriteFile("SEL.SEL", "00001:ONE\r\n");
    const testing::ProgramRun run = RunProgramBinary("/P /IIN.TLE /SSEL.SEL /OOUT /F " + std::string(c.option),
                                                     "/dev/null", WithVariable(c.variable));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    // No log, no output: the two files given are all the folder holds.
    EXPECT_EQ(FolderFiles(), (std::set<std::string>{"IN.TLE", "SEL.SEL"}));
  }
}

// The selective output with and without a select file, the check digits with /V, the age
// analysis of /E: the option or the variable (the option wins) holds the few thousand sets.
TEST(Capacity, TheUnattendedRunsWorkOnTheLargerTable) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  WriteFile("ALL.TLE", Catalogue(3000));
  std::vector<std::string> select;
  for (int i = 1; i <= 3000; i += 2) select.push_back(CatalogText(i) + ":SAT");
  WriteFile("ODD.SEL", Crlf(select));

  const struct {
    const char* args;
    const char* variable;
    int sets;
  } runs[] = {
      {"/P /IALL.TLE /OOUT /F --max-sets=5000", "", 3000},
      {"/P /V /IALL.TLE /OOUT /F", "5000", 3000},
      {"/P /IALL.TLE /OOUT /F --max-sets=3000", "1000", 3000},
      {"/P /V /IALL.TLE /SODD.SEL /OOUT /F --max-sets=3000", "", 1500},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.args);
    std::filesystem::remove("OUT");
    const testing::ProgramRun run = RunProgramBinary(r.args, "/dev/null", WithVariable(r.variable));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(testing::Sgp4ReadsEverySet("OUT", r.sets));
    if (r.sets == 3000) {
      EXPECT_EQ(ReadLines("OUT"), Trimmed(CatalogueLines(3000)));
    }
  }
  const std::vector<std::string> out = ReadLines("OUT");
  ASSERT_EQ(out.size(), 4500u);
  EXPECT_EQ(out[1].substr(2, 5), "00001");
  EXPECT_EQ(out[4500 - 2].substr(2, 5), "02999");
  EXPECT_TRUE(LogHas("          Number of Elements in Input File: 3000 "));

  const testing::ProgramRun ages = RunProgramBinary("/E /IALL.TLE --max-sets=5000");
  ASSERT_EQ(ages.status, 0) << ages.err;
  int age_lines = 0;
  for (const std::string& line : ReadLines("QUARVO.LOG")) age_lines += line.find(" days old") != std::string::npos;
  EXPECT_EQ(age_lines, 3000);
  EXPECT_TRUE(LogHas("         Number of Elements in Input File: 3000 "));
}

// One set or select line past the capacity ends the program as it does past 1000, the
// reason naming the capacity in force and the option that holds more.
TEST(Capacity, OneSetPastTheCapacityEndsTheProgramNamingIt) {
  const struct {
    const char* args;
    int sets;
    int select_lines;
    const char* err;
    const char* limited;
  } cases[] = {
      {"/P /IALL.TLE /OOUT /F", 1001, 0, "Quarvo: ALL.TLE: more than 1000 element sets; --max-sets=N holds more\n",
       "        Limited to 1000 sets of Nasa 2-Line elements."},
      {"/P /IALL.TLE /OOUT /F --max-sets=2000", 2001, 0,
       "Quarvo: ALL.TLE: more than 2000 element sets; --max-sets=N holds more\n",
       "        Limited to 2000 sets of Nasa 2-Line elements."},
      {"/P /IALL.TLE /OOUT /F --max-sets=2000", 2000, 2001,
       "Quarvo: MANY.SEL: more than 2000 select file lines; --max-sets=N holds more\n",
       "        Limited to 2000 sets of Nasa 2-Line elements."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    WriteFile("ALL.TLE", Catalogue(c.sets));
    std::string args = c.args;
    if (c.select_lines > 0) {
      std::vector<std::string> select;
      for (int i = 1; i <= c.select_lines; ++i) select.push_back(CatalogText(i) + ":SAT");
      WriteFile("MANY.SEL", Crlf(select));
      args += " /SMANY.SEL";
    }
    const testing::ProgramRun run = RunProgramBinary(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_NE(run.out.find(c.limited), std::string::npos) << run.out;
    EXPECT_FALSE(FileExists("OUT"));
  }
}

// The interactive start loads a catalogue of more than 1000 sets and shows their count.
TEST(Capacity, TheInteractiveStartLoadsTheLargerFile) {
  TempDir dir;
  WriteFile("QUARVO.CFG", Crlf({" 0", "", "OUTPUT.TLE", " 0", "-1", "QUARVO.LOG", "", " 0", "", "", "", "", " 7", " 0",
                                " 7", " 0", " 7", " 0"}));
  WriteFile("ALL.TLE", Catalogue(3000));
  testing::Harness h;
  h.Keys({"Q"});
  std::string message;
  RunProgram(h.screen, MakeFeatures(), "/IALL.TLE --max-sets=5000", message);
  EXPECT_EQ(message, "");
  ASSERT_FALSE(h.terminal.seen.empty());
  EXPECT_EQ(h.SeenText(0, 22, 27, 19), "ALL.TLE (3000)     ");
}

// The duplicate check of a catalogue joined with an older download of it keeps the newer
// set of each satellite, in the place of the first.
TEST(Capacity, TheDuplicateCheckOfTwoJoinedCataloguesKeepsTheNewerSets) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  std::vector<std::string> joined = CatalogueLines(2500, 1, true);
  for (const std::string& line : CatalogueLines(2500)) joined.push_back(line);
  WriteFile("JOINED.TLE", Crlf(joined));
  testing::Harness h;
  h.options.max_sets = 5000;
  h.state.table.Create(h.state.options.max_sets);
  h.state.config.input_file = "JOINED.TLE";
  const Features features = MakeFeatures();
  TakeSetsRead(h.state.run,
               features.check_duplicates(h.state.options, h.state.config, h.state.run, h.state.files, h.screen));
  EXPECT_EQ(h.state.run.element_count, 5000);
  EXPECT_EQ(ReadLines("NODUPS.TLE"), Trimmed(CatalogueLines(2500)));
  EXPECT_TRUE(testing::Sgp4ReadsEverySet("NODUPS.TLE", 2500));
}

}  // namespace
}  // namespace quarvo
