#include "core/omm_record.h"

#include <cstring>
#include <utility>
#include <vector>

namespace quarvo {

OmmRecord::OmmRecord(const OmmRecord& other)
    : form(other.form), name(other.name), line1(other.line1), line2(other.line2) {
  Assign(other.items());
}

OmmRecord& OmmRecord::operator=(const OmmRecord& other) {
  if (this == &other) return *this;
  form = other.form;
  name = other.name;
  line1 = other.line1;
  line2 = other.line2;
  Assign(other.items());
  return *this;
}

OmmRecord::OmmRecord(OmmRecord&& other) noexcept
    : form(other.form),
      name(other.name),
      line1(other.line1),
      line2(other.line2),
      block_(std::move(other.block_)),
      count_(std::exchange(other.count_, 0)) {}

OmmRecord& OmmRecord::operator=(OmmRecord&& other) noexcept {
  form = other.form;
  name = other.name;
  line1 = other.line1;
  line2 = other.line2;
  block_ = std::move(other.block_);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

void OmmRecord::Assign(std::span<const Item> items) {
  std::size_t text = 0;
  for (const Item& item : items) text += item.keyword.size() + item.value.size();
  const std::size_t head = items.size() * sizeof(Item);
  // The new block is made in full before the old one goes: `items` may view the old one.
  std::unique_ptr<std::byte[]> block =
      items.empty() ? nullptr : std::make_unique_for_overwrite<std::byte[]>(head + text);
  char* chars = block ? reinterpret_cast<char*>(block.get() + head) : nullptr;
  const auto copy = [&chars](std::string_view from) {
    if (!from.empty()) std::memcpy(chars, from.data(), from.size());
    const std::string_view to(chars, from.size());
    chars += from.size();
    return to;
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string_view keyword = copy(items[i].keyword);
    const std::string_view value = copy(items[i].value);
    ::new (static_cast<void*>(block.get() + i * sizeof(Item))) Item{keyword, value};
  }
  block_ = std::move(block);
  count_ = items.size();
}

void OmmRecord::Set(std::string_view keyword, std::string_view value) {
  std::vector<Item> edited(items().begin(), items().end());
  bool found = false;
  for (Item& item : edited) {
    if (item.keyword == keyword) {
      item.value = value;
      found = true;
      break;
    }
  }
  if (!found) edited.push_back(Item{keyword, value});
  Assign(edited);
}

void OmmRecord::Remove(std::string_view keyword) {
  std::vector<Item> kept;
  for (const Item& item : items()) {
    if (item.keyword != keyword) kept.push_back(item);
  }
  Assign(kept);
}

}  // namespace quarvo
