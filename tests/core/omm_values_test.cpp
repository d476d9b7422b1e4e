// The OMM values of an element set, from its two-line fields or from the record it was read from.
#include "core/omm_values.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/omm_sets.h"

namespace quarvo {
namespace {

// Kept as strings so that Placed can take a copy and the tests can compare whole lines; the cases
// below start from these two lines and change a few columns.
const std::string kLine1 = testing::kVanguardLine1;
const std::string kLine2 = testing::kVanguardLine2;

// Writes text over the line from a column counted from 1, replacing as many characters as the text
// has, so the line keeps its length: " 35.0000" at column 9 fills columns 9 to 16. The text must
// therefore have the full width of the field, blanks included. The check digit stays as it was.
std::string Placed(std::string line, int column, std::string_view text) {
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line;
}

// The two texts in brackets keep apart a set that gives no values at all and one that lacks just
// this keyword, so a failed comparison shows which it was.
std::string ValueOf(const ElementSet& set, std::string_view keyword) {
  const std::optional<std::vector<OmmValue>> values = OmmValuesOf(set);
  if (!values) return "(no values)";
  const OmmValue* value = FindOmmValue(*values, keyword);
  return value ? value->value : "(missing)";
}

// The blanks after the name are dropped, and the day 287.20333880 of 2020 becomes October 13 plus
// 17568.47232 seconds. A zero in the exponent form is written as a plain 0.
TEST(OmmValuesOf, GiveTheSeventeenKeywordsFromTheTwoLineFieldsInCelesTraksOrder) {
  const std::optional<std::vector<OmmValue>> values = OmmValuesOf(ElementSet::From("VANGUARD 1   ", kLine1, kLine2));
  ASSERT_TRUE(values);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"OBJECT_NAME", "VANGUARD 1"},
      {"OBJECT_ID", "1958-002B"},
      {"EPOCH", "2020-10-13T04:52:48.472320"},
      {"MEAN_MOTION", "10.84869164"},
      {"ECCENTRICITY", "0.1845686"},
      {"INCLINATION", "34.2443"},
      {"RA_OF_ASC_NODE", "225.5254"},
      {"ARG_OF_PERICENTER", "162.2516"},
      {"MEAN_ANOMALY", "205.2356"},
      {"EPHEMERIS_TYPE", "0"},
      {"CLASSIFICATION_TYPE", "U"},
      {"NORAD_CAT_ID", "5"},
      {"ELEMENT_SET_NO", "999"},
      {"REV_AT_EPOCH", "21814"},
      {"BSTAR", "-0.22483E-4"},
      {"MEAN_MOTION_DOT", "-0.00000016"},
      {"MEAN_MOTION_DDOT", "0"},
  };
  // The loop indexes both lists together, so a difference in size has to end the test first.
  ASSERT_EQ(values->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*values)[i].keyword, expected[i].first);
    EXPECT_EQ((*values)[i].value, expected[i].second) << expected[i].first;
    // The first three keywords are the name, the designator and the epoch; with the classification
    // they are the four texts, and the remaining thirteen are marked as numbers.
    const bool text = i <= 2 || expected[i].first == "CLASSIFICATION_TYPE";
    EXPECT_EQ((*values)[i].number, !text) << expected[i].first;
  }
}

