#pragma once

#include <string>
#include <vector>

#include "analysis/statistics_classes.h"
#include "core/element_set.h"

namespace quarvo {

struct Config;
struct Selection;

// The mean motion (revolutions a day) and inclination (degrees) window, in whole numbers.
struct Limits {
  long long min_mean_motion = 0;
  long long max_mean_motion = 0;
  long long min_inclination = 0;
  long long max_inclination = 0;
};

// The four limit texts read as numbers and rounded to whole numbers (13.5 -> 14, 12.5 -> 12).
Limits ReadLimits(const Config& config);
// What the display shows as the limits: with the filtering off, 0 to 17 and 0 to 180.
Limits ShownLimits(const Selection& selection, const Limits& limits);

// The selection pass takes a set when the filtering is off or it lies inside the window,
// both ends included; the writing pass writes it only when it also lies below both maximums.
bool IsChosen(const StatisticsValues& values, const Limits& limits, bool filtering);
bool IsWritten(const StatisticsValues& values, const Limits& limits, bool filtering);
inline bool IsChosen(const ElementSet& set, const Limits& limits, bool filtering) {
  return IsChosen(ReadStatisticsValues(set), limits, filtering);
}
inline bool IsWritten(const ElementSet& set, const Limits& limits, bool filtering) {
  return IsWritten(ReadStatisticsValues(set), limits, filtering);
}
// A text such as "OFF" would turn into true: the switch is passed as the flag itself.
bool IsChosen(const ElementSet&, const Limits&, const char*) = delete;
bool IsWritten(const ElementSet&, const Limits&, const char*) = delete;

// One set that the select file (or, without it, the file order) puts forward.
struct Candidate {
  const ElementSet* set = nullptr;
  const std::string* entry = nullptr;  // the select entry that named it; null without a select file
  StatisticsValues values;             // of the set, read once for both passes
};

// The candidates of both passes: every set in file order, or with `entries` the first set
// of each entry's catalog number (entry characters 1-5 against line 1 columns 3-7), in
// select-file order. Entries without a set go to `not_found`, as they stand.
struct Candidates {
  // The candidates a select file puts forward.
  std::vector<Candidate> list;
  std::vector<std::string> not_found;
  // Without a select file, every set of the table (`sets`) is a candidate, its values at
  // the same place in `values`, and `list` stays empty: a catalogue's candidates then take
  // only their values.
  const ElementTable* sets = nullptr;
  std::vector<StatisticsValues> values;

  std::size_t size() const { return sets != nullptr ? values.size() : list.size(); }
  // Calls `visit` with every candidate in turn.
  template <typename Visit>
  void ForEach(Visit visit) const {
    if (sets == nullptr) {
      for (const Candidate& candidate : list) visit(candidate);
      return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) visit(Candidate{&sets->sets()[i], nullptr, values[i]});
  }
};
Candidates FindCandidates(const ElementTable& table, const std::vector<std::string>* entries);

// The latest epoch of the chosen sets, year then whole day (the fraction is not used).
struct LatestEpoch {
  int year = 0;
  int day = 0;
  void Update(const ElementSet& set);
};

}  // namespace quarvo
