#include "amsat/amsat_reader.h"

#include <array>

#include "amsat/amsat_field_rules.h"
#include "amsat/amsat_format.h"
#include "screen/text.h"

namespace quarvo {

namespace {

// Where the value of one field goes: the rule, the line (1 or 2, or 3 for both) and the
// columns.
struct Placement {
  std::string (*rule)(std::string_view);
  int line;
  int from;
  int width;
};

constexpr int kBothLines = 3;

// Fields 2 to 12 of the AMSAT layout, in their order.
constexpr std::array<Placement, kAmsatFieldCount - 1> kPlacements{{
    {CatalogColumns, kBothLines, 3, 5},
    {EpochColumns, 1, 19, 14},
    {ElementSetColumns, 1, 66, 3},
    {AngleColumns, 2, 9, 8},
    {AngleColumns, 2, 18, 8},
    {EccentricityColumns, 2, 27, 7},
    {AngleColumns, 2, 35, 8},
    {AngleColumns, 2, 44, 8},
    {MeanMotionColumns, 2, 53, 11},
    {DecayRateColumns, 1, 34, 10},
    {RevolutionColumns, 2, 64, 5},
}};
constexpr std::size_t kEpochField = 1;

// Overwrites as many columns from `from` as the text has, at most `width`.
void Overwrite(std::string& line, int from, std::string_view text, int width) {
  for (std::size_t i = 0; i < text.size() && static_cast<int>(i) < width; ++i) {
    line[static_cast<std::size_t>(from - 1) + i] = text[i];
  }
}

}  // namespace

AmsatRead AmsatSetReader::Next() {
  AmsatRead read;
  while (next_ < lines_.size() && !CarriesAmsatKey(lines_[next_], kAmsatFields[0].key)) ++next_;
  if (next_ == lines_.size()) return read;

  read.line_number = static_cast<int>(++next_);
  read.name = AmsatValue(lines_[next_ - 1]);
  std::string line1(kAmsatLine1Template);
  std::string line2(kAmsatLine2Template);
  auto build = [&] {
    // A set without a name keeps the template's, so its name line is never empty.
    read.set = ElementSet::From(read.name.empty() ? kAmsatNameTemplate : read.name, line1, line2);
  };

  for (std::size_t field = 0; field < kPlacements.size(); ++field) {
    read.key = kAmsatFields[field + 1].key;
    if (next_ == lines_.size()) {
      read.outcome = AmsatOutcome::kEndsInsideSet;
      build();
      return read;
    }
    const std::string& line = lines_[next_++];
    read.line_number = static_cast<int>(next_);
    if (!CarriesAmsatKey(line, read.key)) {
      if (CarriesAmsatKey(line, kAmsatFields[0].key)) --next_;
      read.outcome = AmsatOutcome::kMissingKey;
      build();
      return read;
    }
    const std::string value = AmsatValue(line);
    if (field == kEpochField && !HasEpochFormat(value)) {
      read.outcome = AmsatOutcome::kBadEpoch;
      build();
      return read;
    }
    const Placement& place = kPlacements[field];
    const std::string text = place.rule(value);
    if (place.line != 2) Overwrite(line1, place.from, text, place.width);
    if (place.line != 1) Overwrite(line2, place.from, text, place.width);
  }
  read.key = {};
  read.outcome = AmsatOutcome::kSet;
  build();
  return read;
}

}  // namespace quarvo
