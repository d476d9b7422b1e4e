#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "core/element_columns.h"
#include "core/element_set.h"
#include "text/number_format.h"

namespace quarvo {

// The twelve fields of a set as the set screens show them, in this order: the name, the
// catalog number, the epoch, the element set number, the inclination, the right ascension
// of the node, the eccentricity (with its decimal point put back), the argument of perigee,
// the mean anomaly, the mean motion, the decay rate and the epoch orbit.
std::array<std::string, 12> FieldTexts(const ElementSet& set);

// The labels of the twelve fields, in FieldTexts' order, as the set screens show them from
// column 1: each ends in its colon in column 18. The printed page takes the same labels three
// columns further left, with a blank after the colon.
inline constexpr std::array<std::string_view, 12> kFieldLabels{
    "        Satellite:", "   Catalog Number:", "       Epoch Time:", "      Element Set:",
    "      Inclination:", "       RA of Node:", "     Eccentricity:", "   Arg of Perigee:",
    "     Mean Anomaly:", "      Mean Motion:", "       Decay rate:", "      Epoch Orbit:",
};

// The eccentricity read as a number: its digits behind the point they assume (the digits
// 0012345 give 0.0012345). Inline, as the statistics read it from every set.
inline double EccentricityOf(std::string_view line2) {
  constexpr std::size_t kDigits = nasa::kEccentricity.width;
  const std::string_view digits = FieldOf(line2, nasa::kEccentricity);
  char text[1 + kDigits];
  text[0] = '.';
  if (digits.size() == kDigits) {
    std::memcpy(text + 1, digits.data(), kDigits);  // the whole field, in one move
  } else if (!digits.empty()) {
    std::memcpy(text + 1, digits.data(), digits.size());
  }
  return ParseFixedPoint(std::string_view(text, 1 + digits.size()), 0);
}

}  // namespace quarvo
