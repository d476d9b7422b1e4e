#include "core/age_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/test_sets.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

TEST(ReferenceEpoch, TheOffsetMovesTheLocalTimeToUtcWithItsRollOvers) {
  struct Case {
    DateTime local;
    float offset;
    int year;
    double day;
  };
  const Case cases[] = {
      {{2018, 1, 21, 12, 0, 0}, 0.0f, 18, 21.5},
      // 23:30 on 28 February + 2 hours: 29 February in a year divisible by 4, else 1 March
      {{2024, 2, 28, 23, 30, 0}, 2.0f, 24, 31 + 29 + 1.5 / 24},
      {{2023, 2, 28, 23, 30, 0}, 2.0f, 23, 59 + 1 + 1.5 / 24},
      {{2024, 2, 29, 23, 30, 0}, 2.0f, 24, 60 + 1 + 1.5 / 24},
      // 23:30 on 31 December 1999 + 2 hours: 1 January 00
      {{1999, 12, 31, 23, 30, 0}, 2.0f, 0, 1 + 1.5 / 24},
      {{2018, 4, 30, 23, 0, 0}, 1.0f, 18, 120 + 1},
      // 02:10 on 10 March - 5.5 hours: 20:40 on 9 March
      {{2018, 3, 10, 2, 10, 0}, -5.5f, 18, 59 + 9 + 20.0 / 24 + 40.0 / 1440},
      // back past midnight of the first: day 0 of the month, the day of the year before it
      {{2018, 3, 1, 1, 0, 0}, -3.0f, 18, 59 + 22.0 / 24},
      {{2018, 1, 1, 0, 30, 0}, -1.0f, 18, 23.5 / 24},
      {{2018, 1, 21, 12, 0, 30}, 5.5f, 18, 21 + 17.5 / 24 + 30.0 / 86400},
      {{2018, 1, 21, 23, 45, 0}, 0.5f, 18, 22 + 15.0 / 1440},
      {{2018, 1, 21, 0, 15, 0}, -0.5f, 18, 20 + 23.75 / 24},
      // a whole day either way; anything beyond is not applied
      {{2018, 1, 21, 12, 0, 0}, 24.0f, 18, 22.5},
      {{2018, 1, 21, 12, 0, 0}, -24.0f, 18, 20.5},
      {{2018, 1, 21, 12, 0, 0}, -2147483648.0f, 18, 21.5},
      {{2018, 1, 21, 12, 0, 0}, 1e30f, 18, 21.5},
  };
  for (const auto& c : cases) {
    const UtcEpoch epoch = ReferenceEpoch(c.local, c.offset);
    EXPECT_EQ(epoch.year, c.year) << c.local.month << "/" << c.local.day << " " << c.offset;
    EXPECT_NEAR(epoch.day, c.day, 1e-9) << c.local.month << "/" << c.local.day << " " << c.offset;
  }
}

std::string Line1WithEpoch(const std::string& epoch) { return SetLines({.epoch = epoch})[1]; }

TEST(SetAge, EveryEarlierYearCountsAsThreeHundredSixtyFiveDays) {
  EXPECT_DOUBLE_EQ(SetAge(Line1WithEpoch("92362.50000000"), UtcEpoch{93, 3.5}), 6.0);
  EXPECT_EQ(AgeClass(SetAge(Line1WithEpoch("92362.50000000"), UtcEpoch{93, 3.5})), 6);
  EXPECT_DOUBLE_EQ(SetAge(Line1WithEpoch("14050.00000000"), UtcEpoch{18, 100.0}), 4 * 365 + 50.0);
  // Later today than the reference: a negative age, in the first class.
  EXPECT_LT(SetAge(Line1WithEpoch("18021.75000000"), UtcEpoch{18, 21.5}), 0.0);
  EXPECT_EQ(AgeClass(SetAge(Line1WithEpoch("18021.75000000"), UtcEpoch{18, 21.5})), 1);
}

TEST(SetAge, AnEpochDayWithLeadingBlanksIsReadAsItsNumber) {
  EXPECT_DOUBLE_EQ(SetAge(Line1WithEpoch("18  5.50000000"), UtcEpoch{18, 21.5}), 16.0);
  EXPECT_DOUBLE_EQ(SetAge(Line1WithEpoch("18 45.50000000"), UtcEpoch{18, 50.0}), 4.5);
}

TEST(SetAge, TheEpochYearIsTheOneNearestTheReferenceYear) {
  // 31 December 2018, 23:00 UTC
  const UtcEpoch new_years_eve{18, 365 + 23.0 / 24};
  struct Case {
    const char* epoch;
    UtcEpoch reference;
    double age;
  };
  const Case cases[] = {
      {"19001.00000000", new_years_eve, 365 + 23.0 / 24 - 365 - 1},  // an hour ahead
      {"18366.00000000", new_years_eve, 23.0 / 24 - 1},
      {"99365.00000000", UtcEpoch{0, 1.0}, 365 + 1.0 - 365},  // 99 against 00: a year back
      {"00001.00000000", UtcEpoch{99, 1.0}, -365.0},          // 00 against 99: a year ahead
      {"93100.00000000", UtcEpoch{18, 21.5}, 25 * 365 + 21.5 - 100},
      {"69100.00000000", UtcEpoch{18, 100.0}, 49 * 365.0},   // 49 back rather than 51 ahead
      {"67100.00000000", UtcEpoch{18, 100.0}, -49 * 365.0},  // 49 ahead rather than 51 back
      {"68100.00000000", UtcEpoch{18, 100.0}, -50 * 365.0},  // 50 either way: ahead
      {"18100.00000000", UtcEpoch{68, 100.0}, -50 * 365.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(SetAge(Line1WithEpoch(c.epoch), c.reference), c.age, 1e-9) << c.epoch;
  EXPECT_EQ(AgeClass(SetAge(Line1WithEpoch("19001.00000000"), new_years_eve)), 1);
}

TEST(AgeClass, EachBoundBelongsToTheLowerClass) {
  const std::pair<double, int> cases[] = {
      {-3.0, 1},  {0.0, 1},   {1.0, 1},   {1.000001, 2}, {2.0, 2},      {2.0001, 3},  {9.0, 9},
      {9.5, 10},  {13.5, 14}, {14.0, 14}, {14.01, 15},   {21.0, 15},    {21.5, 16},   {28.0, 16},
      {28.1, 17}, {60.0, 17}, {60.5, 18}, {90.0, 18},    {90.0001, 19}, {5000.0, 19},
  };
  for (const auto& [age, age_class] : cases) EXPECT_EQ(AgeClass(age), age_class) << age;
}

}  // namespace
}  // namespace quarvo
