#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarvo {

// The epoch of an OMM record in the two-line columns: the year and the day of the year with
// its fraction rounded to 1E-8 day.
struct OmmEpoch {
  int year = 0;                 // four digits
  int day = 0;                  // 1 to 366
  std::uint64_t day_units = 0;  // the fraction of the day in 1E-8, 0 to 99999999
  bool lost = false;            // the time was finer than 1E-8 day
  double change = 0;            // how far the rounded epoch lies from the record's, in days
};

// Reads an ISO-8601 UTC time as the messages write EPOCH: a calendar date
// ("2020-10-13T04:52:48.472320") or a day of the year ("2020-287T04:52:48"), seconds with
// any fraction or none, an optional trailing "Z" or "+00:00". A fraction that rounds up to the next day
// moves the date on. Nothing for any other text or an impossible date or time.
std::optional<OmmEpoch> ParseOmmEpoch(std::string_view text);

}  // namespace quarvo
