#include "core/age_rule.h"

#include <array>
#include <cmath>

#include "core/epoch.h"
#include "core/utc_offset.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

constexpr std::array<int, 13> kDaysBeforeMonth{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int MonthLength(int month, int leap) {
  static constexpr std::array<int, 13> kLength{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 ? 28 + leap : kLength.at(month);
}

int LeapFlag(int year2) { return year2 % 4 == 0 ? 1 : 0; }

// Two-digit years carry no century: the epoch year is the one of its century nearest the
// reference year, so the difference is brought into -50 to 49. A set dated just after New
// Year is then a few hours ahead, not a century old, and 99 against 00 is one year back.
double NearestYearDifference(double years) {
  years = std::fmod(years, 100.0);
  if (years >= 50) years -= 100;
  if (years < -50) years += 100;
  return years;
}

}  // namespace

int DayOfYear(int month, int day, int leap) { return kDaysBeforeMonth.at(month) + day + (month > 2 ? leap : 0); }

UtcMoment ReferenceMoment(const DateTime& local, float utc_offset) {
  int year = local.year % 100;
  int month = local.month;
  int day = local.day;

  // The readers of the offset refuse one beyond a day; one that still gets here is not applied.
  if (!IsUtcOffset(utc_offset)) utc_offset = 0;
  const int sign = utc_offset >= 0 ? 1 : -1;
  const float size = std::fabs(utc_offset);
  const long long whole_hours = Floor(size);
  int hour = local.hour + sign * static_cast<int>(whole_hours);
  int minute = static_cast<int>(ToInteger(static_cast<float>(local.minute) +
                                          static_cast<float>(sign) * (size - static_cast<float>(whole_hours)) * 60.0f));

  if (minute > 59) {
    hour += 1;
    minute -= 60;
  }
  if (minute < 0) {
    hour -= 1;
    minute += 60;
  }
  if (hour > 23) {
    day += 1;
    hour -= 24;
  }
  if (hour < 0) {
    day -= 1;
    hour += 24;
  }

  int leap = LeapFlag(year);
  // One sweep through the months: a day past the end of its month moves to the first of
  // the next; only forward.
  for (int m = 1; m <= 12; ++m) {
    if (month != m || day <= MonthLength(m, leap)) continue;
    day = 1;
    if (m == 12) {
      month = 1;
      year = (year + 1) % 100;
      leap = LeapFlag(year);
    } else {
      month = m + 1;
    }
  }

  const double day_of_year = DayOfYear(month, day, leap) + hour / 24.0 + minute / 1440.0 + local.second / 86400.0;
  return UtcMoment{year, month, day, hour, minute, local.second, leap, day_of_year};
}

UtcEpoch ReferenceEpoch(const DateTime& local, float utc_offset) {
  const UtcMoment moment = ReferenceMoment(local, utc_offset);
  return UtcEpoch{moment.year, moment.day_of_year};
}

double SetAge(std::string_view line1, const UtcEpoch& reference) {
  const AgeEpoch epoch = ReadAgeEpoch(line1);
  return reference.day + 365.0 * NearestYearDifference(reference.year - epoch.year) - epoch.day;
}

int AgeClass(double age) {
  if (age <= 1) return 1;
  for (int days = 2; days <= 14; ++days) {
    if (age <= days) return days;
  }
  static constexpr std::array<int, 4> kWeeksAndMonths{21, 28, 60, 90};
  for (std::size_t i = 0; i < kWeeksAndMonths.size(); ++i) {
    if (age <= kWeeksAndMonths[i]) return 15 + static_cast<int>(i);
  }
  return 19;
}

}  // namespace quarvo
