/*
 * Decides which sets an analysis works on. The configured limits become whole numbers,
 * FindCandidates pairs sets with their statistics values, and two window tests then tell which
 * count as chosen and which are written. LatestEpoch follows the newest year and day over the sets
 * passed to it.
 */
#include "analysis/selection.h"

#include <unordered_map>

#include "core/element_columns.h"
#include "core/element_set.h"
#include "services/config.h"
#include "services/selection.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

long long WholeLimit(const std::string& text) { return ToInteger(ParseNumber(text)); }

bool AtLeastMinimums(const StatisticsValues& v, const Limits& limits) {
  return static_cast<float>(limits.min_mean_motion) <= v.mean_motion &&
         static_cast<float>(limits.min_inclination) <= v.inclination;
}

}  // namespace

Limits ReadLimits(const Config& config) {
  return Limits{WholeLimit(config.limits.min_mean_motion), WholeLimit(config.limits.max_mean_motion),
                WholeLimit(config.limits.min_inclination), WholeLimit(config.limits.max_inclination)};
}

Limits ShownLimits(const Selection& selection, const Limits& limits) {
  // Without filtering the configured limits have no effect, so fixed ones are shown in their
  // place.
  return !selection.filtering ? Limits{0, 17, 0, 180} : limits;
}

bool IsChosen(const StatisticsValues& v, const Limits& limits, bool filtering) {
  if (!filtering) return true;
  return AtLeastMinimums(v, limits) && v.mean_motion <= static_cast<float>(limits.max_mean_motion) &&
         v.inclination <= static_cast<float>(limits.max_inclination);
}

// The maximums are excluded here but included in IsChosen: with a maximum mean motion of 15, a set
// at exactly 15 is chosen but not written.
bool IsWritten(const StatisticsValues& v, const Limits& limits, bool filtering) {
  if (!filtering) return true;
  return AtLeastMinimums(v, limits) && v.mean_motion < static_cast<float>(limits.max_mean_motion) &&
         v.inclination < static_cast<float>(limits.max_inclination);
}

Candidates FindCandidates(const ElementTable& table, const std::vector<std::string>* entries) {
  Candidates result;
  // Without entries every set is a candidate, and values[i] belongs to set i of the table. The
  // result points into the table, which must outlive it unchanged.
  if (entries == nullptr) {
    result.sets = &table;
    result.values.reserve(table.sets().size());
    for (const auto& set : table.sets()) result.values.push_back(ReadStatisticsValues(set));
    return result;
  }
  // The first set of each catalog number is the only one a select entry can name.
  std::unordered_map<std::string, const ElementSet*> first_set;
  // emplace leaves an existing key alone, so later sets of a number are passed over.
  for (const auto& set : table.sets()) first_set.emplace(set.CatalogNumber(), &set);
  for (const auto& entry : *entries) {
    auto found = first_set.find(Left(entry, 5));
    if (found == first_set.end()) {
      result.not_found.push_back(entry);
    } else {
      // Candidates follow the order of the entries, not of the table, and an entry given twice
      // yields two.
      result.list.push_back(Candidate{found->second, &entry, ReadStatisticsValues(*found->second)});
    }
  }
  return result;
}

namespace {

// The whole number of a column of digits worked out in place (the epoch's year and day of
// every set chosen, twice a run); any other text as WholeNumberOf reads it.
template <std::size_t kWidth>
int DigitsValue(const SetLine& line, int first) {
  int value = 0;
  for (std::size_t i = 0; i < kWidth; ++i) {
    // `first` counts columns from 1, the line's index from 0.
    const char c = line[static_cast<std::size_t>(first - 1) + i];
    if (c < '0' || c > '9') {
      return static_cast<int>(WholeNumberOf(line.view().substr(static_cast<std::size_t>(first - 1), kWidth)));
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

void LatestEpoch::Update(const ElementSet& set) {
  // Ties the widths written out below to the column definitions, so a changed column stops the
  // build.
  static_assert(nasa::kEpochYear.width == 2 && BeforePoint(nasa::kEpochDay).width == 3);
  const int set_year = DigitsValue<2>(set.line1, nasa::kEpochYear.first);
  const int set_day = DigitsValue<3>(set.line1, nasa::kEpochDay.first);
  // A later year restarts the day: after year 23 day 300, a set of year 24 day 12 gives 24 and 12,
  // and another set of year 23 then changes nothing.
  if (set_year > year) {
    year = set_year;
    day = 0;
  }
  if (set_year == year && set_day > day) day = set_day;
}

}  // namespace quarvo
