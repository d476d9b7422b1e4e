/*
 * Turns OMM records into two-line element sets and checks the columns, the refusals and the digits
 * lost on the way. One complete record is the base: each case changes or drops a single keyword
 * and passes the result to MakeSetFromOmm, which gives back either a set or a rejection naming a
 * keyword and a reason. A set that was made carries its record along, and LossesOf needs that
 * record to tell what the columns could not hold. OmmLossTally then counts the sets that lost
 * something, kind by kind.
 */
#include "core/omm_to_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/omm_losses.h"

namespace quarvo {
namespace {

// The keywords of CelesTrak's record of VANGUARD 1, as its CSV writes them.
OmmRecord Vanguard() {
  // Each value fits its columns without rounding, so a case that changes one keyword sees the
  // effect of that keyword alone. The epoch fits too: 04:52:48.472320 is 17568.47232 seconds, and
  // divided by 86400 that is exactly 0.20333880 of a day.
  return OmmRecord{
      {"OBJECT_NAME", "VANGUARD 1"},  {"OBJECT_ID", "1958-002B"},        {"EPOCH", "2020-10-13T04:52:48.472320"},
      {"MEAN_MOTION", "10.84869164"}, {"ECCENTRICITY", ".1845686"},      {"INCLINATION", "34.2443"},
      {"RA_OF_ASC_NODE", "225.5254"}, {"ARG_OF_PERICENTER", "162.2516"}, {"MEAN_ANOMALY", "205.2356"},
      {"EPHEMERIS_TYPE", "0"},        {"CLASSIFICATION_TYPE", "U"},      {"NORAD_CAT_ID", "5"},
      {"ELEMENT_SET_NO", "999"},      {"REV_AT_EPOCH", "21814"},         {"BSTAR", "-.22483E-4"},
      {"MEAN_MOTION_DOT", "-1.6E-7"}, {"MEAN_MOTION_DDOT", "0"}};
}

// The record comes in by value, so the caller's own stays as it was. Set replaces the keyword's
// value where it stands, so the order of the record holds.
OmmRecord With(OmmRecord record, const std::string& keyword, const std::string& value) {
  record.Set(keyword, value);
  return record;
}

// Works on a copy as With does; the keyword is then absent, which is a different case from one
// present with an empty value.
OmmRecord Without(OmmRecord record, const std::string& keyword) {
  record.Remove(keyword);
  return record;
}

TEST(OmmToSet, EveryFieldInItsColumnsWithFreshCheckDigits) {
  const OmmSetMade made = MakeSetFromOmm(Vanguard());
  ASSERT_TRUE(made.set.has_value()) << made.rejection.keyword << " " << made.rejection.reason;
  // The name is filled with blanks to 40 characters, 10 of text and 30 of filling.
  EXPECT_EQ(made.set->name.view(), std::string("VANGUARD 1") + std::string(30, ' '));
  EXPECT_EQ(made.set->line1.view(), "1 00005U 58002B   20287.20333880 -.00000016  00000-0 -22483-4 0  9998");
  EXPECT_EQ(made.set->line2.view(), "2 00005  34.2443 225.5254 1845686 162.2516 205.2356 10.84869164218149");
  ASSERT_NE(made.set->omm, nullptr);
  EXPECT_EQ(made.set->omm->line1, made.set->line1);
  EXPECT_EQ(*made.set->omm->Find("BSTAR"), "-.22483E-4");
  EXPECT_FALSE(LossesOf(*made.set).any());
}

// One keyword's value and the columns it becomes.
TEST(OmmToSet, ValuesBecomeTheirColumns) {
  // Columns count from 1, as descriptions of the two-line form do. The length of the expected text
  // sets how many columns are compared, so its blanks matter.
  struct Case {
    const char* keyword;
    const char* value;
    int line;
    int first;
    const char* columns;
  } cases[] = {
      {"NORAD_CAT_ID", "25544", 1, 3, "25544"},
      {"NORAD_CAT_ID", "100001", 1, 3, "A0001"},
      {"NORAD_CAT_ID", "339999", 2, 3, "Z9999"},
      {"OBJECT_ID", "1998-067A", 1, 10, "98067A  "},
      {"OBJECT_ID", "2023-001ABC", 1, 10, "23001ABC"},
      {"OBJECT_ID", "", 1, 10, "        "},
      {"CLASSIFICATION_TYPE", "u", 1, 8, "U"},
      {"EPOCH", "2020-10-13T04:52:48.472320Z", 1, 19, "20287.20333880"},
      {"EPOCH", "2021-01-01T00:00:00", 1, 19, "21001.00000000"},
      {"EPOCH", "2021-01-01T12:00:00+00:00", 1, 19, "21001.50000000"},
      {"EPOCH", "1957-10-04T19:28:34", 1, 19, "57277.81150463"},
      {"EPOCH", "2020-287T04:52:48.472320", 1, 19, "20287.20333880"},
      {"EPOCH", "2020-12-31T23:59:59.9999999", 1, 19, "21001.00000000"},  // rounds into the next year
      {"MEAN_MOTION_DOT", "0.00787702", 1, 34, " .00787702"},
      {"MEAN_MOTION_DOT", "-0.000000016", 1, 34, "-.00000002"},
      {"MEAN_MOTION_DDOT", "0.29408E-3", 1, 45, " 29408-3"},
      {"MEAN_MOTION_DDOT", "-1.23456e-7", 1, 45, "-12346-6"},
      {"BSTAR", "0", 1, 54, " 00000-0"},
      {"BSTAR", "0.0000999996", 1, 54, " 10000-3"},  // the mantissa rounds up a power
      {"BSTAR", "1.5", 1, 54, " 15000+1"},
      {"BSTAR", "3E-12", 1, 54, " 00300-9"},  // below 1E-10 the mantissa takes leading zeros
      {"BSTAR", "4E-15", 1, 54, " 00000-0"},
      {"EPHEMERIS_TYPE", "2", 1, 63, "2"},
      {"ELEMENT_SET_NO", "12345", 1, 65, "2345"},
      {"ELEMENT_SET_NO", "7", 1, 65, "   7"},
      {"INCLINATION", "51.64165", 2, 9, " 51.6417"},
      {"INCLINATION", "180", 2, 9, "180.0000"},
      {"INCLINATION", "082.5471", 2, 9, "082.5471"},  // the zero-filled form kept
      {"INCLINATION", "82.5471", 2, 9, " 82.5471"},
      {"ELEMENT_SET_NO", "0198", 1, 65, "0198"},
      {"RA_OF_ASC_NODE", "359.99996", 2, 18, "360.0000"},
      {"ECCENTRICITY", "0.00012345", 2, 27, "0001235"},
      {"ECCENTRICITY", "1.6E-5", 2, 27, "0000160"},
      {"MEAN_MOTION", "15.4956328", 2, 53, "15.49563280"},
      {"MEAN_MOTION", "1.00273791", 2, 53, " 1.00273791"},
      {"REV_AT_EPOCH", "123456", 2, 64, "23456"},
  };
  // Some values worked through: 100001 is 10 times 10000 plus 1, and 10 is written A. 0.0000999996
  // is .999996E-4, whose five digits round up to 1.00000, so it becomes .10000E-3. 3E-12 would
  // need the exponent -11, but one digit goes no lower than -9, hence .00300E-9; 4E-15 rounds to
  // zero there. Counters too long for their field keep their last digits, 123456 becoming 23456.
  for (const Case& c : cases) {
    const OmmSetMade made = MakeSetFromOmm(With(Vanguard(), c.keyword, c.value));
    ASSERT_TRUE(made.set.has_value()) << c.keyword << " " << c.value << ": " << made.rejection.reason;
    const SetLine& line = c.line == 1 ? made.set->line1 : made.set->line2;
    EXPECT_EQ(line.substr(c.first - 1, std::string(c.columns).size()), c.columns) << c.keyword << " " << c.value;
  }
}

TEST(OmmToSet, ARecordThatCannotBecomeASetSaysWhichKeywordAndWhy) {
  // Holds a whole record and not just a value, since a case may also lack a keyword. Several cases
  // sit right at a limit: 0.99999996 is below 1 but rounds to 1.0000000 at seven decimals, 340000
  // is one past Z9999, and the years end at 1957 and 2056 because the two-digit year 57 means 1957
  // and 56 means 2056.
  struct Case {
    OmmRecord record;
    const char* keyword;
    const char* reason_part;
  } cases[] = {
      {Without(Vanguard(), "MEAN_MOTION"), "MEAN_MOTION", "missing"},
      {With(Vanguard(), "INCLINATION", "abc"), "INCLINATION", "not a number"},
      {With(Vanguard(), "INCLINATION", "180.00005"), "INCLINATION", "outside 0 to 180"},
      {With(Vanguard(), "MEAN_ANOMALY", "-1"), "MEAN_ANOMALY", "outside 0 to 360"},
      {With(Vanguard(), "ECCENTRICITY", "1.0"), "ECCENTRICITY", "1 or more"},
      {With(Vanguard(), "ECCENTRICITY", "0.99999996"), "ECCENTRICITY", "1 or more"},
      {With(Vanguard(), "NORAD_CAT_ID", "340000"), "NORAD_CAT_ID", "above 339999"},
      {With(Vanguard(), "NORAD_CAT_ID", "12.5"), "NORAD_CAT_ID", "not a catalog number"},
      {With(Vanguard(), "EPOCH", "2057-01-01T00:00:00"), "EPOCH", "1957 to 2056"},
      {With(Vanguard(), "EPOCH", "1956-12-31T23:59:59"), "EPOCH", "1957 to 2056"},
      {With(Vanguard(), "EPOCH", "2020-02-30T00:00:00"), "EPOCH", "not an ISO-8601 UTC time"},
      {With(Vanguard(), "EPOCH", "yesterday"), "EPOCH", "not an ISO-8601 UTC time"},
      {With(Vanguard(), "EPOCH", "2021-01-01T12:00:00+02:00"), "EPOCH", "not an ISO-8601 UTC time"},
      {With(Vanguard(), "MEAN_MOTION", "100"), "MEAN_MOTION", "outside 0 to 100"},
      {With(Vanguard(), "MEAN_MOTION_DOT", "1.2"), "MEAN_MOTION_DOT", "does not fit"},
      {With(Vanguard(), "BSTAR", "2E9"), "BSTAR", "does not fit"},
      {With(Vanguard(), "EPHEMERIS_TYPE", "10"), "EPHEMERIS_TYPE", "not one digit"},
      {With(Vanguard(), "REV_AT_EPOCH", "-3"), "REV_AT_EPOCH", "whole number"},
      {With(Vanguard(), "OBJECT_ID", "58-002B"), "OBJECT_ID", "designator"},
      {With(Vanguard(), "OBJECT_NAME", "  "), "OBJECT_NAME", "empty"},
      {With(Vanguard(), "CLASSIFICATION_TYPE", "C"), "CLASSIFICATION_TYPE", "is not U"},
  };
  for (const Case& c : cases) {
    const OmmSetMade made = MakeSetFromOmm(c.record);
    EXPECT_FALSE(made.set.has_value()) << c.keyword;
    EXPECT_EQ(made.rejection.keyword, c.keyword);
    // Only a part of the reason is compared, so its wording may change around that part; the
    // keyword has to match in full.
    EXPECT_NE(made.rejection.reason.find(c.reason_part), std::string::npos) << made.rejection.reason;
  }
}

TEST(OmmLosses, EachKindSaysWhetherDigitsWereLostAndByHowMuch) {
  OmmRecord record = Vanguard();
  record = With(record, "EPOCH", "2020-10-13T04:52:48.472320123");
  record = With(record, "INCLINATION", "34.24434");
  record = With(record, "MEAN_ANOMALY", "205.23567");
  record = With(record, "BSTAR", "-.224834E-4");
  record = With(record, "REV_AT_EPOCH", "121814");
  const OmmSetMade made = MakeSetFromOmm(record);
  ASSERT_TRUE(made.set.has_value());
  const OmmLosses losses = LossesOf(*made.set);
  EXPECT_TRUE(losses[OmmLossKind::kEpoch].lost);
  EXPECT_GT(losses[OmmLossKind::kEpoch].change, 0);
  EXPECT_LT(losses[OmmLossKind::kEpoch].change, 0.5e-8);
  EXPECT_TRUE(losses[OmmLossKind::kAngles].lost);
  EXPECT_NEAR(losses[OmmLossKind::kAngles].change, 0.00004, 1e-9);  // the larger of the two angles' changes
  EXPECT_TRUE(losses[OmmLossKind::kBstar].lost);
  EXPECT_NEAR(losses[OmmLossKind::kBstar].change, 0.000004e-4, 1e-15);
  EXPECT_TRUE(losses[OmmLossKind::kRevAtEpoch].lost);
  EXPECT_EQ(losses[OmmLossKind::kRevAtEpoch].change, 100000);
  // These kinds still have the base record's values, which fit their columns, so a loss here would
  // be a false one.
  for (OmmLossKind kind : {OmmLossKind::kEccentricity, OmmLossKind::kMeanMotion, OmmLossKind::kMeanMotionDot,
                           OmmLossKind::kMeanMotionDdot, OmmLossKind::kElementSetNo}) {
    EXPECT_FALSE(losses[kind].lost) << OmmLossKindName(kind);
  }

  // An angle edited since the set was made lost nothing of the record; the other still did.
  ElementSet edited = *made.set;
  // Offset 8 is column 9, where the inclination starts. The field no longer holds what the record
  // gave, so its difference from the record is an edit and not a loss.
  edited.line2.replace(8, 8, " 35.0000");
  const OmmLosses after_edit = LossesOf(edited);
  EXPECT_TRUE(after_edit[OmmLossKind::kAngles].lost);
  EXPECT_NEAR(after_edit[OmmLossKind::kAngles].change, 0.00003, 1e-9);  // the mean anomaly's alone
  // Offset 43 is column 44, the mean anomaly. With both angles edited, none is left that lost
  // digits.
  edited.line2.replace(43, 8, "205.0000");
  EXPECT_FALSE(LossesOf(edited)[OmmLossKind::kAngles].lost);

  // The edited set still lost digits of its epoch, so that kind counts two sets; its angles no
  // longer count, which leaves one.
  OmmLossTally tally;
  tally.Add(losses);
  tally.Add(LossesOf(edited));
  EXPECT_EQ(tally.sets_of(OmmLossKind::kEpoch), 2);
  EXPECT_EQ(tally.sets_of(OmmLossKind::kAngles), 1);
  // A set made from no record has nothing to compare with and reports no loss.
  EXPECT_FALSE(LossesOf(ElementSet{}).any());
}

}  // namespace
}  // namespace quarvo
