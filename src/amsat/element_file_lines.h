#pragma once

#include <string>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

// The two forms an element file is written in.
enum class ElementFormat { kNasa, kAmsat };

// The sets as the lines of an element file in `format`: NASA two-line form (NasaLines), or
// the AMSAT layout with each set's name line as its satellite name (AmsatLines).
std::vector<std::string> ElementFileLines(const std::vector<ElementSet>& sets, ElementFormat format);

}  // namespace quarvo
