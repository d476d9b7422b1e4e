#pragma once

namespace quarvo {

// A local date and time of day: what the clock gives and what the age of a set is
// reckoned from.
struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

}  // namespace quarvo
