#include "amsat/amsat_reader.h"

#include <array>
#include <cstring>
#include <utility>

#include "amsat/amsat_field_rules.h"
#include "core/amsat_format.h"

namespace quarvo {

namespace {

// Where the value of one field goes: the rule, the line (1 or 2, or 3 for both) and the
// first column. Each rule writes no more than its field's columns.
struct Placement {
  std::size_t (*put)(std::string_view value, char* columns);
  int line;
  int from;
};

constexpr int kBothLines = 3;

// Fields 2 to 12 of the AMSAT layout, in their order.
constexpr std::array<Placement, kAmsatFieldCount - 1> kPlacements{{
    {PutCatalogColumns, kBothLines, 3},
    {PutEpochColumns, 1, 19},
    {PutElementSetColumns, 1, 66},
    {PutAngleColumns, 2, 9},
    {PutAngleColumns, 2, 18},
    {PutEccentricityColumns, 2, 27},
    {PutAngleColumns, 2, 35},
    {PutAngleColumns, 2, 44},
    {PutMeanMotionColumns, 2, 53},
    {PutDecayRateColumns, 1, 34},
    {PutRevolutionColumns, 2, 64},
}};
constexpr std::size_t kEpochField = 2;  // in kAmsatFields

}  // namespace

bool AmsatSetReader::AtEnd() const {
  if (file_ == nullptr) return taken_ == list_->size();
  return !given_back_ && file_->AtEnd();
}

std::string_view AmsatSetReader::Take() {
  if (file_ == nullptr) return (*list_)[taken_++];
  ++taken_;
  if (!given_back_) last_ = file_->NextLine();
  given_back_ = false;
  return last_;
}

void AmsatSetReader::GiveBack() {
  --taken_;
  given_back_ = file_ != nullptr;
}

template <std::size_t kField>
bool AmsatSetReader::ReadField(AmsatRead& read) {
  // The field is known when the code is compiled: its label, rule and columns are constants.
  constexpr AmsatField kExpected = kAmsatFields[kField];
  constexpr Placement kPlace = kPlacements[kField - 1];
  constexpr std::size_t kAt = static_cast<std::size_t>(kPlace.from - 1);
  read.key = kExpected.key;
  if (AtEnd()) {
    read.outcome = AmsatOutcome::kEndsInsideSet;
    return false;
  }
  const std::string_view line = Take();
  read.line_number = static_cast<int>(taken_);
  std::string_view value;
  if (!ReadAmsatLine(line, kExpected, value)) {
    if (CarriesAmsatKey(line, kAmsatFields[0].key)) GiveBack();
    read.outcome = AmsatOutcome::kMissingKey;
    return false;
  }
  if (kField == kEpochField && !HasEpochFormat(value)) {
    read.outcome = AmsatOutcome::kBadEpoch;
    return false;
  }
  if constexpr (kPlace.line == 2) {
    kPlace.put(value, read.set.line2.data() + kAt);
  } else {
    const std::size_t written = kPlace.put(value, read.set.line1.data() + kAt);
    if constexpr (kPlace.line == kBothLines) {
      std::memcpy(read.set.line2.data() + kAt, read.set.line1.data() + kAt, written);
    }
  }
  return true;
}

AmsatRead AmsatSetReader::Next() {
  AmsatRead read;
  const AmsatField& satellite = kAmsatFields[0];
  std::string_view line;
  do {
    if (AtEnd()) return read;
    line = Take();
  } while (!CarriesAmsatKey(line, satellite.key));

  read.line_number = static_cast<int>(taken_);
  ReadAmsatLine(line, satellite, read.name);  // the line carries the key: it is read
  // A set without a name keeps the template's, so its name line is never empty. Each value
  // is then written over the template's columns in place.
  read.set.name = read.name.empty() ? kAmsatNameTemplate : read.name;
  read.set.line1 = kAmsatLine1Template;
  read.set.line2 = kAmsatLine2Template;

  // The fields after the name in their order, as long as each is there.
  auto read_fields = [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    return (ReadField<kIndex + 1>(read) && ...);
  };
  if (!read_fields(std::make_index_sequence<kPlacements.size()>())) return read;
  read.key = {};
  read.outcome = AmsatOutcome::kSet;
  return read;
}

}  // namespace quarvo
