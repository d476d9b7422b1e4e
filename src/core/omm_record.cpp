#include "core/omm_record.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/large_pages.h"

namespace quarvo {

OmmRecord::OmmRecord(const OmmRecord& other)
    : form(other.form), name(other.name), line1(other.line1), line2(other.line2) {
  *this = other;
}

OmmRecord& OmmRecord::operator=(const OmmRecord& other) {
  if (this == &other) return *this;
  form = other.form;
  name = other.name;
  line1 = other.line1;
  line2 = other.line2;
  if (other.storage_ || other.count_ == 0) {
    storage_ = other.storage_;
    items_ = other.items_;
    count_ = other.count_;
  } else {
    Assign(other.items());  // the store's block is kept alive by the other record's owner alone
  }
  return *this;
}

OmmRecord::OmmRecord(OmmRecord&& other) noexcept
    : form(other.form), name(other.name), line1(other.line1), line2(other.line2) {
  *this = std::move(other);
}

OmmRecord& OmmRecord::operator=(OmmRecord&& other) noexcept {
  if (this == &other) return *this;
  if (!other.storage_ && other.count_ > 0) {
    *this = other;  // a record of a store gives up nothing
  } else {
    form = other.form;
    name = other.name;
    line1 = other.line1;
    line2 = other.line2;
    storage_ = std::move(other.storage_);
    items_ = other.items_;
    count_ = other.count_;
  }
  other.storage_.reset();
  other.items_ = nullptr;
  other.count_ = 0;
  return *this;
}

namespace {

// The keywords the catalogues write, held once for all records: an item of one of them views
// this text instead of a copy of its own.
constexpr std::string_view kKnownKeywords[] = {omm::kCcsdsOmmVers,
                                               "CREATION_DATE",
                                               "ORIGINATOR",
                                               "MESSAGE_ID",
                                               omm::kComment,
                                               omm::kObjectName,
                                               omm::kObjectId,
                                               omm::kCenterName,
                                               omm::kRefFrame,
                                               "REF_FRAME_EPOCH",
                                               omm::kTimeSystem,
                                               omm::kMeanElementTheory,
                                               omm::kEpoch,
                                               omm::kMeanMotion,
                                               omm::kEccentricity,
                                               omm::kInclination,
                                               omm::kRaOfAscNode,
                                               omm::kArgOfPericenter,
                                               omm::kMeanAnomaly,
                                               omm::kEphemerisType,
                                               omm::kClassificationType,
                                               omm::kNoradCatId,
                                               omm::kElementSetNo,
                                               omm::kRevAtEpoch,
                                               omm::kBstar,
                                               omm::kMeanMotionDot,
                                               omm::kMeanMotionDdot,
                                               "SEMIMAJOR_AXIS",
                                               "PERIOD",
                                               "APOAPSIS",
                                               "PERIAPSIS",
                                               "OBJECT_TYPE",
                                               "RCS_SIZE",
                                               "COUNTRY_CODE",
                                               "LAUNCH_DATE",
                                               "SITE",
                                               "DECAY_DATE",
                                               "FILE",
                                               "GP_ID",
                                               "TLE_LINE0",
                                               "TLE_LINE1",
                                               "TLE_LINE2"};

// The known keywords one after the other, each found by its length.
class KeywordPool {
 public:
  KeywordPool() {
    for (std::string_view keyword : kKnownKeywords) text_.append(keyword);
    std::size_t at = 0;
    for (std::string_view keyword : kKnownKeywords) {
      const std::string_view held = std::string_view(text_).substr(at, keyword.size());
      at += keyword.size();
      if (keyword.size() < kLongest) by_length_[keyword.size()].push_back(held);
    }
  }
  // Whether `keyword` views the pool's text. A keyword may view any text, so its place is
  // compared through std::less, which orders pointers into different objects too.
  bool Holds(std::string_view keyword) const {
    const std::less<const char*> before;
    return !text_.empty() && !before(keyword.data(), text_.data()) &&
           before(keyword.data(), text_.data() + text_.size());
  }
  // The pool's own text of `keyword`, or `keyword` where it is none of them.
  std::string_view Find(std::string_view keyword) const {
    if (keyword.size() >= kLongest) return keyword;
    for (std::string_view held : by_length_[keyword.size()]) {
      if (held == keyword) return held;
    }
    return keyword;
  }

 private:
  static constexpr std::size_t kLongest = 24;
  std::string text_;
  std::vector<std::string_view> by_length_[kLongest];
};

const KeywordPool& Pool() {
  static const KeywordPool pool;
  return pool;
}

// Texts copied one after the other to `to` (or only counted, with no `to`). A text that
// begins a few bytes after the one before it in memory is copied with it and the bytes
// between, so that the fields of a CSV row, or keys the JSON parser keeps side by side,
// are copied at once rather than one small copy each.
class TextCopier {
 public:
  explicit TextCopier(char* to) : to_(to) {}
  TextCopier(const TextCopier&) = delete;
  TextCopier& operator=(const TextCopier&) = delete;

