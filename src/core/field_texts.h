#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/element_set.h"

namespace quarvo {

// The twelve fields of a set as the set screens show them, in this order: the name, the
// catalog number, the epoch, the element set number, the inclination, the right ascension
// of the node, the eccentricity (with its decimal point put back), the argument of perigee,
// the mean anomaly, the mean motion, the decay rate and the epoch orbit.
std::array<std::string, 12> FieldTexts(const ElementSet& set);

// The eccentricity read as a number: its digits behind the point they assume (the digits
// 0012345 give 0.0012345).
double EccentricityOf(std::string_view line2);

}  // namespace quarvo
