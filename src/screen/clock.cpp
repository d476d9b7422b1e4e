/*
 * Supplies the date and time from the host, or from stored fields that move only on request. Both
 * clocks work in calendar fields, so each converts between those and a count of time.
 */
#include "screen/clock.h"

#include <chrono>
#include <ctime>

namespace quarvo {

DateTime SystemClock::Now() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Taken from the same reading as the seconds, so a second that passes meanwhile cannot split the
  // two.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,       local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

// Plain calendar arithmetic without time zones; milliseconds stay as they are. 31 December
// 23:59:58 plus 5 becomes 1 January 00:00:03 of the next year.
void ManualClock::AdvanceSeconds(int seconds) {
  using namespace std::chrono;
  sys_days date =
      year_month_day{year{now_.year}, month{static_cast<unsigned>(now_.month)}, day{static_cast<unsigned>(now_.day)}};
  sys_seconds t = date + hours{now_.hour} + minutes{now_.minute} + std::chrono::seconds{now_.second + seconds};
  // Rounding down, not towards zero, keeps the time of day from being negative for dates before
  // 1970.
  sys_days new_date = floor<days>(t);
  year_month_day ymd{new_date};
  hh_mm_ss time{t - new_date};
  now_.year = static_cast<int>(ymd.year());
  now_.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  now_.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  now_.hour = static_cast<int>(time.hours().count());
  now_.minute = static_cast<int>(time.minutes().count());
  now_.second = static_cast<int>(time.seconds().count());
}

}  // namespace quarvo
