/*
 * Fills, sizes and empties a table of element sets, and turns a set back into text lines. Create
 * fixes the capacity, ReserveForText may then enlarge the block, and the adding methods append
 * until the count reaches that capacity. The format flag starts true on an empty table, and one
 * unchecked Add clears it until Create or Release.
 */
#include "core/element_set.h"

#include <algorithm>

#include "core/checksum.h"
#include "core/large_pages.h"
#include "text/text.h"

namespace quarvo {

ElementSet ElementSet::From(std::string_view name, std::string_view line1, std::string_view line2) {
  return ElementSet{name, line1, line2, nullptr};
}

void ElementTable::Create(int capacity) {
  sets_.clear();
  all_pass_format_check_ = true;
  sets_.reserve(static_cast<std::size_t>(std::min(capacity, kTableCapacity)));
  capacity_ = capacity;
}

void ElementTable::ReserveForText(std::size_t bytes) {
  // The name line is not counted, so a set takes at least 2 * (69 + 1) = 140 bytes: 1400 bytes
  // give room for 11 sets, the one extra covering a last line without its end.
  constexpr auto kShortestSetBytes = static_cast<std::size_t>(2 * (kLineWidth + 1));
  const std::size_t sets = std::min(bytes / kShortestSetBytes + 1, static_cast<std::size_t>(capacity_));
  if (sets > sets_.capacity()) {
    sets_.reserve(sets);
    AskForLargePages(sets_.data(), sets_.capacity() * sizeof(ElementSet));
  }
}

void ElementTable::Release() {
  sets_.clear();
  // clear() alone keeps the block allocated.
  sets_.shrink_to_fit();
  capacity_ = 0;
  all_pass_format_check_ = true;
}

void ElementTable::Add(const ElementSet& set) {
  if (count() >= capacity_) throw TableOverflow{};
  sets_.push_back(set);
  all_pass_format_check_ = false;
}

void ElementTable::Add(std::string_view name, std::string_view line1, std::string_view line2) {
  if (count() >= capacity_) throw TableOverflow{};
  sets_.push_back(ElementSet{name, line1, line2, nullptr});
  all_pass_format_check_ = false;
}

std::optional<FormatFault> ElementTable::AddIfWellFormed(std::string_view name, std::string_view line1,
                                                         std::string_view line2) {
  // Checked before the capacity, so a malformed set offered to a full table returns its fault
  // instead of throwing.
  if (std::optional<FormatFault> fault = CheckSetFormat(line1, line2)) return fault;
  if (count() >= capacity_) throw TableOverflow{};
  // The set holds the first 69 columns, a blank where the check digit was trimmed away:
  // what passed as read passes as held.
  sets_.push_back(ElementSet{name, line1, line2, nullptr});
  return std::nullopt;
}

void ElementTable::PutCheckDigit(int i, int line, int digit) {
  // Reaches into sets_ directly, as the non-const at() would clear the format flag.
  ElementSet& set = sets_.at(static_cast<std::size_t>(i - 1));
  ::quarvo::PutCheckDigit(line == 1 ? set.line1 : set.line2, digit);
}

std::vector<std::string> SetAsLines(const ElementSet& set) {
  // Built line by line: a braced list would copy each line once more.
  std::vector<std::string> lines;
  lines.reserve(3);
  lines.push_back(TrimRight(set.name));
  lines.push_back(set.line1.str());
  lines.push_back(set.line2.str());
  return lines;
}

}  // namespace quarvo
