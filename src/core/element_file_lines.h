#pragma once

#include <string>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

// The two forms an element file is written in.
enum class ElementFormat { kNasa, kAmsat };

// Appends one set in `format` to the text of an element file, each line ended by CR LF:
// NASA two-line form (AppendNasaText), or the AMSAT layout with the set's name as its
// satellite name (AppendAmsatText).
void AppendElementText(std::string& text, const ElementSet& set, ElementFormat format);

}  // namespace quarvo
