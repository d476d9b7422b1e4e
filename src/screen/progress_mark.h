#pragma once

namespace quarvo {

// The mark that shows a long run is working: one step per set processed, through
// "|", "/", "-" and "\" and round again. One mark lives through all passes of a run, so
// the second pass goes on where the first stopped.
class ProgressMark {
 public:
  // The mark for this set; the next call gives the following one.
  char Next() {
    const char mark = kMarks[count_ % 4];
    count_ = (count_ + 1) % 8;
    return mark;
  }

 private:
  static constexpr const char* kMarks = "|/-\\";
  int count_ = 0;
};

// A long run draws its counters and its mark at the first set and every 64 sets after it,
// and once more after the last set when that one was not drawn: the terminal shows the
// screen at its own pace, far less often than once a set, and the last drawing is the one
// that stays. `count` is the number of sets done, from 1.
inline constexpr int kDrawEvery = 64;
constexpr bool DrawnDuringRun(int count) { return count % kDrawEvery == 1; }
constexpr bool DrawnAfterRun(int count) { return count > 0 && !DrawnDuringRun(count); }

}  // namespace quarvo
