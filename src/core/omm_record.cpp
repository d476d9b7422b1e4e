#include "core/omm_record.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "core/large_pages.h"

namespace quarvo {

OmmRecord::OmmRecord(OmmRecord&& other) noexcept
    : form(other.form),
      name(other.name),
      line1(other.line1),
      line2(other.line2),
      storage_(std::move(other.storage_)),
      items_(std::exchange(other.items_, nullptr)),
      count_(std::exchange(other.count_, 0)) {}

OmmRecord& OmmRecord::operator=(OmmRecord&& other) noexcept {
  if (this == &other) return *this;
  form = other.form;
  name = other.name;
  line1 = other.line1;
  line2 = other.line2;
  storage_ = std::move(other.storage_);
  items_ = std::exchange(other.items_, nullptr);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

std::size_t OmmRecord::BytesFor(std::span<const Item> items) {
  std::size_t bytes = items.size() * sizeof(Item);
  for (const Item& item : items) bytes += item.keyword.size() + item.value.size();
  return bytes;
}

const OmmRecord::Item* OmmRecord::Place(std::span<const Item> items, std::byte* at) {
  char* chars = reinterpret_cast<char*>(at + items.size() * sizeof(Item));
  const auto copy = [&chars](std::string_view from) {
    if (!from.empty()) std::memcpy(chars, from.data(), from.size());
    const std::string_view to(chars, from.size());
    chars += from.size();
    return to;
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string_view keyword = copy(items[i].keyword);
    const std::string_view value = copy(items[i].value);
    ::new (static_cast<void*>(at + i * sizeof(Item))) Item{keyword, value};
  }
  return std::launder(reinterpret_cast<const Item*>(at));
}

void OmmRecord::Assign(std::span<const Item> items) {
  if (items.empty()) {
    storage_.reset();
    items_ = nullptr;
    count_ = 0;
    return;
  }
  // The new block is filled before the old one goes: `items` may view the old one.
  std::shared_ptr<std::byte[]> block = std::make_shared_for_overwrite<std::byte[]>(BytesFor(items));
  items_ = Place(items, block.get());
  count_ = items.size();
  storage_ = std::move(block);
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

namespace {

// The first block of a store: a file of a few records takes no more.
constexpr std::size_t kFirstStoreBlock = std::size_t{16} << 10;

// A block of `bytes` for the store; one of large pages is asked to be put in them.
std::shared_ptr<std::byte> NewStoreBlock(std::size_t bytes) {
  void* block = bytes >= kLargePageBytes ? std::aligned_alloc(kLargePageBytes, bytes) : std::malloc(bytes);
  if (block == nullptr) throw std::bad_alloc();
  if (bytes >= kLargePageBytes) AskForLargePages(block, bytes);
  return std::shared_ptr<std::byte>(static_cast<std::byte*>(block), [](std::byte* used) { std::free(used); });
}

}  // namespace

OmmRecord OmmRecordStore::Make(std::span<const OmmRecord::Item> items, OmmForm form) {
  OmmRecord record;
  record.form = form;
  if (items.empty()) return record;
  constexpr std::size_t kAlign = alignof(OmmRecord::Item);
  const std::size_t bytes = (OmmRecord::BytesFor(items) + kAlign - 1) / kAlign * kAlign;
  if (!block_ || size_ - used_ < bytes) {
    // Each block twice the one before, up to a large page; a record larger than that gets a
    // block of its own size in whole large pages.
    size_ = block_ ? std::min(2 * size_, kLargePageBytes) : kFirstStoreBlock;
    if (bytes > size_) size_ = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
    block_ = NewStoreBlock(size_);
    used_ = 0;
  }
  record.items_ = OmmRecord::Place(items, block_.get() + used_);
  record.count_ = items.size();
  record.storage_ = block_;
  used_ += bytes;
  return record;
}

}  // namespace quarvo
