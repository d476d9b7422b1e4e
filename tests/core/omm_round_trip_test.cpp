// Element sets through the OMM forms and back: two-line -> OMM -> two-line gives the same
// bytes, and a set read from OMM and written again keeps its record's own values.
#include <gtest/gtest.h>

#include "core/checksum.h"
#include "core/element_file_reader.h"
#include "core/element_file_writer.h"
#include "core/omm_file_reader.h"
#include "support/harness.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

constexpr ElementFormat kOmmFormats[] = {ElementFormat::kCsv, ElementFormat::kJson, ElementFormat::kXml,
                                         ElementFormat::kKvn};

std::string Written(const std::vector<ElementSet>& sets, ElementFormat format) {
  std::unique_ptr<ElementEncoding> encoding = EncodingOf(format, "2027-01-03T12:00:00");
  EXPECT_EQ(WriteElementFile("OUT", sets, *encoding), 0);
  return ReadFile("OUT");
}

ElementTable ReadOmm(const std::string& text, ElementFormat format) {
  ElementTable table(kTableCapacity);
  const OmmSetsRead read = ReadOmmSets(text, *OmmFormOf(format), table);
  EXPECT_EQ(read.malformed, "");
  EXPECT_TRUE(read.rejected.empty()) << RejectedRecordText(read.rejected.front());
  return table;
}

// The field with the zeros in front of its whole number as blanks ("082.5471" as
// " 82.5471", "00012" as "   12").
void BlankPadded(SetLine& line, LineField field) {
  const std::size_t last = field.point > 0 ? field.point_offset() - 1 : static_cast<std::size_t>(field.width - 1);
  for (std::size_t i = 0; i < last && line[field.offset() + i] == '0'; ++i) line[field.offset() + i] = ' ';
}

// The set as it comes back. A zero exponent field written 00000+0 is the OMM value 0,
// which comes back in the NASA form 00000-0. A number whose columns were filled with zeros
// in front comes back filled with blanks, as the NASA form writes it: the value says
// nothing of the filling, and a file may fill one set's columns with zeros and the next
// one's with blanks. The check digits are written anew (zeros and blanks count alike).
ElementSet AsItComesBack(ElementSet set) {
  for (const LineField field : {nasa::kSecondDerivative, nasa::kDragTerm}) {
    if (set.Field(field).substr(1) == "00000+0") set.line1[field.offset() + 6] = '-';
  }
  BlankPadded(set.line1, nasa::kElementSetNumber);
  for (const LineField field : {nasa::kInclination, nasa::kRaOfNode, nasa::kArgOfPerigee, nasa::kMeanAnomaly,
                                nasa::kMeanMotion, nasa::kRevolutionNumber}) {
    BlankPadded(set.line2, field);
  }
  for (SetLine* line : {&set.line1, &set.line2}) {
    (*line)[kLineWidth - 1] = static_cast<char>('0' + ComputeCheckDigit(*line, 0));
  }
  return set;
}

TEST(OmmRoundTrip, TwoLineSetsThroughEveryOmmFormComeBackByteForByte) {
  TempDir dir;
  ElementTable original(kTableCapacity);
  ASSERT_EQ(ReadElementSets(testing::SampleElementsPath(), original).sets, 199);
  for (ElementFormat format : kOmmFormats) {
    SCOPED_TRACE(static_cast<int>(format));
    const ElementTable back = ReadOmm(Written(original.sets(), format), format);
    ASSERT_EQ(back.count(), 199);
    for (int i = 1; i <= 199; ++i) {
      const ElementSet expected = AsItComesBack(original.at(i));
      EXPECT_EQ(back.at(i).name, expected.name);
      EXPECT_EQ(back.at(i).line1, expected.line1) << "set " << i;
      EXPECT_EQ(back.at(i).line2, expected.line2) << "set " << i;
    }
  }
}

TEST(OmmRoundTrip, AnOmmFileThroughTwoLineSetsAndBackIsTheSameFile) {
  TempDir dir;
  ElementTable original(kTableCapacity);
  ASSERT_EQ(ReadElementSets(testing::SampleElementsPath(), original).sets, 199);
  for (ElementFormat format : kOmmFormats) {
    SCOPED_TRACE(static_cast<int>(format));
    const std::string omm = Written(original.sets(), format);
    const ElementTable read = ReadOmm(omm, format);
    ASSERT_EQ(WriteElementFile("TWO.TLE", read.sets()), 0);
    ElementTable two_line(kTableCapacity);
    ASSERT_EQ(ReadElementSets("TWO.TLE", two_line).sets, 199);
    EXPECT_EQ(Written(two_line.sets(), format), omm);
  }
}

