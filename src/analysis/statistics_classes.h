#pragma once

#include <array>

#include "core/element_set.h"

namespace quarvo {

// The values of a set that its statistics classes are taken from, in single precision.
struct StatisticsValues {
  float mean_motion = 0;       // to its fifth decimal
  float inclination = 0;       // degrees
  float eccentricity = 0;      // its seven digits after the point they assume
  float first_derivative = 0;  // the first derivative of the mean motion without its sign
};
StatisticsValues ReadStatisticsValues(const ElementSet& set);

// The class counters of the statistics: every counted set falls into one class of each group.
struct StatisticsCounts {
  // <= 1.0, <= 1.5, <= 7.0, <= 12.0, <= 14.0, <= 15.5, above 15.5 revolutions a day
  std::array<int, 7> mean_motion{};
  // <= 10, <= 35, <= 75, <= 105, above 105 degrees
  std::array<int, 5> inclination{};
  // below .3, .3 and above
  std::array<int, 2> eccentricity{};
  // the first derivative of the mean motion ("Drag"): low (<= .0005), high
  std::array<int, 2> first_derivative{};

  void Count(const StatisticsValues& values);
  void Count(const ElementSet& set) { Count(ReadStatisticsValues(set)); }
};

}  // namespace quarvo
