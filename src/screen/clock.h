#pragma once

#include "text/date_time.h"

namespace quarvo {

// Where the program takes the date and time from; tests set their own.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;
};

// The host's local time.
class SystemClock : public Clock {
 public:
  DateTime Now() override;
};

// A clock that stands still until it is set or advanced.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime now = {}) : now_(now) {}
  DateTime Now() override { return now_; }
  void Set(const DateTime& now) { now_ = now; }
  void AdvanceSeconds(int seconds);

 private:
  DateTime now_;
};

}  // namespace quarvo
