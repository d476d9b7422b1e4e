/*
 * Checks how the text typed for one parameter is turned into the fixed columns of a two-line
 * element set, without a screen or files. ApplyEntry takes the parameter, the text and a set, and
 * returns an outcome whose copy holds the changed set when placed is true. The tests fix the
 * format of accepted entries, the rounding of entries too long for their field, and the rule that
 * everything outside the field stays as it was, including the check digit in column 69.
 * CurrentValue gives the length an entry may have, from which the exhaustive test builds its
 * entries.
 */
#include "editor/set_fields.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace quarvo {
namespace {

// Both lines have the full 69 characters. Every case starts from this constant set and looks at
// the returned copy, so the cases do not depend on each other.
const SetCopy kSet{"ISS (ZARYA)", "1 25544U 98067A   18020.51859954  .00001234  00000-0  10270-3 0  9993",
                   "2 25544  51.6400 247.4627 0006703 130.5360 325.0288 15.72125391 56353"};

// The entry placed into the set; the text of the parameter's columns afterwards.
struct Placement {
  Parameter parameter;
  std::string entry;
  int line;
  // Counted from 1. The length of expected decides how many columns are compared.
  int from;
  std::string expected;
};

TEST(ApplyEntry, AcceptedEntriesAreFormattedIntoTheirColumns) {
  // Angles get four decimals and the mean motion eight, right-aligned. The eccentricity has an
  // implied decimal point: .5 is filled up on the right to 5000000, while 5 without a point is
  // taken as the last digit, 0000005. A date becomes year and day of the year: 15 March 1993 is
  // day 31 + 28 + 15 = 74, and 06:00 is .25. The day fraction is cut and not rounded: 23:59:59 is
  // 0.9999884259 of a day and is written .99998842.
  const Placement cases[] = {
      {Parameter::kCatalogNumber, "00123", 1, 3, "00123"},
      {Parameter::kCatalogNumber, "00123", 2, 3, "00123"},
      {Parameter::kElementSetNumber, "7", 1, 66, "  7"},
      {Parameter::kEpochRevolution, "123", 2, 64, "  123"},
      {Parameter::kInclination, "180.", 2, 9, "180.0000"},
      {Parameter::kInclination, "51.6", 2, 9, " 51.6000"},
      {Parameter::kRaOfNode, ".5", 2, 18, "   .5000"},
      {Parameter::kArgOfPerigee, "359.9999", 2, 35, "359.9999"},
      {Parameter::kMeanAnomaly, "0.0", 2, 44, "  0.0000"},
      {Parameter::kEccentricity, ".5", 2, 27, "5000000"},
      {Parameter::kEccentricity, "5", 2, 27, "0000005"},
      {Parameter::kEccentricity, ".0012", 2, 27, "0012000"},
      {Parameter::kEccentricity, "0.0012", 2, 27, "0012000"},
      {Parameter::kEccentricity, "12345", 2, 27, "0012345"},
      {Parameter::kMeanMotion, "15.5", 2, 53, "15.50000000"},
      {Parameter::kMeanMotion, "2.0056", 2, 53, " 2.00560000"},
      {Parameter::kMeanMotion, ".9", 2, 53, "  .90000000"},
      {Parameter::kDecayRate, ".00012", 1, 34, " .00012000"},
      {Parameter::kDecayRate, "-.00012", 1, 34, "-.00012000"},
      {Parameter::kEpoch, "93074.25", 1, 19, "93074.25000000"},
      {Parameter::kEpoch, "93074.12345678", 1, 19, "93074.12345678"},
      {Parameter::kEpoch, "03/15/93 06:00:00.000000", 1, 19, "93074.25000000"},
      {Parameter::kEpoch, "12/31/92 23:59:59.000000", 1, 19, "92366.99998842"},
      {Parameter::kEpoch, "01-01-93 00:00:00.000000", 1, 19, "93001.00000000"},
  };
  for (const auto& c : cases) {
    const EntryOutcome outcome = ApplyEntry(c.parameter, c.entry, kSet);
    ASSERT_TRUE(outcome.placed) << c.entry;
    EXPECT_FALSE(outcome.refusal.any()) << c.entry;
    const std::string& line = c.line == 1 ? outcome.copy.line1 : outcome.copy.line2;
    EXPECT_EQ(Mid(line, c.from, static_cast<int>(c.expected.size())), c.expected) << c.entry;
    EXPECT_EQ(line.size(), 69u);
    // Nothing else in the lines moves.
    const std::string& before = c.line == 1 ? kSet.line1 : kSet.line2;
    EXPECT_EQ(Left(line, c.from - 1), Left(before, c.from - 1)) << c.entry;
  }
  // The name is a line of its own with no columns to be fitted into, so all 33 characters are
  // kept.
  EXPECT_EQ(ApplyEntry(Parameter::kName, std::string(33, 'N'), kSet).copy.name, std::string(33, 'N'));
}

// The columns each parameter's entry is placed in: (line, first, last), the catalog number
// in both lines.
struct FieldColumns {
  Parameter parameter;
  int from, to;
  bool line1, line2;
};
// The name is left out because it lies in neither line. Both column numbers are inclusive and
// count from 1: 9 to 16 are the eight characters of the inclination.
constexpr FieldColumns kFieldColumns[] = {
    {Parameter::kCatalogNumber, 3, 7, true, true},       {Parameter::kEpoch, 19, 32, true, false},
    {Parameter::kElementSetNumber, 66, 68, true, false}, {Parameter::kInclination, 9, 16, false, true},
    {Parameter::kRaOfNode, 18, 25, false, true},         {Parameter::kEccentricity, 27, 33, false, true},
    {Parameter::kArgOfPerigee, 35, 42, false, true},     {Parameter::kMeanAnomaly, 44, 51, false, true},
    {Parameter::kMeanMotion, 53, 63, false, true},       {Parameter::kDecayRate, 34, 43, true, false},
    {Parameter::kEpochRevolution, 64, 68, false, true},
};

// The line with the columns `from` to `to` blanked out, to compare what lies around a field.
std::string Around(const std::string& line, int from, int to) {
  // Bringing the line to 69 characters first makes sure the replacement finds its columns even in
  // a line that came out short. It also hides a wrong length, so the length needs a check of its
  // own.
  std::string out = FitWidth(line, 69);
  out.replace(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1),
              static_cast<std::size_t>(to - from + 1), '#');
  return out;
}

