/*
 * Groups the sets by catalog number in one pass, then picks the latest set of each group in a
 * second. Groups are numbered as they first appear, which keeps the output in file order although
 * the map itself has none.
 */
#include "analysis/duplicates.h"

#include <unordered_map>

#include "core/epoch.h"
#include "text/text.h"

namespace quarvo {

std::string DuplicateEntry(const ElementSet& first) {
  return FitWidth(first.CatalogNumber() + ":" + first.name, kDuplicateEntryWidth);
}

DuplicateResult FindDuplicates(const ElementTable& table) {
  const auto& sets = table.sets();
  // Each catalog number's group in file order; the first set's place is the group's place.
  std::unordered_map<std::string, std::size_t> group_of;
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    // A new number gets the index its group is about to take; a known one keeps its old index.
    auto [it, added] = group_of.try_emplace(sets[i].CatalogNumber(), groups.size());
    if (added) groups.emplace_back();
    groups[it->second].push_back(i);
  }

  DuplicateResult result;
  result.kept.reserve(groups.size());
  for (const auto& group : groups) {
    std::size_t best = group.front();
    EpochStamp best_epoch = ReadEpoch(sets[best].line1);
    for (std::size_t k = 1; k < group.size(); ++k) {
      EpochStamp epoch = ReadEpoch(sets[group[k]].line1);
      // Only a strictly later epoch replaces the best, so the earlier set wins a tie.
      if (IsLaterEpoch(epoch, best_epoch)) {
        best = group[k];
        best_epoch = epoch;
      }
    }
    if (group.size() > 1) result.entries.push_back(DuplicateEntry(sets[group.front()]));
    result.kept.push_back(sets[best]);
  }
  return result;
}

}  // namespace quarvo
