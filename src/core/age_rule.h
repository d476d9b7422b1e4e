#pragma once

#include <string_view>

#include "text/date_time.h"

namespace quarvo {

// The moment element sets are aged against: the two-digit year and the day of the year
// with the fraction of the day, in UTC.
struct UtcEpoch {
  int year = 0;    // 0 to 99
  double day = 0;  // day of the year (1 = 1 January) plus the fraction of the day
};

// The reference moment in UTC, field by field: the calendar date and time of day after the
// offset has been applied, the two-digit year with its leap flag, and the day of the year
// with the fraction of the day.
struct UtcMoment {
  int year = 0;  // 0 to 99
  int month = 1;
  int day = 1;  // 0 when the offset took the time back past midnight of the first
  int hour = 0;
  int minute = 0;
  int second = 0;
  int leap = 0;  // 1 when the two-digit year is divisible by 4
  double day_of_year = 0;
};
UtcMoment ReferenceMoment(const DateTime& local, float utc_offset);

// The day of the year of a calendar date of a two-digit year with leap flag `leap`: the days
// before the month, the day, and the leap day after February.
int DayOfYear(int month, int day, int leap);

// The local date and time moved by the UTC offset (hours added to local time to give UTC;
// negative or with a fraction, +5.5 adds 5 hours 30 minutes). Minutes and hours are carried
// once; a day past the end of a month moves to the first of the next (31 December to
// 1 January of the next two-digit year, February having 29 days in years divisible by 4);
// a day taken back past midnight of the first stays day 0 of its month.
UtcEpoch ReferenceEpoch(const DateTime& local, float utc_offset);

// The age in days of the set with this line 1 at the reference epoch: every year between
// counts 365 days. The epoch year is taken in the century that puts it nearest the
// reference year (50 years back to 49 years ahead), so a set dated a few hours into the next
// year has a small negative age.
double SetAge(std::string_view line1, const UtcEpoch& reference);

inline constexpr int kAgeClassCount = 19;
// The age class 1 to 19: up to 1 day (negative ages included), then one class a day up to
// 14 days, then up to 21, 28, 60 and 90 days, and older than 90 days.
int AgeClass(double age);

}  // namespace quarvo
