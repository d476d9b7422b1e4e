#include "analysis/statistics_classes.h"

#include "core/element_columns.h"
#include "core/field_texts.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

// The fields the statistics read: the mean motion to its fifth decimal, and the first
// derivative without its sign column, so that a negative value counts by its size.
constexpr LineField kMeanMotion = Leading(nasa::kMeanMotion, 8);
constexpr LineField kFirstDerivativeSize = AfterSign(nasa::kFirstDerivative);

// A field of the set read with its decimal point where the element format puts it.
float Read(const ElementSet& set, LineField field) {
  return static_cast<float>(ParseFixedPoint(set.Field(field), field.point_offset()));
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
constexpr float kLowFirstDerivative = 0.0005f;

}  // namespace

StatisticsValues ReadStatisticsValues(const ElementSet& set) {
  return StatisticsValues{Read(set, kMeanMotion), Read(set, nasa::kInclination),
                          static_cast<float>(EccentricityOf(set.line2)), Read(set, kFirstDerivativeSize)};
}

void StatisticsCounts::Count(const StatisticsValues& v) {
  ++mean_motion[ClassOf<7>(v.mean_motion, kMeanMotionBounds)];
  ++inclination[ClassOf<5>(v.inclination, kInclinationBounds)];
  ++eccentricity[v.eccentricity < kHighEccentricity ? 0 : 1];
  ++first_derivative[v.first_derivative <= kLowFirstDerivative ? 0 : 1];
}

}  // namespace quarvo
