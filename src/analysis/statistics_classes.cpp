#include "analysis/statistics_classes.h"

#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// A column read with its decimal point where the element format puts it.
float Read(std::string_view text, std::size_t point) { return static_cast<float>(ParseFixedPoint(text, point)); }

// Columns `from` to `to` of a line as a view, as Columns cuts them, without a copy.
std::string_view ColumnsOf(std::string_view line, std::size_t from, std::size_t to) {
  return from > line.size() ? std::string_view{} : line.substr(from - 1, to - from + 1);
}

// The first class whose upper bound (inclusive) holds the value; the last class otherwise.
template <std::size_t N>
std::size_t ClassOf(float value, const std::array<float, N - 1>& upper_bounds) {
  std::size_t i = 0;
  while (i < upper_bounds.size() && value > upper_bounds[i]) ++i;
  return i;
}

constexpr std::array<float, 6> kMeanMotionBounds{1.0f, 1.5f, 7.0f, 12.0f, 14.0f, 15.5f};
constexpr std::array<float, 4> kInclinationBounds{10.0f, 35.0f, 75.0f, 105.0f};
constexpr float kHighEccentricity = 0.3f;
constexpr float kLowDragLimit = 0.0005f;

}  // namespace

StatisticsValues ReadStatisticsValues(const ElementSet& set) {
  // The eccentricity's decimal point is assumed in front of its seven digits.
  const std::string_view digits = ColumnsOf(set.line2, 27, 33);
  char eccentricity[8] = {'.'};
  digits.copy(eccentricity + 1, digits.size());
  return StatisticsValues{Read(ColumnsOf(set.line2, 53, 60), 2), Read(ColumnsOf(set.line2, 9, 16), 3),
                          Read(std::string_view(eccentricity, digits.size() + 1), 0),
                          Read(ColumnsOf(set.line1, 35, 43), 0)};
}

void StatisticsCounts::Count(const StatisticsValues& v) {
  ++mean_motion[ClassOf<7>(v.mean_motion, kMeanMotionBounds)];
  ++inclination[ClassOf<5>(v.inclination, kInclinationBounds)];
  ++eccentricity[v.eccentricity < kHighEccentricity ? 0 : 1];
  ++drag[v.drag <= kLowDragLimit ? 0 : 1];
}

}  // namespace quarvo
