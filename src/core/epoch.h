#pragma once

#include <string_view>

#include "core/element_columns.h"

namespace quarvo {

// The epoch of a set: two-digit year (no century, so 00 is earlier than 99) and the day of
// the year with its fraction.
struct EpochStamp {
  int year = 0;
  double day = 0.0;
};

// The year and the day of line 1 read as numbers.
EpochStamp ReadEpoch(std::string_view line1);
// Later: greater year, or the same year and a greater day.
bool IsLaterEpoch(const EpochStamp& a, const EpochStamp& b);

// An epoch day below 100 may be written with blanks for its leading digits: a blank hundreds
// or tens digit of the day is made "0" in a line 1 (of at least the epoch's columns).
template <class Line>
void ZeroEpochDayBlanks(Line& line1) {
  for (std::size_t at = nasa::kEpochDay.offset(); at < nasa::kEpochDay.offset() + 2; ++at) {
    if (line1[at] == ' ') line1[at] = '0';
  }
}

// The epoch year and day as the ages read them, with the day's blank leading digits as "0".
struct AgeEpoch {
  double year = 0;
  double day = 0;
};
AgeEpoch ReadAgeEpoch(std::string_view line1);

}  // namespace quarvo
