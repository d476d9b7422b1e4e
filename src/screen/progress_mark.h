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

// A long run draws its counters and its mark at a fixed rate, whatever the number of its
// sets: at the first set, then, looking at the time only every 64 sets (a cheap counter
// check), once a 25th of a second has passed since the last drawing, and once more after the
// last set when that one was not drawn. The terminal shows the screen at its own pace, far
// less often than once a set, and the last drawing is the one that stays. `count` is the
// number of sets done, from 1; the passes of a run come one after another.
inline constexpr int kDrawEvery = 64;
inline constexpr long long kDrawIntervalMs = 40;
// Whether the set numbered `count` (the first, or one of every 64th) is drawn: the time
// is looked at only then.
bool DrawnAtLook(int count);
inline bool DrawnDuringRun(int count) { return count % kDrawEvery == 1 && DrawnAtLook(count); }
bool DrawnAfterRun(int count);

// Where the pace of the drawing takes its time from, in milliseconds: the system's steady
// clock unless another is set (tests set one of their own; null sets the steady clock again).
using PaceClock = long long (*)();
void SetPaceClock(PaceClock clock);

}  // namespace quarvo
