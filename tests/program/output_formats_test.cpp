// The output format chosen on the command line with --format, as a script runs the program.
#include <gtest/gtest.h>

#include <memory>

#include "core/element_file_reader.h"
#include "core/element_file_writer.h"
#include "services/output_format.h"
#include "support/harness.h"
#include "support/program_run.h"
#include "support/satellitejs_reader.h"
#include "support/sgp4_reader.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::FileExists;
using testing::LogHas;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The program's own reading is not trusted for the result: an independent SGP4 reader takes the
// values from the OMM output and compares them with the two-line sample the run started from, for
// all 199 sets.
TEST(FormatSwitch, WritesTheSelectiveOutputInEachOmmFormThatPythonSgp4Reads) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::string sample = ReadFile(testing::SampleElementsPath());
  struct Case {
    const char* args;
    const char* form;
    const char* report;
  };
  // Switch and value are taken in any letter case, as --FORMAT=Json shows, and the xml case puts
  // /A in front so that the later --format has to override it.
  for (const Case& c : {Case{"--format=csv", "csv", "CSV"}, Case{"--FORMAT=Json", "json", "JSON"},
                        Case{"/A --format=xml", "xml", "XML"}, Case{"--format=kvn", "kvn", "KVN"}}) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    WriteFile("in.tle", sample);
    const testing::ProgramRun run = testing::RunProgramBinary(std::string("/P /F /Iin.tle /Oout.omm ") + c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(testing::Sgp4ReadsOmmValuesOf("OUT.OMM", c.form, testing::SampleElementsPath(), 199));
    // satellite.js is a second reader for JSON alone; where it is not installed the python-sgp4
    // check still stands.
    if (std::string(c.form) == "json" && testing::SatelliteJsAvailable()) {
      EXPECT_TRUE(testing::SatelliteJsReadsTheValuesOf("OUT.OMM", testing::SampleElementsPath(), 199));
    }
    EXPECT_TRUE(LogHas(std::string("   Input File: IN.TLE   Output File: OUT.OMM    OMM ") + c.report + " Format"));
  }
}

TEST(FormatSwitch, TleAndAmsatAreNAndAAndTheLastGivenWins) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::string sample = ReadFile(testing::SampleElementsPath());
  // Each pair ends with the word that must win: /N after json, TLE after /A, tle after amsat. If
  // the earlier word won, the output would be JSON or AMSAT text and differ from the sample.
  for (const char* args : {"--format=json /N", "/A --format=TLE", "--format=amsat --format=tle"}) {
    SCOPED_TRACE(args);
    TempDir dir;
    WriteFile("in.tle", sample);
    EXPECT_EQ(testing::RunProgramBinary(std::string("/P /F /Iin.tle /Oout.tle ") + args).status, 0);
    // Equal bytes, not just equal values: two-line sets written back as two-line sets come out
    // unchanged.
    EXPECT_EQ(ReadFile("OUT.TLE"), sample);
  }
  TempDir dir;
  WriteFile("in.tle", sample);
  EXPECT_EQ(testing::RunProgramBinary("/P /F /Iin.tle /Oout.txt --format=kvn --format=amsat").status, 0);
  // An AMSAT file opens with the 11 characters "Satellite: ", so this prefix is enough to tell it
  // from KVN, the format named first.
  EXPECT_EQ(ReadFile("OUT.TXT").substr(0, 11), "Satellite: ");
}

TEST(FormatSwitch, ABadValueEndsTheStartNamingTheValueAndTheChoices) {
  // An unknown value, an empty one, no equals sign at all, and an unknown value in capitals.
  for (const char* word : {"--format=yaml", "--format=", "--format", "--FORMAT=NASA"}) {
    SCOPED_TRACE(word);
    TempDir dir;
    WriteFile("in.tle", ReadFile(testing::SampleElementsPath()));
    const testing::ProgramRun run = testing::RunProgramBinary(std::string("/P /Iin.tle ") + word);
    EXPECT_EQ(run.status, 1);
    // "--format=" is 9 characters long, so "--FORMAT=NASA" gives "nasa", the lower case the
    // message uses. The bare "--format" has only 8, and substr(9) on it would throw, hence the
    // size test; it is reported like an empty value.
    const std::string value = std::string(word).size() > 9 ? ToLower(std::string(word).substr(9)) : "";
    EXPECT_EQ(run.err,
              "Quarvo: --format=" + value + " is no output format: choose tle, amsat, csv, json, xml or kvn\n");
    // The refusal comes before the run begins, so neither a log nor an output file may be left
    // behind.
    EXPECT_FALSE(FileExists("QUARVO.LOG"));
    EXPECT_FALSE(FileExists("OUTPUT.020"));
  }
}

