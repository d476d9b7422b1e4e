#pragma once

#include <functional>
#include <vector>

#include "analysis/selection.h"
#include "analysis/statistics_classes.h"
#include "core/element_set.h"
#include "screen/progress_mark.h"

namespace quarvo {

// The two passes of the statistical analysis over its candidates: they touch no screen and
// no file. Each advances the run's progress mark once a set it takes and tells how far it has
// come at the first set taken, every 64th after it and after the last (DrawnDuringRun); the
// progress callbacks may be empty.

// What the selection pass found: the chosen sets' classes, their latest epoch, their number.
struct ChosenSets {
  StatisticsCounts counts;
  LatestEpoch latest;
  int chosen = 0;
};
using ChoosingProgress = std::function<void(const ChosenSets& so_far, char mark)>;
// The selection pass: every candidate inside the window, both ends included (IsChosen).
ChosenSets ChooseSets(const Candidates& candidates, const Limits& limits, bool filtering, ProgressMark& mark,
                      const ChoosingProgress& progress);

// What the writing pass writes: the sets, each under the name it is written with (under the
// select file the one its entry gives, NameForEntry), and their classes counted anew. A set
// written under its own name is the candidate's set itself, not a copy of it (a catalogue of
// many thousand sets is not held twice); one renamed by its entry is kept in `renamed`.
// Moved, never copied, so that the sets stay where `sets` points.
struct WrittenSets {
  WrittenSets() = default;
  WrittenSets(WrittenSets&&) = default;
  WrittenSets& operator=(WrittenSets&&) = default;
  WrittenSets(const WrittenSets&) = delete;
  WrittenSets& operator=(const WrittenSets&) = delete;

  std::vector<const ElementSet*> sets;
  std::vector<ElementSet> renamed;
  StatisticsCounts counts;
  // Every set of the table, in file order, when each is written under its own name: `sets`
  // then stays empty, and the table's sets are written as they stand.
  const ElementTable* all = nullptr;
  int count() const { return all != nullptr ? all->count() : static_cast<int>(sets.size()); }
};
using WritingProgress = std::function<void(int written, char mark)>;
// The writing pass: every candidate inside the window with the maximums excluded (IsWritten).
WrittenSets PickWrittenSets(const Candidates& candidates, const Limits& limits, bool filtering, ProgressMark& mark,
                            const WritingProgress& progress);

}  // namespace quarvo
