/*
 * Reduces a table to one set per catalog number by marking the places to keep, logging each
 * unmarked set, and then swapping in a table built from the kept ones. When nothing is dropped the
 * table stays untouched.
 */
#include "analysis/keep_newest.h"

#include <string>
#include <vector>

#include "analysis/duplicates.h"
#include "core/element_columns.h"
#include "core/element_set.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/text.h"

namespace quarvo {

void KeepNewestSets(const Config& config, RunState& run, ElementTable& table) {
  const std::vector<std::size_t> kept = NewestOfEach(table);
  std::vector<bool> keeps(static_cast<std::size_t>(table.count()), false);
  for (std::size_t i : kept) keeps[i] = true;
  std::vector<std::string> log;
  for (std::size_t i = 0; i < keeps.size(); ++i) {
    if (keeps[i]) continue;
    const ElementSet& set = table.sets()[i];
    log.push_back("         " + DuplicateEntry(set) + " epoch " + std::string(set.Field(nasa::kEpoch)) + " (set # " +
                  std::to_string(i + 1) + ")");
  }
  const int dropped = static_cast<int>(log.size());
  // The heading goes in last because it needs the count of the lines below it.
  log.insert(log.begin(), "    --newest: " + std::to_string(dropped) + (dropped == 1 ? " set" : " sets") +
                              " dropped, an older set of a catalog number that stands in a newer one:");
  if (dropped == 0) log.front() = "    --newest: no set dropped, every catalog number stands once";
  log.push_back(SeparatorLine());
  AppendLog(config, run, log);
  if (dropped == 0) return;
  // The places in `kept` refer to the old table, so the new one is filled completely before the
  // swap.
  ElementTable newest(table.capacity());
  for (std::size_t i : kept) newest.Add(table.sets()[i]);
  std::swap(table, newest);
}

}  // namespace quarvo
