// Element files written as OMM in its four forms, read by python-sgp4's own OMM readers.
#include <gtest/gtest.h>

#include <memory>

#include "core/element_file_reader.h"
#include "core/element_file_writer.h"
#include "files/file_system.h"
#include "support/harness.h"
#include "support/omm_sets.h"
#include "support/satellitejs_reader.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The tests' expected values, such as eccentricity 0.1845686, are fields of this pair of lines, so
// changing the lines means changing those too.
const std::string kLine1 = testing::kVanguardLine1;
const std::string kLine2 = testing::kVanguardLine2;

// Fixes the creation date, so that the headers that carry it can be compared exactly. The text is
// read while the temporary folder still exists, since dir is destroyed only after the return value
// is made. A failed write is reported with EXPECT_EQ because ASSERT_EQ cannot be used in a
// function that returns a value.
std::string Written(const std::vector<ElementSet>& sets, ElementFormat format) {
  TempDir dir;
  std::unique_ptr<ElementEncoding> encoding = EncodingOf(format, "2027-01-03T12:00:00");
  EXPECT_EQ(WriteElementFile("OUT", sets, *encoding), 0);
  return ReadFile("OUT");
}

// The lines of a text ended by CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    // Without a further CR LF, end is npos and substr cuts the oversized count down to the rest of
    // the text. A final CR LF adds no empty line, but two in a row do: "a\r\n\r\nb" gives "a", ""
    // and "b".
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// The parameter pairs the format to write with the name of that form, which is handed to the
// Python reader and also ends the test's name.
class RealSetsAsOmm : public ::testing::TestWithParam<std::pair<ElementFormat, const char*>> {};

TEST_P(RealSetsAsOmm, GivePythonSgp4TheValuesOfTheTwoLineSets) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  ElementTable table(kTableCapacity);
  // The count is asserted first, since a table with sets missing would make the later comparison
  // meaningless.
  ASSERT_EQ(ReadElementSets(testing::SampleElementsPath(), table).sets, 199);
  ASSERT_EQ(WriteElementFile("OUT.OMM", table.sets(), GetParam().first), 0);
  // The reference is the original two-line file and not the table, so a value spoilt on reading
  // shows up here as well as one spoilt on writing.
  EXPECT_TRUE(testing::Sgp4ReadsOmmValuesOf("OUT.OMM", GetParam().second, testing::SampleElementsPath(), 199));
}

INSTANTIATE_TEST_SUITE_P(EveryForm, RealSetsAsOmm,
                         ::testing::Values(std::pair{ElementFormat::kCsv, "csv"},
                                           std::pair{ElementFormat::kJson, "json"},
                                           std::pair{ElementFormat::kXml, "xml"},
                                           std::pair{ElementFormat::kKvn, "kvn"}),
                         [](const auto& param_info) { return std::string(param_info.param.second); });

TEST(RealSetsAsOmmJson, GiveSatelliteJsTheValuesOfTheTwoLineSets) {
  QUARVO_SKIP_WITHOUT_SATELLITE_JS();
  TempDir dir;
  ElementTable table(kTableCapacity);
  ASSERT_EQ(ReadElementSets(testing::SampleElementsPath(), table).sets, 199);
  ASSERT_EQ(WriteElementFile("OUT.JSON", table.sets(), ElementFormat::kJson), 0);
  EXPECT_TRUE(testing::SatelliteJsReadsTheValuesOf("OUT.JSON", testing::SampleElementsPath(), 199));
  // A value changed in the file is one satellite.js reads otherwise.
  std::string json = ReadFile("OUT.JSON");
  json.replace(json.find("\"ECCENTRICITY\": 0.0011799"), 26, "\"ECCENTRICITY\": 0.0011798");
  WriteFile("OUT.JSON", json);
  EXPECT_FALSE(testing::SatelliteJsReadsTheValuesOf("OUT.JSON", testing::SampleElementsPath(), 199));
}