TEST(OmmValuesOf, ConvertEachFieldFormTheTwoLineColumnsHold) {
  // The columns text has the exact width of its field, since Placed replaces just as many
  // characters as it is given.
  struct Case {
    int line, column;
    std::string columns, keyword, value;
  };
  const Case cases[] = {
      {1, 3, "A0001", "NORAD_CAT_ID", "100001"},  // Alpha-5
      {1, 3, "Z9999", "NORAD_CAT_ID", "339999"},
      {1, 3, " 7530", "NORAD_CAT_ID", "7530"},
      {1, 10, "98067A  ", "OBJECT_ID", "1998-067A"},
      {1, 10, "05001ABC", "OBJECT_ID", "2005-001ABC"},
      {1, 10, "        ", "OBJECT_ID", ""},
      {1, 19, "56366.99999999", "EPOCH", "2056-12-31T23:59:59.999136"},  // leap year, last hundred-millionth
      {1, 19, "57001.00000000", "EPOCH", "1957-01-01T00:00:00.000000"},
      {1, 19, "00060.50000000", "EPOCH", "2000-02-29T12:00:00.000000"},
      {1, 34, " .00787702", "MEAN_MOTION_DOT", "0.00787702"},
      {1, 34, "+.00787702", "MEAN_MOTION_DOT", "0.00787702"},
      {1, 45, " 29408-3", "MEAN_MOTION_DDOT", "0.29408E-3"},
      {1, 54, "-11332+0", "BSTAR", "-0.11332E+0"},
      {1, 54, " 00000+0", "BSTAR", "0"},
      {1, 54, " 01234-5", "BSTAR", "0.01234E-5"},
      {1, 63, " ", "EPHEMERIS_TYPE", "0"},
      {1, 65, "  12", "ELEMENT_SET_NO", "12"},
      {2, 9, "005.1000", "INCLINATION", "5.1000"},
      {2, 27, "0001234", "ECCENTRICITY", "0.0001234"},
      {2, 53, " 1.00272141", "MEAN_MOTION", "1.00272141"},
      {2, 64, "    0", "REV_AT_EPOCH", "0"},
      {2, 64, "00012", "REV_AT_EPOCH", "12"},
  };
  for (const Case& c : cases) {
    const ElementSet set = ElementSet::From("SAT", c.line == 1 ? Placed(kLine1, c.column, c.columns) : kLine1,
                                            c.line == 2 ? Placed(kLine2, c.column, c.columns) : kLine2);
    EXPECT_EQ(ValueOf(set, c.keyword), c.value) << c.keyword << " from \"" << c.columns << "\"";
  }
}

// One damaged field withholds the whole list, so nobody gets sixteen good values and a wrong one.
// The damage is a blank between digits, a letter O for a zero or another stray letter; each pair
// holds the line, then the column and the text put there.
TEST(OmmValuesOf, GiveNothingForAFieldThatHoldsNoNumber) {
  const std::pair<int, std::pair<int, std::string>> damaged[] = {
      {1, {3, "12 45"}},    {1, {19, "2O287.20333880"}}, {1, {34, "-.0000O016"}}, {1, {54, "-2248x-4"}},
      {2, {9, " 34.24A3"}}, {2, {27, "18456B6"}},        {2, {64, "2181X"}},
  };
  for (const auto& [line, place] : damaged) {
    const ElementSet set = ElementSet::From("SAT", line == 1 ? Placed(kLine1, place.first, place.second) : kLine1,
                                            line == 2 ? Placed(kLine2, place.first, place.second) : kLine2);
    EXPECT_FALSE(OmmValuesOf(set)) << place.second;
  }
}

// Byte 81 is the u with umlaut in the DOS code pages 437 and 850; in UTF-8 the same letter takes
// the two bytes C3 BC.
TEST(OmmValuesOf, NameTheSatelliteInUtf8) {
  // The literal is split because a hex escape takes in every hex digit that follows, and the B and
  // E of BER would be read as part of it.
  EXPECT_EQ(ValueOf(ElementSet::From("SAT \x81"
                                     "BER",
                                     kLine1, kLine2),
                    "OBJECT_NAME"),
            "SAT \xC3\xBC"
            "BER");
}

// A set made from a record: what the reader of the record found, the set as it made it.
ElementSet SetFromRecord() {
  // Several values have more digits than the columns, yet round to the fields of the two lines:
  // 10.848691638 to 10.84869164, .18456864 to 1845686 and 34.24426 to 34.2443. A value taken from
  // the columns can thus be told from the record's own.
  return testing::VanguardFromRecord({{"CCSDS_OMM_VERS", "2.0"},
                                      {"OBJECT_NAME", "VANGUARD 1"},
                                      {"OBJECT_ID", "1958-002B"},
                                      {"EPOCH", "2020-10-13T04:52:48.472320"},
                                      {"MEAN_MOTION", "10.848691638"},
                                      {"ECCENTRICITY", ".18456864"},
                                      {"INCLINATION", "34.24426"},
                                      {"RA_OF_ASC_NODE", "225.5254"},
                                      {"ARG_OF_PERICENTER", "162.2516"},
                                      {"MEAN_ANOMALY", "205.2356"},
                                      {"EPHEMERIS_TYPE", "0"},
                                      {"CLASSIFICATION_TYPE", "U"},
                                      {"NORAD_CAT_ID", "5"},
                                      {"ELEMENT_SET_NO", "999"},
                                      {"REV_AT_EPOCH", "21814"},
                                      {"BSTAR", "-2.24831e-05"},
                                      {"MEAN_MOTION_DOT", "-1.6e-07"},
                                      {"MEAN_MOTION_DDOT", "0"},
                                      {"RCS_SIZE", "SMALL"},
                                      {"DECAY_DATE", ""},
                                      {"TLE_LINE1", kLine1}});
}

