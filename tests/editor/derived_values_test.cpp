#include "editor/derived_values.h"

#include <gtest/gtest.h>

#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {
namespace {

// Line 2 with the given mean motion (columns 53-63), eccentricity digits (27-33) and
// revolution number (64-68).
std::string Line2(const std::string& mean_motion, const std::string& eccentricity, const std::string& revolution) {
  // The replacements must be exactly 7, 11 and 5 characters long, blanks included, or the columns
  // behind them shift. The check digit stays 0 whatever is put in.
  std::string line = "2 25544  51.6400 247.4627 0000000 130.5360 325.0288 00.00000000000000";
  line.replace(26, 7, eccentricity);
  line.replace(52, 11, mean_motion);
  line.replace(63, 5, revolution);
  return line;
}

std::string Line1(const std::string& epoch) {
  std::string line = "1 25544U 98067A   00000.00000000  .00001234  00000-0  10270-3 0  9990";
  line.replace(18, 14, epoch);
  return line;
}

TEST(Orbit, AltitudesPeriodAndAgeOfKnownOrbits) {
  // Age in orbit is revolutions divided by mean motion, in whole days: 250 / 15.5 = 16.1 gives 16.
  const OrbitValues low = SetOrbit(Line2("15.50000000", "0005000", "  250"));
  EXPECT_EQ(low.PerigeeAltitude(), 420);
  EXPECT_EQ(low.ApogeeAltitude(), 427);
  EXPECT_EQ(low.period_hours(), 1);
  EXPECT_EQ(low.period_minutes(), 32);
  EXPECT_EQ(FormatUsing("##.#", low.period_seconds()), "54.2");
  EXPECT_EQ(low.age_years(), 0);
  EXPECT_EQ(low.age_days(), 16);

  const OrbitValues molniya = SetOrbit(Line2(" 2.00563000", "7000000", "    0"));
  EXPECT_EQ(molniya.PerigeeAltitude(), 1597);
  EXPECT_EQ(molniya.ApogeeAltitude(), 38781);
  EXPECT_EQ(molniya.age_days(), 1);  // no revolutions yet: one day

  // 9000 / 15.5 = 580.6 days, which is one year of 365 days and 215 days.
  const OrbitValues old = SetOrbit(Line2("15.50000000", "0005000", " 9000"));
  EXPECT_EQ(old.age_years(), 1);
  EXPECT_EQ(old.age_days(), 215);

  // A malformed set far outside any real orbit still gives numbers.
  const OrbitValues tiny = SetOrbit(Line2("00.00000001", "9999999", "99999"));
  // Both results are beyond a 32-bit integer: 99999 revolutions at 0.00000001 a day take about
  // 10^13 days, some 27 billion years.
  EXPECT_GT(tiny.ApogeeAltitude(), 1000000000LL);
  EXPECT_GT(tiny.age_years(), 1000000LL);

  EXPECT_FALSE(SetOrbit(Line2("00.00000000", "0005000", " 9000")).HasPeriod());
  // A blank mean motion counts as zero, so there is no period to divide out.
  EXPECT_FALSE(SetOrbit(Line2("           ", "0005000", " 9000")).HasPeriod());
}

TEST(EpochTime, DayOfYearAndFractionAsDateAndTime) {
  struct Case {
    std::string epoch, month, day, hours, minutes, seconds;
  };
  // Day 60 is 29 February in the leap year 1992, and day 90 is 31 March in 1993. The fraction .51
  // is 12.24 hours, so 12:14:24; whole seconds come as "24", but zero seconds as "00.0".
  const Case cases[] = {
      {"93090.00000000", "03", "31", "00", "00", "00.0"},
      {"92060.50000000", "02", "29", "12", "00", "00.0"},
      {"92366.00000000", "12", "31", "00", "00", "00.0"},
      {"93001.75000000", "01", "01", "18", "00", "00.0"},
      {"18021.51000000", "01", "21", "12", "14", "24"},
      {"93400.00000000", "??", "??", "00", "00", "00.0"},  // no month holds day 400
  };
  for (const auto& c : cases) {
    const EpochTime time = SetEpochTime(Line1(c.epoch));
    EXPECT_EQ(time.month + "-" + time.day + " " + time.hours + ":" + time.minutes + ":" + time.seconds,
              c.month + "-" + c.day + " " + c.hours + ":" + c.minutes + ":" + c.seconds)
        << c.epoch;
  }
  const EpochTime tiny = SetEpochTime(Line1("05001.00001157"));
  EXPECT_EQ(tiny.year, "05");
  EXPECT_EQ(tiny.hours + tiny.minutes, "0000");
  // 0.00001157 of a day is 0.999648 seconds. The format is a text field of nine characters (two
  // backslashes and seven blanks), which cuts longer digits off: below, 0.000001 of a day is
  // 0.0864 seconds but shows as 00.086399.
  EXPECT_EQ(FormatUsing("\\       \\", tiny.seconds), "00.999648");
  // Seconds below a tenth with sixteen digits are written in plain form too.
  const std::pair<std::string, std::string> small[] = {
      {"18021.86666752", "20:48:00.073728"},
      {"18021.00000100", "00:00:00.086399"},
      {"18021.50000001", "12:00:00.000864"},
  };
  for (const auto& [epoch, shown] : small) {
    const EpochTime time = SetEpochTime(Line1(epoch));
    EXPECT_EQ(time.hours + ":" + time.minutes + ":" + FormatUsing("\\       \\", time.seconds), shown) << epoch;
  }
}

TEST(ReferenceTexts, TimeAndEpochdayOfTheUtcMoment) {
  ReferenceTexts texts = MakeReferenceTexts(DateTime{2018, 1, 21, 12, 0, 0}, 0.0f);
  EXPECT_EQ(texts.time, "01-21-18 12:00:00");
  EXPECT_EQ(texts.epoch, "18 21.5");
  // The second argument is hours added to the moment, and it moves both texts: 06:07:08 less two
  // hours is 04:07:08, or .17162037 of a day. The year has four digits for 1993 but two for 2018.
  texts = MakeReferenceTexts(DateTime{1993, 1, 5, 6, 7, 8}, -2.0f);
  EXPECT_EQ(texts.time, "01-05-1993 04:07:08");
  EXPECT_EQ(texts.epoch, "93  5.17162037");
  // The added hour carries the moment over the year's end, so the epoch restarts at day 1 of year
  // 19.
  texts = MakeReferenceTexts(DateTime{2018, 12, 31, 23, 30, 0}, 1.0f);
  EXPECT_EQ(texts.time, "01-01-19 00:30:00");
  EXPECT_EQ(texts.epoch, "19  1.02083333");
  EXPECT_EQ(MakeReferenceTexts(DateTime{2018, 7, 1, 12, 0, 0}, 0.0f).epoch, "18182.5");
}

TEST(ElementSetAge, YearsBetweenCountAsThreeHundredSixtyFiveDays) {
  const std::string reference = "18 21.5";
  const std::pair<std::string, double> cases[] = {
      {"18020.50000000", 1.0},
      {"17300.00000000", 21.5 + 365 - 300},
      {"15300.00000000", 21.5 + 1095 - 300},
      {"18  5.50000000", 16.0},  // a day written with leading blanks
      {"20021.50000000", -730.0},
      {"17021.50000000", 365.0},
  };
  // Leap days are not counted: from day 300 of 2015 to day 21.5 of 2018 is 3 * 365 + 21.5 - 300 =
  // 816.5, although 2016 lies between. A set newer than the reference has a negative age.
  for (const auto& [epoch, age] : cases) {
    EXPECT_NEAR(ElementSetAge(Line1(epoch), reference), age, 1e-9) << epoch;
    EXPECT_TRUE(AgeInRange(ElementSetAge(Line1(epoch), reference))) << epoch;
  }
  EXPECT_FALSE(AgeInRange(ElementSetAge(Line1("02021.50000000"), reference)));  // sixteen years back
  EXPECT_FALSE(AgeInRange(ElementSetAge(Line1("21021.50000000"), reference)));  // three years ahead
  EXPECT_DOUBLE_EQ(ElementSetAge(Line1("21021.50000000"), reference), -9000.0);
}

}  // namespace
}  // namespace quarvo
