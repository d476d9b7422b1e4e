/*
 * Each pass walks the table once, ages every set from its first line against one fixed reference
 * moment, and either tallies the results or formats them as text. The caller owns the progress
 * mark, so it carries on from wherever earlier work left it.
 */
#include "analysis/age_passes.h"

#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

AgeCounts CountAges(const ElementTable& table, const UtcEpoch& reference, ProgressMark& mark,
                    const AgeCountProgress& progress) {
  AgeCounts counts{};
  int counted = 0;
  char last_mark = ' ';
  for (const ElementSet& set : table.sets()) {
    // Classes are numbered from 1, hence the shift; a class outside 1 to kAgeClassCount would
    // index past the array.
    ++counts[AgeClass(SetAge(set.line1, reference)) - 1];
    last_mark = mark.Next();
    if (DrawnDuringRun(++counted) && progress) progress(counts, counted, last_mark);
  }
  if (DrawnAfterRun(counted) && progress) progress(counts, counted, last_mark);
  return counts;
}

std::vector<std::string> SetAgeLines(const ElementTable& table, const UtcEpoch& reference, ProgressMark& mark,
                                     const AgeLineProgress& progress) {
  std::vector<std::string> lines;
  lines.reserve(table.sets().size());
  char last_mark = ' ';
  for (const ElementSet& set : table.sets()) {
    const float age = static_cast<float>(SetAge(set.line1, reference));
    lines.push_back("         " + set.CatalogNumber() + ":" + Left(set.name, 12) + FormatUsing("#####.###", age) +
                    " days old");
    last_mark = mark.Next();
    // Each set adds exactly one line, so the size doubles as the number of sets done.
    if (DrawnDuringRun(static_cast<int>(lines.size())) && progress) progress(last_mark);
  }
  if (DrawnAfterRun(static_cast<int>(lines.size())) && progress) progress(last_mark);
  return lines;
}

}  // namespace quarvo
