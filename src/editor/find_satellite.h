#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/element_set.h"

namespace quarvo {

struct EditorState;
struct EditorTable;

// Whether the search text occurs, without regard to case, in the set's catalog number
// followed by its name without trailing blanks (so a search may span the two).
bool MatchesSearch(const ElementSet& set, std::string_view search);

// The first set from set `from` on (counted from 1) that matches the search, or nothing.
std::optional<int> FindFrom(const EditorTable& table, int from, std::string_view search);

// F in the selector: asks for a name or catalog number (an empty answer repeats the last
// search) and moves the cursor from set 1 from match to match while the user presses N; the
// cursor ends on the last set when no further set matches.
void FindSatellite(EditorState& editor);

}  // namespace quarvo
