#pragma once

namespace quarvo {

// A local date and time of day.
struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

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
