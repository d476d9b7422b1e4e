// OMM catalogues through the real program as a script runs it: each form through /P, /P /V
// and /E, standard input, records that make no set (status 2, FAILED.TXT) and files that are
// not well-formed (status 1). What is written is read by python-sgp4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"
#include "support/omm_files.h"
#include "support/program_run.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

TEST(OmmRuns, EachFormRunsThroughTheSelectiveOutputAndTheCheckAndTheAges) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  ASSERT_TRUE(WriteOmmFixtures(dir.path()));
  for (const char* form : {"csv", "json", "xml", "kvn"}) {
    const std::string input = std::string("sets.") + form;
    const std::string before = ReadFile(input);
    const ProgramRun run = RunProgramBinary("/P /I" + input + " /OOUT.TLE /F");
    EXPECT_EQ(run.status, 0) << form << ": " << run.err;
    EXPECT_TRUE(Sgp4ReadsEverySet("OUT.TLE", 199)) << form;
    if (std::string(form) != "kvn") {
      EXPECT_TRUE(Sgp4ReadsOmmAsTheSets(form, input, "OUT.TLE")) << form;
    }

    // The check digits of sets made from OMM need no correction: /V leaves the file as it
    // is, in its own form, and the run goes on.
    const ProgramRun checked = RunProgramBinary("/P /V /B /I" + input + " /OCHECKED.TLE /F");
    EXPECT_EQ(checked.status, 0) << form << ": " << checked.err;
    EXPECT_EQ(ReadFile(input), before) << form;
    EXPECT_FALSE(FileExists("SETS.BAK")) << form;
    EXPECT_EQ(ReadFile("CHECKED.TLE"), ReadFile("OUT.TLE")) << form;

    const ProgramRun ages = RunProgramBinary("/E /I" + input);
    EXPECT_EQ(ages.status, 0) << form << ": " << ages.err;
    EXPECT_NE(ReadFile("QUARVO.LOG").find("ISS (ZARYA)"), std::string::npos) << form;
  }
}

TEST(OmmRuns, AnOmmFileOnStandardInput) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  ASSERT_TRUE(WriteOmmFixtures(dir.path()));
  const ProgramRun run = RunProgramInPipeline("cat spacetrack.json", "/P /I- /O-");
  EXPECT_EQ(run.status, 0) << run.err;
  WriteFile("PIPED.TLE", run.out);
  EXPECT_TRUE(Sgp4ReadsOmmAsTheSets("json", "spacetrack.json", "PIPED.TLE"));
}

// The records that make no set are left out, named in the log and FAILED.TXT; the others
// are written; the run says how many on standard error and ends with status 2.
TEST(OmmRuns, RecordsThatMakeNoSetAreLeftOutAndNamed) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  ASSERT_TRUE(WriteOmmFixtures(dir.path()));
  std::vector<std::string> rows = ReadLines("sets.csv");
  ASSERT_EQ(rows.size(), 200u);
  // Record 3 without its mean motion, record 5 with an eccentricity of 1, record 7 with a
  // row one field short.
  auto set_field = [&](std::size_t row, std::size_t field, const std::string& value) {
    std::size_t at = 0;
    for (std::size_t f = 0; f < field; ++f) at = rows[row].find(',', at) + 1;
    rows[row].replace(at, rows[row].find(',', at) - at, value);
  };
  const std::string third_name = rows[3].substr(0, rows[3].find(','));
  set_field(3, 3, "x");
  set_field(5, 4, "1.0");
  rows[7] = rows[7].substr(0, rows[7].rfind(','));
  WriteFile("BAD.CSV", Crlf(rows));
  const ProgramRun run = RunProgramBinary("/P /IBAD.CSV /OOUT.TLE /F");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("done, but 3 sets left out, listed in FAILED.TXT"), std::string::npos) << run.err;
  EXPECT_TRUE(Sgp4ReadsEverySet("OUT.TLE", 196));
  const std::vector<std::string> failed = ReadLines("FAILED.TXT");
  ASSERT_EQ(failed.size(), 3u);
  EXPECT_EQ(failed[0].substr(0, 26 + third_name.size()), "OMM record 3 (OBJECT_NAME " + third_name);
  EXPECT_NE(failed[0].find("MEAN_MOTION \"x"), std::string::npos) << failed[0];
  EXPECT_NE(failed[1].find("ECCENTRICITY"), std::string::npos) << failed[1];
  EXPECT_NE(failed[2].find("the row has 16 fields, the header 17"), std::string::npos) << failed[2];
  EXPECT_TRUE(LogHas("         " + failed[0]));
}

TEST(OmmRuns, AFileThatIsNotWellFormedIsNotLoaded) {
  TempDir dir;
  WriteFile("CUT.JSON", "[{\"OBJECT_NAME\": \"ISS (ZARYA)\",\n \"NORAD_CAT_ID\": 25");
  WriteFile("CUT.XML", "<ndm><omm><body><segment>\n<metadata><OBJECT_NAME>ISS</OBJECT_NAME>");
  for (const char* input : {"CUT.JSON", "CUT.XML"}) {
    const ProgramRun run = RunProgramBinary(std::string("/P /I") + input + " /OOUT.TLE /F");
    EXPECT_EQ(run.status, 1) << input;
    EXPECT_NE(run.err.find(std::string(input) + ": not well-formed OMM"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 2, column"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists("OUT.TLE")) << input;
    EXPECT_NE(ReadFile("QUARVO.LOG").find(std::string(input) + " is not well-formed OMM"), std::string::npos);
  }
}

}  // namespace
}  // namespace quarvo

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The first `sets` real sets, the epoch of set `newer` moved a day on.
std::vector<std::string> SetsWithOneNewer(int sets, int newer) {
  std::vector<std::string> lines = SampleLines(sets);
  std::string& line1 = lines[static_cast<std::size_t>(3 * (newer - 1) + 1)];
  line1.replace(20, 3, "021");  // day 020 -> 021 of 2018
  line1 = WithCheckDigit(line1);
  return lines;
}

