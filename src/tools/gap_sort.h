#pragma once

#include "core/element_set.h"
#include "tools/sort_key.h"

namespace quarvo {

// Orders the sets of the table ascending by `key` with a diminishing-gap sort (Shell's
// method): the gap starts at half the count and is halved down to 1; for each gap, passes
// exchange sets i and i + gap whose keys stand strictly the wrong way round, each pass
// ending at the last exchange of the one before, until a pass exchanges nothing. Numeric
// keys compare as numbers, the name as text in code page order (upper case before lower
// case). Sets with equal keys are never exchanged with each other, though the result need
// not keep their file order.
void GapSortSets(ElementTable& table, SortKey key);

}  // namespace quarvo
