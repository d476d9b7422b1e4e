/*
 * Runs the selection and the writing pass over one candidate list. Both skip sets outside the
 * window, count the rest by class and report progress through a callback; the first also tracks
 * the latest epoch, the second collects pointers to the sets to write.
 */
#include "analysis/statistics_passes.h"

#include <algorithm>

#include "analysis/select_entries.h"

namespace quarvo {

ChosenSets ChooseSets(const Candidates& candidates, const Limits& limits, bool filtering, ProgressMark& mark,
                      const ChoosingProgress& progress) {
  ChosenSets result;
  char last_mark = ' ';
  for (const Candidate& candidate : candidates.list) {
    if (!IsChosen(candidate.values, limits, filtering)) continue;
    result.counts.Count(candidate.values);
    result.latest.Update(*candidate.set);
    last_mark = mark.Next();
    // The number goes up before the callback, so the progress shown includes the current set.
    if (DrawnDuringRun(++result.chosen) && progress) progress(result, last_mark);
  }
  // The mark is still that of the last set taken, or a blank when none was.
  if (DrawnAfterRun(result.chosen) && progress) progress(result, last_mark);
  return result;
}

WrittenSets PickWrittenSets(const Candidates& candidates, const Limits& limits, bool filtering, ProgressMark& mark,
                            const WritingProgress& progress) {
  WrittenSets result;
  result.sets.reserve(candidates.list.size());
  // Room for every renamed set before the first, so that none moves once `sets` points to it.
  const auto renamed = std::count_if(candidates.list.begin(), candidates.list.end(),
                                     [](const Candidate& candidate) { return candidate.entry != nullptr; });
  // Counts candidates before the window test, so the room may exceed the need but never falls
  // short.
  result.renamed.reserve(static_cast<std::size_t>(renamed));
  int written = 0;
  char last_mark = ' ';
  for (const Candidate& candidate : candidates.list) {
    const ElementSet& set = *candidate.set;
    if (!IsWritten(candidate.values, limits, filtering)) continue;
    if (candidate.entry != nullptr) {
      // Only the name changes; both element lines are passed on as they are.
      result.renamed.push_back(ElementSet::From(NameForEntry(*candidate.entry, set), set.line1, set.line2));
      result.sets.push_back(&result.renamed.back());
    } else {
      // This pointer leads to the candidate's own set, which must outlive the result.
      result.sets.push_back(&set);
    }
    result.counts.Count(candidate.values);
    last_mark = mark.Next();
    if (DrawnDuringRun(++written) && progress) progress(written, last_mark);
  }
  if (DrawnAfterRun(written) && progress) progress(written, last_mark);
  return result;
}

}  // namespace quarvo
