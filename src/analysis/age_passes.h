#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/age_rule.h"
#include "core/element_set.h"
#include "screen/progress_mark.h"

namespace quarvo {

// The two passes of the age analysis over the sets of a table, aged against one reference
// moment: they touch no screen and no file. Each advances the run's progress mark once a set
// and tells how far it has come at the first set, every 64th after it and after the last
// (DrawnDuringRun); the progress callbacks may be empty.

using AgeCounts = std::array<int, kAgeClassCount>;  // class 1 at index 0

// The counts so far, the sets counted and the mark of the last one.
using AgeCountProgress = std::function<void(const AgeCounts& counts, int counted, char mark)>;
// Every set counted into its age class (AgeClass) against `reference`.
AgeCounts CountAges(const ElementTable& table, const UtcEpoch& reference, ProgressMark& mark,
                    const AgeCountProgress& progress);

// The mark of the last line made.
using AgeLineProgress = std::function<void(char mark)>;
// The log lines of every set, in table order, each ended by CR LF: nine blanks, the catalog
// number, ":", the first 12 characters of the name and the age in days, "#####.###", then
// " days old". They are made a piece at a time: each call appends the lines of the next sets
// to `text` until it holds `bytes` or more, and returns false once every set has its line.
class AgeLinePieces {
 public:
  AgeLinePieces(const ElementTable& table, const UtcEpoch& reference, ProgressMark& mark,
                const AgeLineProgress& progress)
      : table_(table), reference_(reference), mark_(mark), progress_(progress) {}
  bool Append(std::string& text, std::size_t bytes);

 private:
  const ElementTable& table_;
  const UtcEpoch& reference_;
  ProgressMark& mark_;
  const AgeLineProgress& progress_;
  int made_ = 0;
  char last_mark_ = ' ';
};

}  // namespace quarvo
