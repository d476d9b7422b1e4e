#include "analysis/selection.h"

#include <unordered_map>

#include "core/element_columns.h"
#include "shell/app_state.h"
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
  return !selection.filtering ? Limits{0, 17, 0, 180} : limits;
}

bool IsChosen(const StatisticsValues& v, const Limits& limits, bool filtering) {
  if (!filtering) return true;
  return AtLeastMinimums(v, limits) && v.mean_motion <= static_cast<float>(limits.max_mean_motion) &&
         v.inclination <= static_cast<float>(limits.max_inclination);
}

bool IsWritten(const StatisticsValues& v, const Limits& limits, bool filtering) {
  if (!filtering) return true;
  return AtLeastMinimums(v, limits) && v.mean_motion < static_cast<float>(limits.max_mean_motion) &&
         v.inclination < static_cast<float>(limits.max_inclination);
}

Candidates FindCandidates(const ElementTable& table, const std::vector<std::string>* entries) {
  Candidates result;
  if (entries == nullptr) {
    result.sets = &table.sets();
    result.values.reserve(table.sets().size());
    for (const auto& set : table.sets()) result.values.push_back(ReadStatisticsValues(set));
    return result;
  }
  // The first set of each catalog number is the only one a select entry can name.
  std::unordered_map<std::string, const ElementSet*> first_set;
  for (const auto& set : table.sets()) first_set.emplace(set.CatalogNumber(), &set);
  for (const auto& entry : *entries) {
    auto found = first_set.find(Left(entry, 5));
    if (found == first_set.end()) {
      result.not_found.push_back(entry);
    } else {
      result.list.push_back(Candidate{found->second, &entry, ReadStatisticsValues(*found->second)});
    }
  }
  return result;
}

void LatestEpoch::Update(const ElementSet& set) {
  const int set_year = static_cast<int>(WholeNumberOf(set.Field(nasa::kEpochYear)));
  const int set_day = static_cast<int>(WholeNumberOf(set.Field(BeforePoint(nasa::kEpochDay))));
  if (set_year > year) {
    year = set_year;
    day = 0;
  }
  if (set_year == year && set_day > day) day = set_day;
}

}  // namespace quarvo
