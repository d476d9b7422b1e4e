#pragma once

#include <string>
#include <string_view>

#include "core/element_set.h"

namespace quarvo {

struct EditorState;

// Whether the search text occurs, without regard to case, in the set's catalog number
// followed by its name without trailing blanks (so a search may span the two).
bool MatchesSearch(const ElementSet& set, std::string_view search);

// F in the selector: asks for a name or catalog number (an empty answer repeats the last
// search) and steps the cursor from set 1 through the table, stopping at each match until
// the user presses another key than N.
void FindSatellite(EditorState& editor);

}  // namespace quarvo