// A two-line catalogue and an OMM one of the same objects, read as one: in order, each in
// its own form; --newest keeps the newest set of each catalog number.
TEST(MergedInputs, SeveralInputsAreReadAsOneCatalogueAndNewestKeepsTheNewestSets) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  ASSERT_TRUE(WriteOmmFixtures(dir.path()));
  const std::vector<std::string> few = SetsWithOneNewer(10, 5);
  WriteFile("FEW.TLE", Crlf(few));

  ProgramRun run = RunProgramBinary("/P /IFEW.TLE /Isets.json /OALL.TLE /F");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Sgp4ReadsEverySet("ALL.TLE", 209));
  const std::vector<std::string> all = ReadLines("ALL.TLE");
  ASSERT_EQ(all.size(), 627u);
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 30), few);
  EXPECT_TRUE(LogHas("    209 sets read from 2 input files:"));
  EXPECT_TRUE(LogHas("        199 sets from SETS.JSON"));

  run = RunProgramBinary("/P /Isets.json /IFEW.TLE /ONEWEST.TLE /F --newest");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> newest = ReadLines("NEWEST.TLE");
  ASSERT_EQ(newest.size(), 597u);
  // The newer set 5 of FEW.TLE stands where the OMM file's set 5 stood; of equal epochs the
  // first read, the OMM file's, is kept.
  EXPECT_EQ(newest[13], few[13]);
  EXPECT_NE(newest[13], all[43]);
  EXPECT_EQ(std::vector<std::string>(newest.begin() + 30, newest.end()),
            std::vector<std::string>(all.begin() + 60, all.end()));
  EXPECT_TRUE(LogHas("    --newest: 10 sets dropped, an older set of a catalog number that stands in a newer one:"));
  EXPECT_NE(ReadFile("QUARVO.LOG").find("22826:ITAMSAT (IO-26)      epoch 18020.91808878 (set # 5)"),
            std::string::npos);

  // The same for two-line text on standard input.
  run = RunProgramInPipeline("cat FEW.TLE ALL.TLE", "/P /I- /O- --newest");
  EXPECT_EQ(run.status, 0) << run.err;
  WriteFile("PIPED.TLE", run.out);
  EXPECT_EQ(ReadLines("PIPED.TLE").size(), 597u);
  EXPECT_EQ(ReadLines("PIPED.TLE")[13], few[13]);

  // The ages of both files' sets.
  run = RunProgramBinary("/E /IFEW.TLE /Isets.kvn");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(LogHas("    209 sets read from 2 input files:"));
}

TEST(MergedInputs, TheLogCountsOneSetAsOneSet) {
  TempDir dir;
  WriteFile("ONE.TLE", Crlf(SampleLines(1)));
  WriteFile("TWO.TLE", Crlf(SetsWithOneNewer(2, 1)));
  const ProgramRun run = RunProgramBinary("/P /IONE.TLE /ITWO.TLE /OALL.TLE /F --newest");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(LogHas("    3 sets read from 2 input files:"));
  EXPECT_TRUE(LogHas("        1 set from ONE.TLE"));
  EXPECT_TRUE(LogHas("        2 sets from TWO.TLE"));
  EXPECT_TRUE(LogHas("    --newest: 1 set dropped, an older set of a catalog number that stands in a newer one:"));
  ASSERT_EQ(RunProgramBinary("/P /IONE.TLE /OONE.OUT /F --newest").status, 0);
  EXPECT_TRUE(LogHas("    1 set read from 1 input file:"));
}

TEST(MergedInputs, JobsOnOneFileAreRefusedAndNoInputIsWrittenOver) {
  TempDir dir;
  WriteFile("A.TLE", Crlf(SampleLines(5)));
  WriteFile("B.TLE", Crlf(SampleLines(8)));
  const std::string b = ReadFile("B.TLE");
  struct Case {
    const char* args;
    const char* reason;
  } cases[] = {
      {"/P /V /IA.TLE /IB.TLE /OOUT.TLE", "Quarvo: /V corrects one input file in place: give /I once"},
      {"/P /V /IA.TLE /OOUT.TLE --newest",
       "Quarvo: /V corrects the input file in place as it stands: not with --newest"},
      {"/C /IA.TLE /IB.TLE /OOUT.TLE", "Quarvo: /C converts one AMSAT file: give /I once"},
      {"/P /IA.TLE /IB.TLE /OB.TLE /F", "Quarvo: B.TLE: in use as the input file, not written"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunProgramBinary(c.args);
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.args << ": " << run.err;
    EXPECT_EQ(ReadFile("B.TLE"), b) << c.args;
    EXPECT_FALSE(FileExists("OUT.TLE")) << c.args;
    EXPECT_FALSE(FileExists("A.BAK")) << c.args;
  }
}

}  // namespace
}  // namespace quarvo
