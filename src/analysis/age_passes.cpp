/*
 * Computes the ages of a table's sets in two independent passes, one counting them by class and
 * one making their log lines in pieces.
 */
#include "analysis/age_passes.h"

#include "core/element_columns.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

AgeCounts CountAges(const ElementTable& table, const UtcEpoch& reference, ProgressMark& mark,
                    const AgeCountProgress& progress) {
  AgeCounts counts{};
  int counted = 0;
  char last_mark = ' ';
  for (const ElementSet& set : table.sets()) {
    // Classes count from 1, the array from 0.
    ++counts[AgeClass(SetAge(set.line1, reference)) - 1];
    last_mark = mark.Next();
    if (DrawnDuringRun(++counted) && progress) progress(counts, counted, last_mark);
  }
  if (DrawnAfterRun(counted) && progress) progress(counts, counted, last_mark);
  return counts;
}

bool AgeLinePieces::Append(std::string& text, std::size_t bytes) {
  const int count = table_.count();
  if (made_ == count) return false;
  // The size is tested before each line, so a piece may pass `bytes` by part of one line.
  while (made_ < count && text.size() < bytes) {
    const ElementSet& set = table_.sets()[static_cast<std::size_t>(made_)];
    const float age = static_cast<float>(SetAge(set.line1, reference_));
    text.append("         ").append(set.Field(nasa::kCatalogNumber)).append(":");
    // Reads 12 characters unchecked: the name must hold at least that many.
    text.append(set.name.data(), 12).append(FormatUsing("#####.###", age)).append(" days old\r\n");
    last_mark_ = mark_.Next();
    if (DrawnDuringRun(++made_) && progress_) progress_(last_mark_);
  }
  // Only the piece that ends the table reports here, not each full piece.
  if (made_ == count && DrawnAfterRun(made_) && progress_) progress_(last_mark_);
  return true;
}

}  // namespace quarvo