TEST(ApplyEntry, EntriesWiderThanTheirFieldAreRoundedToItsDecimals) {
  // A carry can lengthen the whole part: 9.999999 becomes 10.0000. A rounded entry gets a zero
  // before its point, .1234567 giving 0.1235, whereas a short one such as .5 is only filled up to
  // .5000. A plus sign is dropped.
  const Placement cases[] = {
      {Parameter::kInclination, "1.234567", 2, 9, "  1.2346"},
      {Parameter::kInclination, "98.12345", 2, 9, " 98.1235"},
      {Parameter::kRaOfNode, ".1234567", 2, 18, "  0.1235"},
      {Parameter::kMeanAnomaly, "9.999999", 2, 44, " 10.0000"},
      {Parameter::kArgOfPerigee, "+1.23456", 2, 35, "  1.2346"},
      {Parameter::kMeanMotion, "1.123456789", 2, 53, " 1.12345679"},
      {Parameter::kMeanMotion, ".999999999", 2, 53, " 1.00000000"},
      {Parameter::kMeanMotion, "16.99999999", 2, 53, "16.99999999"},  // fits as typed
  };
  for (const auto& c : cases) {
    const EntryOutcome outcome = ApplyEntry(c.parameter, c.entry, kSet);
    ASSERT_TRUE(outcome.placed) << c.entry;
    const std::string& line = outcome.copy.line2;
    const int to = c.from + static_cast<int>(c.expected.size()) - 1;
    EXPECT_EQ(Mid(line, c.from, to - c.from + 1), c.expected) << c.entry;
    EXPECT_EQ(Around(line, c.from, to), Around(kSet.line2, c.from, to)) << c.entry;
  }
}

// Every entry of digits, a point anywhere or none and a sign or none, as long as the prompt
// lets it be: what is placed stays within the parameter's columns.
TEST(ApplyEntry, APlacedEntryNeverReachesBeyondItsColumns) {
  for (const FieldColumns& field : kFieldColumns) {
    const std::size_t longest = CurrentValue(field.parameter, kSet.line1, kSet.line2).size();
    for (std::size_t length = 1; length <= longest; ++length) {
      // Zero stands for no point. Otherwise the point replaces the character at that position,
      // counted from 1: a minus, length 3 and point 2 turn -777 into -.77, and point 1 replaces
      // the sign itself.
      for (std::size_t point = 0; point <= length; ++point) {
        for (const char* sign : {"", "-", "+"}) {
          std::string entry = std::string(sign) + std::string(length, '7');
          if (point > 0) entry.replace(std::min(point, entry.size()) - 1, 1, ".");
          // A sign makes the longest entries one character too long, so they are cut to what the
          // prompt would accept.
          entry = Left(entry, static_cast<int>(longest));
          const EntryOutcome outcome = ApplyEntry(field.parameter, entry, kSet);
          // Many of these entries may be refused, which is no failure here: the rule concerns only
          // what is placed.
          if (!outcome.placed) continue;
          EXPECT_EQ(outcome.copy.line1.size(), 69u) << entry;
          EXPECT_EQ(outcome.copy.line2.size(), 69u) << entry;
          // One branch is a temporary and the other a member, so the conditional yields a new
          // string, which the const reference keeps alive to the end of the loop body.
          const std::string& l1 = field.line1 ? Around(outcome.copy.line1, field.from, field.to) : outcome.copy.line1;
          const std::string& l2 = field.line2 ? Around(outcome.copy.line2, field.from, field.to) : outcome.copy.line2;
          EXPECT_EQ(l1, field.line1 ? Around(kSet.line1, field.from, field.to) : kSet.line1) << entry;
          EXPECT_EQ(l2, field.line2 ? Around(kSet.line2, field.from, field.to) : kSet.line2) << entry;
        }
      }
    }
  }
}

TEST(CurrentValue, TheLengthOfEachParameter) {
  // In the order of the parameter rows, from the name to the epoch revolution. The epoch has 24
  // characters, the length of 03/15/93 06:00:00.000000, although its columns hold 14. The name has
  // its 33 although neither line contains it.
  const int lengths[] = {33, 5, 24, 3, 8, 8, 7, 8, 8, 11, 10, 5};
  for (int row = kFirstParameterRow; row <= kLastParameterRow; ++row) {
    EXPECT_EQ(CurrentValue(ParameterOfRow(row), kSet.line1, kSet.line2).size(),
              static_cast<std::size_t>(lengths[row - kFirstParameterRow]))
        << row;
  }
  EXPECT_EQ(CurrentValue(Parameter::kMeanMotion, kSet.line1, kSet.line2), "15.72125391");
}

}  // namespace
}  // namespace quarvo
