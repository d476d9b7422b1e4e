#pragma once

#include <string_view>

namespace quarvo {

// The epoch of a set: two-digit year (no century, so 00 is earlier than 99) and the day of
// the year with its fraction.
struct EpochStamp {
  int year = 0;
  double day = 0.0;
};

// Year from line 1 columns 19-20, day from columns 21-32.
EpochStamp ReadEpoch(std::string_view line1);
// Later: greater year, or the same year and a greater day.
bool IsLaterEpoch(const EpochStamp& a, const EpochStamp& b);

}  // namespace quarvo
