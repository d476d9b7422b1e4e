/*
 * Reads an epoch text by fixed digit positions and works out the fraction of a day in integers, so
 * floating point has no part in the rounding. The parser strips blanks and the UTC mark, settles
 * the date, gathers the time as one whole number with a count of decimals, then scales that to
 * 1E-8 day. The carry into the next day comes last, because both a second 60 and the rounding can
 * cause it. The helpers report bad digits as -1 and an impossible date as 0, which the parser
 * turns into an empty result.
 */
#include "core/omm_epoch.h"

namespace quarvo {

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int DaysIn(int year) { return IsLeap(year) ? 366 : 365; }

// The number of `count` digits at `at`, or -1 where they are not all digits.
int DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The day of the year of a calendar date, or 0 for an impossible one.
int DayOfYear(int year, int month, int day) {
  // The month is checked before it indexes the table. 2020-10-13 has 274 days before October, 29
  // of them in February, plus 13: day 287.
  if (month < 1 || month > 12 || day < 1) return 0;
  const int length = kMonthDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
  if (day > length) return 0;
  int before = 0;
  for (int m = 1; m < month; ++m) before += kMonthDays[m - 1] + (m == 2 && IsLeap(year) ? 1 : 0);
  return before + day;
}

}  // namespace

std::optional<OmmEpoch> ParseOmmEpoch(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) {
    text.remove_suffix(1);
  } else if (text.size() > 6 && (text.ends_with("+00:00") || text.ends_with("-00:00"))) {
    text.remove_suffix(6);  // UTC written as an offset of none
  }
  OmmEpoch epoch;
  epoch.year = DigitsAt(text, 0, 4);
  if (epoch.year < 0 || text.size() < 5 || text[4] != '-') return std::nullopt;
  std::size_t at = 5;
  // A dash at position 7 ends a two-digit month; a day of the year has its third digit there.
  if (text.size() > 7 && text[7] == '-') {
    const int month = DigitsAt(text, 5, 2);
    const int day = DigitsAt(text, 8, 2);
    if (month < 0 || day < 0) return std::nullopt;
    epoch.day = DayOfYear(epoch.year, month, day);
    at = 10;
  } else {
    epoch.day = DigitsAt(text, 5, 3);
    if (epoch.day < 1 || epoch.day > DaysIn(epoch.year)) return std::nullopt;
    at = 8;
  }
  if (epoch.day == 0) return std::nullopt;
  // The time of day in units of ten to -`decimals` seconds.
  unsigned __int128 time = 0;
  int decimals = 0;
  if (at < text.size()) {
    if (text[at] != 'T' && text[at] != 't' && text[at] != ' ') return std::nullopt;
    const int hours = DigitsAt(text, at + 1, 2);
    const int minutes = DigitsAt(text, at + 4, 2);
    const int seconds = DigitsAt(text, at + 7, 2);
    // The digits are tested before the colons: seconds that parsed prove the text reaches at + 8,
    // so both indexes are in range.
    if (hours < 0 || minutes < 0 || seconds < 0 || text[at + 3] != ':' || text[at + 6] != ':') return std::nullopt;
    if (hours > 23 || minutes > 59 || seconds > 60) return std::nullopt;
    time = static_cast<unsigned>(hours * 3600 + minutes * 60 + seconds);
    at += 9;
    if (at < text.size()) {
      if (text[at] != '.' || at + 1 == text.size()) return std::nullopt;
      constexpr int kMostDecimals = 18;
      for (++at; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        // Digits past the 18th are still checked, then dropped. With 18 the time stays under 1E23,
        // and times 1E8 under 1E31, well inside 128 bits.
        if (decimals == kMostDecimals) continue;  // far below 1E-8 day; not kept
        time = time * 10 + static_cast<unsigned>(text[at] - '0');
        ++decimals;
      }
    }
  }
  unsigned __int128 per_day = 86400;
  for (int d = 0; d < decimals; ++d) per_day *= 10;
  constexpr std::uint64_t kUnitsPerDay = 100000000;
  const unsigned __int128 scaled = time * kUnitsPerDay;
  std::uint64_t units = static_cast<std::uint64_t>(scaled / per_day);
  const unsigned __int128 rest = scaled % per_day;
  if (rest != 0) {
    epoch.lost = true;
    // Half a unit or more rounds up. For 00:00:00.001, scaled is 1E8 and per_day 86400000: one
    // unit with 13600000 left, under half, so units stays 1 and change is about 1.57E-9 day.
    const bool up = 2 * rest >= per_day;
    if (up) ++units;
    const unsigned __int128 off = up ? per_day - rest : rest;
    epoch.change = static_cast<double>(off) / static_cast<double>(per_day) / static_cast<double>(kUnitsPerDay);
  }
  while (units >= kUnitsPerDay) {  // a second 60 or a fraction rounded up: the next day
    units -= kUnitsPerDay;
    if (++epoch.day > DaysIn(epoch.year)) {
      epoch.day = 1;
      ++epoch.year;
    }
  }
  epoch.day_units = units;
  return epoch;
}

}  // namespace quarvo