  // Where `text` stands in the copy.
  std::size_t Take(std::string_view text) {
    if (text.empty()) return size();
    const auto start = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t run_end = from_ + pending_;
    if (pending_ == 0 || start < run_end || start - run_end > kLargestGap) {
      Flush();
      from_ = start;
    }
    const std::size_t offset = done_ + (start - from_);
    pending_ = start - from_ + text.size();
    return offset;
  }
  // The bytes of the copy, all copied.
  std::size_t Finish() {
    Flush();
    return done_;
  }
  std::size_t size() const { return done_ + pending_; }

 private:
  static constexpr std::uintptr_t kLargestGap = 8;

  void Flush() {
    if (pending_ > 0 && to_ != nullptr) std::memcpy(to_ + done_, reinterpret_cast<const char*>(from_), pending_);
    done_ += pending_;
    pending_ = 0;
  }

  char* to_;
  std::uintptr_t from_ = 0;  // where the run being gathered begins
  std::size_t pending_ = 0;  // its bytes
  std::size_t done_ = 0;     // bytes of the copy before it
};

// The texts of `items` copied to `to` (the values, then the keywords that are not the
// pool's own texts) with the items viewing them at `placed`; with no `to`, only the bytes
// the texts take are counted. Returns those bytes.
std::size_t LayOut(std::span<const OmmRecord::Item> items, char* to, OmmRecord::Item* placed) {
  const KeywordPool& pool = Pool();
  TextCopier copier(to);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t at = copier.Take(items[i].value);
    if (placed != nullptr) ::new (static_cast<void*>(placed + i)) OmmRecord::Item{{}, {to + at, items[i].value.size()}};
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string_view keyword = items[i].keyword;
    if (pool.Holds(keyword)) {
      if (placed != nullptr) placed[i].keyword = keyword;
      continue;
    }
    const std::size_t at = copier.Take(keyword);
    if (placed != nullptr) placed[i].keyword = std::string_view(to + at, keyword.size());
  }
  return copier.Finish();
}

}  // namespace

std::string_view OmmRecord::HeldKeyword(std::string_view keyword) { return Pool().Find(keyword); }

std::size_t OmmRecord::BytesFor(std::span<const Item> items) {
  return items.size() * sizeof(Item) + LayOut(items, nullptr, nullptr);
}

const OmmRecord::Item* OmmRecord::Place(std::span<const Item> items, std::byte* at) {
  auto* placed = reinterpret_cast<Item*>(at);
  LayOut(items, reinterpret_cast<char*>(at + items.size() * sizeof(Item)), placed);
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

// Memory of `bytes` for the store; one of large pages is asked to be put in them.
std::byte* NewStoreMemory(std::size_t bytes) {
  void* memory = bytes >= kLargePageBytes ? std::aligned_alloc(kLargePageBytes, bytes) : std::malloc(bytes);
  if (memory == nullptr) throw std::bad_alloc();
  if (bytes >= kLargePageBytes) AskForLargePages(memory, bytes);
  return static_cast<std::byte*>(memory);
}

}  // namespace

// A block of the store and the records made in it, which go with it.
struct OmmRecordStore::Block {
  explicit Block(std::size_t size) : bytes(NewStoreMemory(size)) {}
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  ~Block() {
    for (OmmRecord* record : records) {
      if (record != nullptr) record->~OmmRecord();
    }
    std::free(bytes);
  }
  std::byte* bytes;
  std::vector<OmmRecord*> records;
};

std::shared_ptr<OmmRecord> OmmRecordStore::Make(std::span<const OmmRecord::Item> items, OmmForm form) {
  constexpr std::size_t kAlign = alignof(std::max_align_t);
  constexpr std::size_t kRecordBytes = (sizeof(OmmRecord) + kAlign - 1) / kAlign * kAlign;
  const std::size_t bytes = (kRecordBytes + OmmRecord::BytesFor(items) + kAlign - 1) / kAlign * kAlign;
  if (!block_ || size_ - used_ < bytes) {
    // Each block twice the one before, up to a large page; a record larger than that gets a
    // block of its own size in whole large pages.
    size_ = block_ ? std::min(2 * size_, kLargePageBytes) : kFirstStoreBlock;
    if (bytes > size_) size_ = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
    block_ = std::make_shared<Block>(size_);
    used_ = 0;
  }
  std::byte* const at = block_->bytes + used_;
  block_->records.push_back(nullptr);  // room first: the record is then made without a throw
  auto* record = ::new (static_cast<void*>(at)) OmmRecord();
  block_->records.back() = record;
  record->form = form;
  record->items_ = OmmRecord::Place(items, at + kRecordBytes);
  record->count_ = items.size();
  used_ += bytes;
  return std::shared_ptr<OmmRecord>(block_, record);
}

}  // namespace quarvo
