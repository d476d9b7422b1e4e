#include "core/epoch.h"

#include <algorithm>
#include <cstring>

#include "core/element_columns.h"
#include "text/number_format.h"

namespace quarvo {

EpochStamp ReadEpoch(std::string_view line1) {
  return EpochStamp{static_cast<int>(WholeNumberOf(FieldOf(line1, nasa::kEpochYear))),
                    ParseNumber(FieldOf(line1, nasa::kEpochDay))};
}

bool IsLaterEpoch(const EpochStamp& a, const EpochStamp& b) {
  return a.year > b.year || (a.year == b.year && a.day > b.day);
}

AgeEpoch ReadAgeEpoch(std::string_view line1) {
  // The line up to the end of the epoch, blank where it is shorter.
  char columns[nasa::kEpoch.last()];
  std::memset(columns, ' ', sizeof columns);
  const std::size_t used = std::min(line1.size(), sizeof columns);
  // An empty view may hold a null pointer, which memcpy must not get.
  if (used > 0) std::memcpy(columns, line1.data(), used);
  ZeroEpochDayBlanks(columns);
  const std::string_view line(columns, sizeof columns);
  return AgeEpoch{ParseNumber(FieldOf(line, nasa::kEpochYear)), ParseNumber(FieldOf(line, nasa::kEpochDay))};
}

}  // namespace quarvo
