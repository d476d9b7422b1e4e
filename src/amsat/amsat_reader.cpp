#include "amsat/amsat_reader.h"

#include <array>
#include <cstring>
#include <utility>

#include "amsat/amsat_field_rules.h"
#include "core/amsat_format.h"
#include "core/element_columns.h"
#include "core/new_set.h"

namespace quarvo {

namespace {

// Where the value of one field goes: the rule and the field; the catalog number goes into
// both lines. Each rule writes no more than its field's columns.
struct Placement {
  std::size_t (*put)(std::string_view value, char* columns);
  const char* (*fault)(std::string_view value);  // why a value cannot be put, or nullptr
  LineField field;
  bool both_lines = false;
};

// Fields 2 to 12 of the AMSAT layout, in their order.
constexpr std::array<Placement, kAmsatFieldCount - 1> kPlacements{{
    {PutCatalogColumns, CatalogFault, nasa::kCatalogNumber, true},
    {PutEpochColumns, EpochFault, nasa::kEpoch},
    {PutElementSetColumns, ElementSetFault, nasa::kShownSetNumber},
    {PutAngleColumns, InclinationFault, nasa::kInclination},
    {PutAngleColumns, AngleFault, nasa::kRaOfNode},
    {PutEccentricityColumns, EccentricityFault, nasa::kEccentricity},
    {PutAngleColumns, AngleFault, nasa::kArgOfPerigee},
    {PutAngleColumns, AngleFault, nasa::kMeanAnomaly},
    {PutMeanMotionColumns, MeanMotionFault, nasa::kMeanMotion},
    {PutDecayRateColumns, DecayRateFault, nasa::kFirstDerivative},
    {PutRevolutionColumns, RevolutionFault, nasa::kRevolutionNumber},
}};
// The catalog number is copied into line 2 at the columns it has in line 1.
static_assert(nasa::kCatalogNumber.offset() == nasa::kLine2CatalogNumber.offset());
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
  constexpr std::size_t kAt = kPlace.field.offset();
  read.key = kExpected.key;
  if (AtEnd()) {
    read.outcome = AmsatOutcome::kEndsInsideSet;
    return false;
  }
  const std::string_view line = Take();
  read.line_number = static_cast<int>(taken_);
  std::string_view value;
  if (!ReadAmsatLine(line, kExpected, value)) {
    if (CarriesAmsatKey(line, kAmsatFields[0].key)) {
      GiveBack();
    } else {
      read.lines.push_back(line);
    }
    read.outcome = AmsatOutcome::kMissingKey;
    return false;
  }
  read.lines.push_back(line);
  if (kField == kEpochField && !HasEpochFormat(value)) {
    read.outcome = AmsatOutcome::kBadEpoch;
    return false;
  }
  // A value that is not a number, lies outside its range or does not fit its columns would
  // stand in the set as another value, or as no number at all.
  if (const char* fault = kPlace.fault(value)) {
    read.outcome = AmsatOutcome::kBadValue;
    read.field = kExpected.label.substr(0, kExpected.label.find(':'));
    read.value = value;
    read.fault = fault;
    return false;
  }
  if constexpr (kPlace.field.line == 2) {
    kPlace.put(value, read.set.line2.data() + kAt);
  } else {
    const std::size_t written = kPlace.put(value, read.set.line1.data() + kAt);
    if constexpr (kPlace.both_lines) {
      std::memcpy(read.set.line2.data() + kAt, read.set.line1.data() + kAt, written);
    }
  }
  return true;
}

AmsatRead AmsatSetReader::Next() {
  AmsatRead read;
  const AmsatField& satellite = kAmsatFields[0];
  std::string_view line;
  bool passing_over = true;
  for (;;) {
    if (AtEnd()) return read;
    line = Take();
    if (CarriesAmsatKey(line, satellite.key)) break;
    passing_over = passing_over && !line.empty();
    if (passing_over) read.passed_over.push_back(line);
  }

  read.line_number = static_cast<int>(taken_);
  read.lines.reserve(kAmsatFieldCount);
  read.lines.push_back(line);
  ReadAmsatLine(line, satellite, read.name);  // the line carries the key: it is read
  // Every converted set starts from the new set's lines, and the fields the AMSAT form does
  // not carry keep their zero forms. A set without a name keeps the new set's, so its name
  // line is never empty. Each value is then written over its field's columns in place.
  read.set.name = read.name.empty() ? kNewSetName : read.name;
  read.set.line1 = kNewSetLine1;
  read.set.line2 = kNewSetLine2;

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
