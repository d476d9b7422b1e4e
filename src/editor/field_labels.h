#pragma once

#include <array>
#include <string_view>

namespace quarvo {

// The labels of a set's twelve fields, the name's first, as the detail screen shows them
// from column 1: each ends in its colon in column 18. The printed page takes the same labels
// three columns further left, with a blank after the colon.
inline constexpr std::array<std::string_view, 12> kFieldLabels{
    "        Satellite:", "   Catalog Number:", "       Epoch Time:", "      Element Set:",
    "      Inclination:", "       RA of Node:", "     Eccentricity:", "   Arg of Perigee:",
    "     Mean Anomaly:", "      Mean Motion:", "       Decay rate:", "      Epoch Orbit:",
};

}  // namespace quarvo