// Debian's python3-sgp4 ships OMM files as CelesTrak writes them.
std::string Sgp4Sample(const char* name) {
  const std::string path = std::string("/usr/lib/python3/dist-packages/sgp4/") + name;
  return testing::FileExists(path) ? ReadFile(path) : "";
}

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(OmmRoundTrip, ACelesTrakFileReadAndWrittenAgainKeepsItsOwnValues) {
  const std::string csv = Sgp4Sample("sample_omm.csv");
  if (csv.empty()) GTEST_SKIP() << "python3-sgp4's sample OMM files are not installed";
  TempDir dir;
  const ElementTable table = ReadOmm(csv, ElementFormat::kCsv);
  ASSERT_GT(table.count(), 0);
  // The same header and rows, the values as CelesTrak wrote them (".1845686", "-1.6E-7").
  EXPECT_EQ(WithoutCarriageReturns(Written(table.sets(), ElementFormat::kCsv)), WithoutCarriageReturns(csv));

  const std::string xml = Sgp4Sample("sample_omm.xml");
  WriteFile("SAMPLE.XML", xml);
  const ElementTable from_xml = ReadOmm(xml, ElementFormat::kXml);
  Written(from_xml.sets(), ElementFormat::kXml);
  if (!testing::Sgp4Available()) return;
  const testing::Sgp4Reading before = testing::ReadOmmWithSgp4("SAMPLE.XML", "xml");
  const testing::Sgp4Reading after = testing::ReadOmmWithSgp4("OUT", "xml");
  ASSERT_EQ(after.sets.size(), before.sets.size());
  for (std::size_t i = 0; i < before.sets.size(); ++i) {
    EXPECT_EQ(after.sets[i].epoch_day, before.sets[i].epoch_day);
    EXPECT_EQ(after.sets[i].bstar, before.sets[i].bstar);
    EXPECT_EQ(after.sets[i].ndot, before.sets[i].ndot);
    EXPECT_EQ(after.sets[i].mean_motion, before.sets[i].mean_motion);
  }
}

TEST(OmmRoundTrip, SpaceTrackStringsAreWrittenAsCelesTraksNumbersTheirFurtherKeywordsKept) {
  TempDir dir;
  const std::string space_track =
      R"([{"CCSDS_OMM_VERS":"2.0","COMMENT":"GENERATED VIA SPACE-TRACK.ORG API","OBJECT_NAME":"VANGUARD 1",)"
      R"("OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320","MEAN_MOTION":"10.84869164",)"
      R"("ECCENTRICITY":"0.18456860","INCLINATION":"34.2443","RA_OF_ASC_NODE":"225.5254",)"
      R"("ARG_OF_PERICENTER":"162.2516","MEAN_ANOMALY":"205.2356","EPHEMERIS_TYPE":"0",)"
      R"("CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":"5","ELEMENT_SET_NO":"999","REV_AT_EPOCH":"21814",)"
      R"("BSTAR":"-0.00002248","MEAN_MOTION_DOT":"-0.00000016","MEAN_MOTION_DDOT":"0.0000000000000",)"
      R"("RCS_SIZE":"SMALL","COUNTRY_CODE":"US","DECAY_DATE":null}])";
  const ElementTable table = ReadOmm(space_track, ElementFormat::kJson);
  ASSERT_EQ(table.count(), 1);
  const std::string json = Written(table.sets(), ElementFormat::kJson);
  for (const char* member : {"\"CCSDS_OMM_VERS\": \"2.0\"", "\"COMMENT\": \"GENERATED VIA SPACE-TRACK.ORG API\"",
                             "\"ECCENTRICITY\": 0.18456860", "\"NORAD_CAT_ID\": 5", "\"BSTAR\": -0.00002248",
                             "\"MEAN_MOTION_DDOT\": 0.0000000000000", "\"RCS_SIZE\": \"SMALL\"",
                             "\"EPOCH\": \"2020-10-13T04:52:48.472320\"", "\"DECAY_DATE\": null"}) {
    EXPECT_NE(json.find(member), std::string::npos) << member << "\n" << json;
  }
  // The edited set writes its new inclination and keeps the record's other values.
  ElementSet edited = table.at(1);
  edited.line2.replace(nasa::kInclination.offset(), 8, " 35.1234");
  const std::string after_edit = Written({edited}, ElementFormat::kJson);
  EXPECT_NE(after_edit.find("\"INCLINATION\": 35.1234"), std::string::npos);
  EXPECT_NE(after_edit.find("\"BSTAR\": -0.00002248"), std::string::npos);
}

// A user-defined parameter goes from form to form under its own name.
TEST(OmmRoundTrip, AUserDefinedParameterKeepsItsNameInEveryForm) {
  TempDir dir;
  ElementTable original(kTableCapacity);
  ASSERT_EQ(ReadElementSets(testing::SampleElementsPath(), original).sets, 199);
  std::string xml = Written({original.at(1)}, ElementFormat::kXml);
  xml.insert(xml.find("</data>"),
             "<userDefinedParameters><USER_DEFINED parameter=\"OBJECT_TYPE\">PAYLOAD</USER_DEFINED>"
             "</userDefinedParameters>");
  const ElementTable from_xml = ReadOmm(xml, ElementFormat::kXml);
  const std::string kvn = Written(from_xml.sets(), ElementFormat::kKvn);
  EXPECT_NE(kvn.find("\r\nUSER_DEFINED_OBJECT_TYPE = PAYLOAD\r\n"), std::string::npos) << kvn;
  const std::string json = Written(ReadOmm(kvn, ElementFormat::kKvn).sets(), ElementFormat::kJson);
  EXPECT_NE(json.find("\"OBJECT_TYPE\": \"PAYLOAD\""), std::string::npos) << json;
  const std::string again = Written(ReadOmm(json, ElementFormat::kJson).sets(), ElementFormat::kXml);
  EXPECT_NE(again.find("<USER_DEFINED parameter=\"OBJECT_TYPE\">PAYLOAD</USER_DEFINED>"), std::string::npos);
}

}  // namespace
}  // namespace quarvo