TEST(OmmValuesOf, KeepTheRecordsOwnValuesAndFurtherKeywordsInItsOrder) {
  const std::optional<std::vector<OmmValue>> values = OmmValuesOf(SetFromRecord());
  ASSERT_TRUE(values);
  // One keyword ahead of the usual seventeen and three after them make 21. The size is asserted
  // first because fixed positions up to 20 are read below.
  ASSERT_EQ(values->size(), 21u);
  EXPECT_EQ((*values)[0].keyword, "CCSDS_OMM_VERS");
  EXPECT_EQ(FindOmmValue(*values, "MEAN_MOTION")->value, "10.848691638");  // not rounded to 8 decimals
  EXPECT_EQ(FindOmmValue(*values, "ECCENTRICITY")->value, ".18456864");
  EXPECT_EQ(FindOmmValue(*values, "BSTAR")->value, "-2.24831e-05");
  EXPECT_EQ((*values)[18].keyword, "RCS_SIZE");
  EXPECT_EQ((*values)[18].value, "SMALL");
  EXPECT_FALSE((*values)[18].number);
  EXPECT_EQ((*values)[20].value, kLine1);
}

TEST(OmmValuesOf, WriteTheNewValueOfAFieldEditedSinceTheRecordWasRead) {
  ElementSet set = SetFromRecord();
  set.line2 = Placed(kLine2, 9, " 35.0000");
  set.line1 = Placed(kLine1, 54, " 12345-3");
  set.name = "VANGUARD ONE";
  const std::optional<std::vector<OmmValue>> values = OmmValuesOf(set);
  ASSERT_TRUE(values);
  EXPECT_EQ(FindOmmValue(*values, "INCLINATION")->value, "35.0000");
  EXPECT_EQ(FindOmmValue(*values, "BSTAR")->value, "0.12345E-3");
  EXPECT_EQ(FindOmmValue(*values, "OBJECT_NAME")->value, "VANGUARD ONE");
  EXPECT_EQ(FindOmmValue(*values, "MEAN_MOTION")->value, "10.848691638");  // line 2 changed elsewhere only
  EXPECT_EQ(FindOmmValue(*values, "TLE_LINE1")->value, set.line1.view());
}

// JSON wants a digit before the point and one after it, and allows neither a plus sign in front
// nor needless leading zeros. Only the text is mended, and the digits and exponent stay as
// written, so no precision is lost.
TEST(JsonNumberText, GivesTheFormJsonTakesOrNothing) {
  const std::pair<std::string, std::string> numbers[] = {
      {".1845686", "0.1845686"},
      {"-.22483E-4", "-0.22483E-4"},
      {"+15.5", "15.5"},
      {"051.6", "51.6"},
      {"15.", "15"},
      {"-1.6e-07", "-1.6e-07"},
      {"0", "0"},
      {"1E+3", "1E+3"},
  };
  for (const auto& [text, json] : numbers) EXPECT_EQ(JsonNumberText(text), json) << text;
  // Text that is no decimal number gives an empty result instead of a guess; this includes a
  // number cut off after its E and the hexadecimal 0x10, which JSON does not know.
  for (const std::string text : {"", ".", "-", "1.2.3", "1E", "SMALL", "0x10", "1 2"}) {
    EXPECT_FALSE(JsonNumberText(text)) << text;
  }
}

}  // namespace
}  // namespace quarvo
