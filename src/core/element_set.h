#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_columns.h"
#include "core/fixed_text.h"
#include "core/omm_record.h"
#include "core/set_format.h"

namespace quarvo {

inline constexpr int kNameWidth = 40;
inline constexpr int kLineWidth = 69;
// The number of sets a table holds unless the run asks for more (--max-sets), and the
// most it may ask for.
inline constexpr int kTableCapacity = 1000;
inline constexpr int kMaxTableCapacity = 1000000;
static_assert(nasa::kCheckDigitColumn == kLineWidth, "the check digit ends each data line");

// One satellite in NASA two-line form: the name line and the two data lines, each held as a
// fixed-width field (name 40, lines 69 characters, blank-filled or cut), so the check digit
// is always column 69 of its field.
using SetName = FixedText<kNameWidth>;
using SetLine = FixedText<kLineWidth>;

struct ElementSet {
  SetName name;
  SetLine line1;
  SetLine line2;
  // The OMM record the set was made from, when it was read from an OMM file (none for a set
  // read in two-line or AMSAT form): written as OMM again, the set keeps the record's own
  // values, metadata and further keywords for every field it still holds as it was made.
  std::shared_ptr<const OmmRecord> omm;

  static ElementSet From(std::string_view name, std::string_view line1, std::string_view line2);
  // A field of the set, from the line it stands on.
  std::string_view Field(LineField field) const { return FieldOf(field.line == 1 ? line1 : line2, field); }
  // The satellite catalog number of line 1.
  std::string CatalogNumber() const { return std::string(Field(nasa::kCatalogNumber)); }
  // Two sets are equal when their three lines are; where they were read from does not count.
  bool operator==(const ElementSet& other) const {
    return name == other.name && line1 == other.line1 && line2 == other.line2;
  }
};

// Thrown when the set (or select line) past the capacity is stored, 1001 without
// --max-sets: the table-overflow failure, which ends the program with the too-many-sets
// screen. `file` is the file being read, once known.
struct TableOverflow {
  std::string file;
};

// The in-memory table of element sets with a fixed capacity (1000 unless the run asks for
// more). Its storage grows as sets are stored, up to the capacity: a large capacity costs
// nothing until the sets are there.
class ElementTable {
 public:
  explicit ElementTable(int capacity = kTableCapacity) { Create(capacity); }

  // All places blank, count 0.
  void Create(int capacity);
  // Room, up to the capacity, for the sets a text of `bytes` holds when each set takes at
  // least its two full lines: a file's sets then go into one block instead of one that
  // doubles and is copied as they come. The room is only reserved; the memory is used as
  // the sets are stored, and a text of shorter sets still goes in, the table growing.
  void ReserveForText(std::size_t bytes);
  // Gives the storage back; the table holds nothing until it is created again.
  void Release();

  int capacity() const { return capacity_; }
  int count() const { return static_cast<int>(sets_.size()); }
  // Appends a set as number count()+1; beyond the capacity throws TableOverflow.
  void Add(const ElementSet& set);
  // The same with the set made in its place from its three lines.
  void Add(std::string_view name, std::string_view line1, std::string_view line2);
  // The same for a set that passes the format check (CheckSetFormat) on its lines as read;
  // a set that fails is not added, and the fault is returned.
  std::optional<FormatFault> AddIfWellFormed(std::string_view name, std::string_view line1, std::string_view line2);
  // Set i, counted from 1. A set handed out to be changed may no longer pass the format
  // check, so the table stops vouching for its sets (AllPassFormatCheck).
  const ElementSet& at(int i) const { return sets_.at(i - 1); }
  ElementSet& at(int i) {
    all_pass_format_check_ = false;
    return sets_.at(i - 1);
  }
  const std::vector<ElementSet>& sets() const { return sets_; }
  // Puts `digit` as the check digit of line `line` (1 or 2) of set i. The format check takes
  // any printable character as the check digit, so a set that passed still passes.
  void PutCheckDigit(int i, int line, int digit);
  // Whether every set was added by AddIfWellFormed and changed since in its check digits
  // alone: its lines then pass the format check without being looked at again.
  bool AllPassFormatCheck() const { return all_pass_format_check_; }

 private:
  std::vector<ElementSet> sets_;
  int capacity_ = 0;
  bool all_pass_format_check_ = true;
};

// Writes the set as three lines: the name without trailing blanks, line 1 and line 2 with
// all 69 columns.
std::vector<std::string> SetAsLines(const ElementSet& set);

}  // namespace quarvo
