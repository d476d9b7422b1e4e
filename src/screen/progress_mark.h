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

}  // namespace quarvo
