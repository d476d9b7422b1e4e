#pragma once

#include <functional>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

struct EditorState;
struct EditorTable;

// The marked sets in table order, their check digits corrected in the table as well;
// `progress` (when given) gets the count of sets taken after each one.
std::vector<ElementSet> MarkedSets(EditorTable& table, int plus_value,
                                   const std::function<void(int)>& progress = nullptr);

// W in the selector: after the confirmation box, writes the marked sets to the output data
// file, refusing an output name that is empty or names the input file. Both names are
// trimmed and upper-cased in the application state.
void WriteMarkedSets(EditorState& editor);

}  // namespace quarvo
