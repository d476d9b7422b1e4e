#include "core/element_set.h"

#include "screen/text.h"

namespace quarvo {

ElementSet ElementSet::From(std::string_view name, std::string_view line1, std::string_view line2) {
  return ElementSet{FitWidth(name, kNameWidth), FitWidth(line1, kLineWidth), FitWidth(line2, kLineWidth)};
}

void ElementTable::Create(int capacity) {
  sets_.clear();
  sets_.reserve(static_cast<std::size_t>(capacity));
  capacity_ = capacity;
}

void ElementTable::Release() {
  sets_.clear();
  sets_.shrink_to_fit();
  capacity_ = 0;
}

void ElementTable::Add(const ElementSet& set) {
  if (count() >= capacity_) throw TableOverflow{};
  const bool fitted = set.name.size() == kNameWidth && set.line1.size() == kLineWidth && set.line2.size() == kLineWidth;
  sets_.push_back(fitted ? set : ElementSet::From(set.name, set.line1, set.line2));
}

void ElementTable::Add(ElementSet&& set) {
  if (count() >= capacity_) throw TableOverflow{};
  set.name.resize(kNameWidth, ' ');
  set.line1.resize(kLineWidth, ' ');
  set.line2.resize(kLineWidth, ' ');
  sets_.push_back(std::move(set));
}

std::vector<std::string> SetAsLines(const ElementSet& set) {
  // Built line by line: a braced list would copy each line once more.
  std::vector<std::string> lines;
  lines.reserve(3);
  lines.push_back(TrimRight(set.name));
  lines.push_back(FitWidth(set.line1, kLineWidth));
  lines.push_back(FitWidth(set.line2, kLineWidth));
  return lines;
}

}  // namespace quarvo
