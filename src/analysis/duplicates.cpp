/*
 * Groups the sets of a table by catalog number and picks the latest of each group. Both public
 * searches use the same grouping and the same choice, one returning places in the table and the
 * other copies of the sets with the list of duplicates, so their results agree.
 */
#include "analysis/duplicates.h"

#include <unordered_map>

#include "core/epoch.h"
#include "text/text.h"

namespace quarvo {

std::string DuplicateEntry(const ElementSet& first) {
  return FitWidth(first.CatalogNumber() + ":" + first.name, kDuplicateEntryWidth);
}

namespace {

// Each catalog number's sets, in the order of the first sets; each group in file order.
std::vector<std::vector<std::size_t>> GroupsOf(const std::vector<ElementSet>& sets) {
  std::unordered_map<std::string, std::size_t> group_of;
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    // A new number gets the index of the group added next, a known one keeps its own: numbers A,
    // B, A give the groups {0, 2} and {1}.
    auto [it, added] = group_of.try_emplace(sets[i].CatalogNumber(), groups.size());
    if (added) groups.emplace_back();
    groups[it->second].push_back(i);
  }
  return groups;
}

// The latest set of a group; of sets with the very same epoch the first.
std::size_t NewestOf(const std::vector<ElementSet>& sets, const std::vector<std::size_t>& group) {
  std::size_t best = group.front();
  EpochStamp best_epoch = ReadEpoch(sets[best].line1);
  for (std::size_t k = 1; k < group.size(); ++k) {
    EpochStamp epoch = ReadEpoch(sets[group[k]].line1);
    // Place and epoch change together, so each later set is compared with the current best.
    if (IsLaterEpoch(epoch, best_epoch)) {
      best = group[k];
      best_epoch = epoch;
    }
  }
  return best;
}

}  // namespace

std::vector<std::size_t> NewestOfEach(const ElementTable& table) {
  std::vector<std::size_t> kept;
  for (const auto& group : GroupsOf(table.sets())) kept.push_back(NewestOf(table.sets(), group));
  return kept;
}

DuplicateResult FindDuplicates(const ElementTable& table) {
  const auto& sets = table.sets();
  const std::vector<std::vector<std::size_t>> groups = GroupsOf(sets);
  DuplicateResult result;
  result.kept.reserve(groups.size());
  for (const auto& group : groups) {
    // The entry shows the first set's name, even when a later set is kept.
    if (group.size() > 1) result.entries.push_back(DuplicateEntry(sets[group.front()]));
    result.kept.push_back(sets[NewestOf(sets, group)]);
  }
  return result;
}

}  // namespace quarvo
