// The output format chosen on the command line with --format, as a script runs the program.
#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/program_run.h"
#include "support/sgp4_reader.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::FileExists;
using testing::LogHas;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(FormatSwitch, WritesTheSelectiveOutputInEachOmmFormThatPythonSgp4Reads) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::string sample = ReadFile(testing::SampleElementsPath());
  struct Case {
    const char* args;
    const char* form;
    const char* report;
  };
  for (const Case& c : {Case{"--format=csv", "csv", "CSV"}, Case{"--FORMAT=Json", "json", "JSON"},
                        Case{"/A --format=xml", "xml", "XML"}, Case{"--format=kvn", "kvn", "KVN"}}) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    WriteFile("in.tle", sample);
    const testing::ProgramRun run = testing::RunProgramBinary(std::string("/P /F /Iin.tle /Oout.omm ") + c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(testing::Sgp4ReadsOmmValuesOf("OUT.OMM", c.form, testing::SampleElementsPath(), 199));
    EXPECT_TRUE(LogHas(std::string("   Input File: IN.TLE   Output File: OUT.OMM    OMM ") + c.report + " Format"));
  }
}

TEST(FormatSwitch, TleAndAmsatAreNAndAAndTheLastGivenWins) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::string sample = ReadFile(testing::SampleElementsPath());
  for (const char* args : {"--format=json /N", "/A --format=TLE", "--format=amsat --format=tle"}) {
    SCOPED_TRACE(args);
    TempDir dir;
    WriteFile("in.tle", sample);
    EXPECT_EQ(testing::RunProgramBinary(std::string("/P /F /Iin.tle /Oout.tle ") + args).status, 0);
    EXPECT_EQ(ReadFile("OUT.TLE"), sample);
  }
  TempDir dir;
  WriteFile("in.tle", sample);
  EXPECT_EQ(testing::RunProgramBinary("/P /F /Iin.tle /Oout.txt --format=kvn --format=amsat").status, 0);
  EXPECT_EQ(ReadFile("OUT.TXT").substr(0, 11), "Satellite: ");
}

TEST(FormatSwitch, ABadValueEndsTheStartNamingTheValueAndTheChoices) {
  for (const char* word : {"--format=yaml", "--format=", "--format", "--FORMAT=NASA"}) {
    SCOPED_TRACE(word);
    TempDir dir;
    WriteFile("in.tle", ReadFile(testing::SampleElementsPath()));
    const testing::ProgramRun run = testing::RunProgramBinary(std::string("/P /Iin.tle ") + word);
    EXPECT_EQ(run.status, 1);
    const std::string value = std::string(word).size() > 9 ? ToLower(std::string(word).substr(9)) : "";
    EXPECT_EQ(run.err,
              "Quarvo: --format=" + value + " is no output format: choose tle, amsat, csv, json, xml or kvn\n");
    EXPECT_FALSE(FileExists("QUARVO.LOG"));
    EXPECT_FALSE(FileExists("OUTPUT.020"));
  }
}

}  // namespace
}  // namespace quarvo
