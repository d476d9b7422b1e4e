#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <string_view>

#include "core/fixed_text.h"

namespace quarvo {

// The four encodings of the orbit mean-elements message (OMM) that the catalogues publish.
enum class OmmForm { kCsv, kJson, kXml, kKvn };

// The keywords of an OMM record that an element set is made of, and the metadata the forms
// carry beside them, spelled as the messages spell them.
namespace omm {
inline constexpr std::string_view kObjectName = "OBJECT_NAME";
inline constexpr std::string_view kObjectId = "OBJECT_ID";
inline constexpr std::string_view kCenterName = "CENTER_NAME";
inline constexpr std::string_view kRefFrame = "REF_FRAME";
inline constexpr std::string_view kTimeSystem = "TIME_SYSTEM";
inline constexpr std::string_view kMeanElementTheory = "MEAN_ELEMENT_THEORY";
inline constexpr std::string_view kEpoch = "EPOCH";
inline constexpr std::string_view kMeanMotion = "MEAN_MOTION";
inline constexpr std::string_view kEccentricity = "ECCENTRICITY";
inline constexpr std::string_view kInclination = "INCLINATION";
inline constexpr std::string_view kRaOfAscNode = "RA_OF_ASC_NODE";
inline constexpr std::string_view kArgOfPericenter = "ARG_OF_PERICENTER";
inline constexpr std::string_view kMeanAnomaly = "MEAN_ANOMALY";
inline constexpr std::string_view kEphemerisType = "EPHEMERIS_TYPE";
inline constexpr std::string_view kClassificationType = "CLASSIFICATION_TYPE";
inline constexpr std::string_view kNoradCatId = "NORAD_CAT_ID";
inline constexpr std::string_view kElementSetNo = "ELEMENT_SET_NO";
inline constexpr std::string_view kRevAtEpoch = "REV_AT_EPOCH";
inline constexpr std::string_view kBstar = "BSTAR";
inline constexpr std::string_view kMeanMotionDot = "MEAN_MOTION_DOT";
inline constexpr std::string_view kMeanMotionDdot = "MEAN_MOTION_DDOT";
inline constexpr std::string_view kCcsdsOmmVers = "CCSDS_OMM_VERS";
inline constexpr std::string_view kComment = "COMMENT";
}  // namespace omm

// One OMM record as it was read: every keyword with the text of its value as the file wrote
// it (a JSON number as its digits, a string without its quotes, XML and KVN values without
// the blanks around them), in the record's own order, metadata and keywords Quarvo does not
// use included. A set made from a record keeps it (ElementSet::omm), so that the set written
// as OMM again carries the record's own value for every field it still holds as it was made.
//
// The items view texts the record keeps alive itself: a block of its own, or the storage it
// shares with the other records read from its file (OmmRecordStore). Items handed to the
// record (by a test, an edit) are copied into a block of its own; a copy of a record shares
// its storage, since items are never changed in place.
class OmmRecord {
 public:
  // A keyword and its value, as views of the texts the record keeps.
  struct Item {
    std::string_view keyword;
    std::string_view value;
  };

  OmmForm form = OmmForm::kCsv;
  // The name line and the data lines the set was made with, check digits included: a field
  // of the set that still reads as it reads here was not changed since the record was read.
  FixedText<40> name;
  FixedText<69> line1;
  FixedText<69> line2;

  OmmRecord() = default;
  // A record of `items` in their order, their texts copied.
  explicit OmmRecord(std::span<const Item> items, OmmForm record_form = OmmForm::kCsv) : form(record_form) {
    Assign(items);
  }
  OmmRecord(std::initializer_list<Item> items, OmmForm record_form = OmmForm::kCsv)
      : OmmRecord(std::span<const Item>(items.begin(), items.size()), record_form) {}
  OmmRecord(const OmmRecord& other) = default;
  OmmRecord& operator=(const OmmRecord& other) = default;
  // The record moved from holds no items.
  OmmRecord(OmmRecord&& other) noexcept;
  OmmRecord& operator=(OmmRecord&& other) noexcept;
  ~OmmRecord() = default;

  std::span<const Item> items() const { return {items_, count_}; }

  // The value of `keyword` (letter case as written), or nullptr where the record has none.
  const std::string_view* Find(std::string_view keyword) const {
    for (const Item& item : items())
      if (item.keyword == keyword) return &item.value;
    return nullptr;
  }

  // The items replaced by `items`, their texts copied (they may be the record's own).
  void Assign(std::span<const Item> items);
  // The first item of `keyword` takes `value`; a keyword the record lacks is appended.
  void Set(std::string_view keyword, std::string_view value);
  // Every item of `keyword` removed.
  void Remove(std::string_view keyword);

  // `keyword` as records hold it: the one text all records share of a keyword the
  // catalogues write (OBJECT_NAME, GP_ID, ...), which lasts as long as the program; any other
  // keyword as it is given.
  static std::string_view HeldKeyword(std::string_view keyword);

 private:
  friend class OmmRecordStore;

  // The bytes `items` take with their texts, and their copy placed at `at` (aligned for
  // items); the copy's items are returned.
  static std::size_t BytesFor(std::span<const Item> items);
  static const Item* Place(std::span<const Item> items, std::byte* at);

  std::shared_ptr<const void> storage_;  // keeps items_ and their texts alive
  const Item* items_ = nullptr;
  std::size_t count_ = 0;
};

// The storage the records read from one file share: their items and texts stand one after
// the other in large blocks instead of a block of memory for each record, and each record
// keeps the block it stands in alive, so that a block goes with the last of its records.
class OmmRecordStore {
 public:
  // A record of `items` in their order, their texts copied into the store.
  OmmRecord Make(std::span<const OmmRecord::Item> items, OmmForm form);

 private:
  std::shared_ptr<std::byte> block_;  // the block being filled
  std::size_t used_ = 0;
  std::size_t size_ = 0;
};

}  // namespace quarvo