TEST(OmmJson, IsAnArrayOfFlatObjectsWithNumbersAsNumbers) {
  // The quotes in the first name call for escaping, and the second set shows how two objects are
  // joined.
  const std::vector<ElementSet> sets = {ElementSet::From("SAT \"A\"", kLine1, kLine2),
                                        ElementSet::From("SAT B", kLine1, kLine2)};
  const std::string json = Written(sets, ElementFormat::kJson);
  // Forty characters reach three blanks into the next line's indent of four, enough to show that
  // the name's closing quote and comma stand right.
  EXPECT_EQ(json.substr(0, 40), "[{\r\n    \"OBJECT_NAME\": \"SAT \\\"A\\\"\",\r\n   ");
  EXPECT_NE(json.find("\"ECCENTRICITY\": 0.1845686,"), std::string::npos);
  EXPECT_NE(json.find("\"BSTAR\": -0.22483E-4,"), std::string::npos);
  EXPECT_NE(json.find("\"CLASSIFICATION_TYPE\": \"U\","), std::string::npos);
  // The last member of an object has no comma after it, and a zero is written as a plain 0.
  EXPECT_NE(json.find("\"MEAN_MOTION_DDOT\": 0\r\n},{\r\n    \"OBJECT_NAME\": \"SAT B\""), std::string::npos);
  EXPECT_EQ(json.substr(json.size() - 6), "\r\n}]\r\n");
  // With no sets the file is still valid JSON, an empty array.
  EXPECT_EQ(Written({}, ElementFormat::kJson), "[]\r\n");
}

TEST(OmmCsv, IsCelesTraksSeventeenColumnsWithFieldsQuotedWhereTheyMustBe) {
  const std::vector<ElementSet> sets = {ElementSet::From("SAT, \"A\"", kLine1, kLine2)};
  // The name is quoted because it holds a comma and quotes, and each inner quote is doubled: SAT,
  // "A" ends in three quotes, two for the one after A and one to close the field. The other fields
  // stay bare.
  EXPECT_EQ(Written(sets, ElementFormat::kCsv),
            "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
            "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
            "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n"
            "\"SAT, \"\"A\"\"\",1958-002B,2020-10-13T04:52:48.472320,10.84869164,0.1845686,34.2443,225.5254,"
            "162.2516,205.2356,0,U,5,999,21814,-0.22483E-4,-0.00000016,0\r\n");
}

// VANGUARD 1 from a record holding its name, a mean motion of more digits than two-line
// sets have, and `extra`.
ElementSet WithRecord(std::vector<OmmRecord::Item> extra) {
  std::vector<OmmRecord::Item> items = {{"OBJECT_NAME", "VANGUARD 1"}, {"MEAN_MOTION", "10.848691638"}};
  for (OmmRecord::Item& item : extra) items.push_back(std::move(item));
  return testing::VanguardFromRecord(std::move(items));
}

TEST(OmmCsv, KeepsAFurtherColumnOnlyWhereEverySetCarriesIt) {
  // COUNTRY_CODE is in both records but RCS_SIZE only in the first, so RCS_SIZE must be dropped
  // from the header and from the first row alike.
  const std::vector<ElementSet> sets = {WithRecord({{"RCS_SIZE", "SMALL"}, {"COUNTRY_CODE", "US"}}),
                                        WithRecord({{"COUNTRY_CODE", "US"}})};
  const std::vector<std::string> lines = Lines(Written(sets, ElementFormat::kCsv));
  // One header and two rows; the assertion also guards the indexing below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].ends_with(",MEAN_MOTION_DDOT,COUNTRY_CODE")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(",0,US")) << lines[1];
  // The mean motion keeps its ninth decimal, which a two-line field of eight decimals would lose.
  EXPECT_NE(lines[1].find(",10.848691638,"), std::string::npos);
  // A set read from two-line text has none: the columns are CelesTrak's seventeen.
  const std::vector<ElementSet> mixed = {sets[0], ElementSet::From("SAT", kLine1, kLine2)};
  EXPECT_TRUE(Lines(Written(mixed, ElementFormat::kCsv))[0].ends_with(",MEAN_MOTION_DDOT"));
}

TEST(OmmXml, IsAnNdmDocumentOfOmmMessagesWithTheSetsOwnFurtherKeywordsUserDefined) {
  const std::string xml =
      Written({WithRecord({{"RCS_SIZE", "S<M>&L"}, {"COMMENT", "FROM A SERVICE"}})}, ElementFormat::kXml);
  // Each part is searched for by itself, so order is checked only within a part, such as COMMENT
  // coming directly before OBJECT_NAME.
  for (const std::string part :
       {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ndm ", "<omm id=\"CCSDS_OMM_VERS\" version=\"2.0\">",
        "<CREATION_DATE>2027-01-03T12:00:00</CREATION_DATE>", "<ORIGINATOR>QUARVO</ORIGINATOR>",
        "<metadata>\r\n          <COMMENT>FROM A SERVICE</COMMENT>\r\n          <OBJECT_NAME>VANGUARD 1</OBJECT_NAME>",
        "<CENTER_NAME>EARTH</CENTER_NAME>", "<REF_FRAME>TEME</REF_FRAME>", "<TIME_SYSTEM>UTC</TIME_SYSTEM>",
        "<MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY>", "<meanElements>\r\n            <EPOCH>",
        "<MEAN_MOTION>10.848691638</MEAN_MOTION>", "<tleParameters>\r\n            <EPHEMERIS_TYPE>0",
        "<USER_DEFINED parameter=\"RCS_SIZE\">S&lt;M&gt;&amp;L</USER_DEFINED>", "</omm>\r\n</ndm>\r\n"}) {
    EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
  }
}

