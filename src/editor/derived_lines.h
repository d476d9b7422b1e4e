#pragma once

#include <array>
#include <string>

#include "core/element_set.h"
#include "editor/derived_values.h"

// The block of derived values that stands beside a set's fields on the detail screen and on
// the printed page.
namespace quarvo {

// Where the block stands. Both say the same values; the screen also takes an eccentricity of
// 0 for a missing orbit and says when an age is out of range, and its lines end in the
// blanks that clear the rest of its rows.
enum class DerivedMedium { kScreen, kPaper };

// One line beside each of the twelve field rows of a set (the name's row first, the epoch
// orbit's last): the heading, a rule, the reference time and epochday, the set's age, its
// epoch as date and time, the perigee and apogee altitudes, the orbit period and the
// estimated age in orbit. A row without a value has an empty line.
std::array<std::string, 12> DerivedLines(const ElementSet& set, const ReferenceTexts& reference, DerivedMedium medium);

}  // namespace quarvo
