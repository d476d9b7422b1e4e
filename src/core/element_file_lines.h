#pragma once

#include <string>
#include <vector>

#include "core/element_format.h"
#include "core/element_set.h"

namespace quarvo {

// Appends one set in `format` to the text of an element file, each line ended by CR LF:
// NASA two-line form (AppendNasaText), or the AMSAT layout with the set's name as its
// satellite name (AppendAmsatText). The OMM forms, which have a head and an end, are
// written through their ElementEncoding (core/element_encoding.h).
void AppendElementText(std::string& text, const ElementSet& set, ElementFormat format);

}  // namespace quarvo