TEST(OmmKvn, IsOneMessageASetFromItsVersionOnPartedByAnEmptyLine) {
  // The keyword already carries the USER_DEFINED_ prefix, which must come out once and not
  // doubled.
  const std::vector<ElementSet> sets = {WithRecord({{"USER_DEFINED_RCS_SIZE", "SMALL"}}),
                                        ElementSet::From("SAT", kLine1, kLine2)};
  const std::vector<std::string> lines = Lines(Written(sets, ElementFormat::kKvn));
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], "CCSDS_OMM_VERS       = 2.0");
  EXPECT_EQ(lines[1], "CREATION_DATE        = 2027-01-03T12:00:00");
  EXPECT_EQ(lines[2], "ORIGINATOR           = QUARVO");
  EXPECT_EQ(lines[3], "OBJECT_NAME          = VANGUARD 1");
  EXPECT_EQ(lines[8], "MEAN_ELEMENT_THEORY  = SGP4");
  EXPECT_EQ(lines[9], "EPOCH                = 2020-10-13T04:52:48.472320");
  EXPECT_EQ(lines[10], "MEAN_MOTION          = 10.848691638");
  // Keywords are padded to 20 characters before " = ". This one has 21, so it is written whole and
  // its equals sign stands one column further right.
  EXPECT_EQ(lines[24], "USER_DEFINED_RCS_SIZE = SMALL");
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[26], "CCSDS_OMM_VERS       = 2.0");
}

TEST(WriteElementFile, WritesNoOmmFileWhenASetHasAFieldThatIsNoNumber) {
  TempDir dir;
  WriteFile("OUT.JSON", "old");
  std::string damaged = kLine2;
  // Index 10 is column 11, inside the inclination, so the letter O makes that field unreadable as
  // a number.
  damaged[10] = 'O';
  // The good set comes first, so a writer that put out sets as it went would already have replaced
  // the old file before meeting the bad one.
  const std::vector<ElementSet> sets = {ElementSet::From("GOOD", kLine1, kLine2),
                                        ElementSet::From("BAD", kLine1, damaged)};
  // The file name stays the same for all four, as the format comes from the argument and not from
  // the extension.
  for (ElementFormat format : {ElementFormat::kCsv, ElementFormat::kJson, ElementFormat::kXml, ElementFormat::kKvn}) {
    EXPECT_EQ(WriteElementFile("OUT.JSON", sets, format), fs::kFieldNotANumber);
    EXPECT_EQ(ReadFile("OUT.JSON"), "old");
  }
}

TEST(FormatReadFrom, IsTheOmmFormOfTheRecordsOnlyWhenEverySetWasReadInIt) {
  const ElementSet json = testing::VanguardFromRecord({}, OmmForm::kJson);
  const ElementSet kvn = testing::VanguardFromRecord({}, OmmForm::kKvn);
  const ElementSet two_line = ElementSet::From("SAT", kLine1, kLine2);
  EXPECT_EQ(FormatReadFrom({json, json}), ElementFormat::kJson);
  EXPECT_EQ(FormatReadFrom({kvn}), ElementFormat::kKvn);
  // One set from two-line text, or two different OMM forms as in the next case, is enough to fall
  // back to kNasa.
  EXPECT_EQ(FormatReadFrom({json, two_line}), ElementFormat::kNasa);
  EXPECT_EQ(FormatReadFrom({json, kvn}), ElementFormat::kNasa);
  // An empty list has no set that breaks the rule, yet it names no form either, so it gets the
  // fallback too.
  EXPECT_EQ(FormatReadFrom({}), ElementFormat::kNasa);
}

}  // namespace
}  // namespace quarvo
