#include "analysis/statistics_passes.h"

#include <algorithm>

#include "analysis/select_entries.h"

namespace quarvo {

ChosenSets ChooseSets(const Candidates& candidates, const Limits& limits, bool filtering, ProgressMark& mark,
                      const ChoosingProgress& progress) {
  ChosenSets result;
  char last_mark = ' ';
  candidates.ForEach([&](const Candidate& candidate) {
    if (!IsChosen(candidate.values, limits, filtering)) return;
    result.counts.Count(candidate.values);
    result.latest.Update(*candidate.set);
    last_mark = mark.Next();
    if (DrawnDuringRun(++result.chosen) && progress) progress(result, last_mark);
  });
  if (DrawnAfterRun(result.chosen) && progress) progress(result, last_mark);
  return result;
}

WrittenSets PickWrittenSets(const Candidates& candidates, const Limits& limits, bool filtering, ProgressMark& mark,
                            const WritingProgress& progress) {
  WrittenSets result;
  // Without a select file the table's sets are written as they stand while every one of
  // them is; the list of the written ones is made only once one is left out.
  bool all_so_far = candidates.sets != nullptr;
  if (!all_so_far) result.sets.reserve(candidates.size());
  // Room for every renamed set before the first, so that none moves once `sets` points to it.
  const auto renamed = std::count_if(candidates.list.begin(), candidates.list.end(),
                                     [](const Candidate& candidate) { return candidate.entry != nullptr; });
  result.renamed.reserve(static_cast<std::size_t>(renamed));
  int written = 0;
  char last_mark = ' ';
  candidates.ForEach([&](const Candidate& candidate) {
    const ElementSet& set = *candidate.set;
    if (!IsWritten(candidate.values, limits, filtering)) {
      if (all_so_far) {
        all_so_far = false;
        result.sets.reserve(candidates.size());
        for (int i = 0; i < written; ++i) result.sets.push_back(&candidates.sets->sets()[static_cast<std::size_t>(i)]);
      }
      return;
    }
    if (candidate.entry != nullptr) {
      // A copy under the entry's name: a set made from an OMM record keeps the record, so
      // that its other values are written as the record has them.
      ElementSet copy = set;
      copy.name = NameForEntry(*candidate.entry, set);
      result.renamed.push_back(std::move(copy));
      result.sets.push_back(&result.renamed.back());
    } else if (!all_so_far) {
      result.sets.push_back(&set);
    }
    result.counts.Count(candidate.values);
    last_mark = mark.Next();
    if (DrawnDuringRun(++written) && progress) progress(written, last_mark);
  });
  if (all_so_far) result.all = candidates.sets;
  if (DrawnAfterRun(written) && progress) progress(written, last_mark);
  return result;
}

}  // namespace quarvo