// A filter or a sort of an OMM catalogue does not round its values through the two-line
// columns: read and written in its own form, the catalogue comes out as it went in.
TEST(FormatSwitch, AnOmmCatalogueWrittenInItsOwnFormIsTheSameFile) {
  TempDir dir;
  ElementTable table(kTableCapacity);
  ASSERT_EQ(ReadElementSets(testing::SampleElementsPath(), table).sets, 199);
  for (const auto& [form, format] : {std::pair{"csv", OutputFormat::kCsv}, std::pair{"json", OutputFormat::kJson},
                                     std::pair{"xml", OutputFormat::kXml}, std::pair{"kvn", OutputFormat::kKvn}}) {
    SCOPED_TRACE(form);
    std::unique_ptr<ElementEncoding> encoding = EncodingOf(format, "2027-01-03T12:00:00");
    ASSERT_EQ(WriteElementFile("IN.OMM", table.sets(), *encoding), 0);
    // The name in.omm is the same for all four forms and --format speaks only of the output, so
    // the program has to recognise the input's form from its content.
    const testing::ProgramRun run = testing::RunProgramBinary(std::string("/P /F /Iin.omm /Oout.omm --format=") + form);
    EXPECT_EQ(run.status, 0) << run.err;
    // The folder is shared by all passes, but an OUT.OMM left from the previous form could not
    // match the new IN.OMM.
    EXPECT_EQ(ReadFile("OUT.OMM"), ReadFile("IN.OMM"));
  }
}

TEST(FormatSwitch, TwoLineSetsWrittenFromOmmNameTheDigitsLostInTheLog) {
  TempDir dir;
  // Only two values are too long for their columns. Angles hold four decimals: 34.24426 becomes
  // 34.2443, a change of 4E-05. Mean motion holds eight: 10.848691638 becomes 10.84869164, a
  // change of 2E-09.
  WriteFile("in.json",
            R"([{"OBJECT_NAME":"VANGUARD 1","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320",)"
            R"("MEAN_MOTION":10.848691638,"ECCENTRICITY":0.1845686,"INCLINATION":34.24426,)"
            R"("RA_OF_ASC_NODE":225.5254,"ARG_OF_PERICENTER":162.2516,"MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,)"
            R"("CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":5,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":21814,)"
            R"("BSTAR":-2.2483e-05,"MEAN_MOTION_DOT":-1.6e-07,"MEAN_MOTION_DDOT":0}])");
  const testing::ProgramRun run = testing::RunProgramBinary("/P /F /Iin.json /Oout.tle");
  // Lost digits are reported in the log but do not count as a failure.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(LogHas("    OMM values rounded into the two-line columns:"));
  EXPECT_TRUE(LogHas("      angles            1 set lost digits, largest change 4E-05 degrees"));
  EXPECT_TRUE(LogHas("      MEAN_MOTION       1 set lost digits, largest change 2E-09 revs per day"));
  if (testing::Sgp4Available()) {
    EXPECT_TRUE(testing::Sgp4ReadsEverySet("OUT.TLE", 1));
  }
}

// A set chosen by the select file is written under the entry's name, and its other values
// as its record has them.
TEST(FormatSwitch, ASetRenamedByTheSelectFileKeepsItsRecordsValues) {
  TempDir dir;
  // RCS_SIZE has no place in a two-line set, so it can reach the output only if the record itself
  // is carried along.
  WriteFile("in.json",
            R"([{"OBJECT_NAME":"VANGUARD 1","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320",)"
            R"("MEAN_MOTION":10.848691638,"ECCENTRICITY":0.1845686,"INCLINATION":34.24426,)"
            R"("RA_OF_ASC_NODE":225.5254,"ARG_OF_PERICENTER":162.2516,"MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,)"
            R"("CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":5,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":21814,)"
            R"("BSTAR":-2.2483e-05,"MEAN_MOTION_DOT":-1.6e-07,"MEAN_MOTION_DDOT":0,"RCS_SIZE":"SMALL"}])");
  // The entry 00005 has to match NORAD_CAT_ID 5, written without leading zeros in the record; the
  // text after the colon replaces VANGUARD 1.
  WriteFile("pick.sel", "00005:OLDEST ONE\r\n");
  const testing::ProgramRun run = testing::RunProgramBinary("/P /F /Iin.json /Spick.sel /Oout.json --format=json");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string json = ReadFile("OUT.JSON");
  // Values passed through the two-line columns would show here as 10.84869164 and 34.2443. The
  // space after each colon is the writer's layout; the input has none.
  for (const char* member : {"\"OBJECT_NAME\": \"OLDEST ONE\"", "\"MEAN_MOTION\": 10.848691638",
                             "\"INCLINATION\": 34.24426", "\"RCS_SIZE\": \"SMALL\""}) {
    EXPECT_NE(json.find(member), std::string::npos) << member << "\n" << json;
  }
}

}  // namespace
}  // namespace quarvo
