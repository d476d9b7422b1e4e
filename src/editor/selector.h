#pragma once

#include <string>

#include "core/element_set.h"

namespace quarvo {

struct EditorState;

// The selector's list: 39 sets to a page, each as its catalog number, a colon and the first
// 11 characters of its name, its mark four columns before it, the cursor bar in the reverse
// of MainColors.
std::string EntryText(const ElementSet& set);

// Rows 5 to 19 cleared and the page that holds the cursor drawn, then the cursor.
void DrawSelectorPage(EditorState& editor);
// The cursor bar on the entry under the cursor (its mark rewritten first), or taken off it.
void DrawSelectorCursor(EditorState& editor);
void RemoveSelectorCursor(EditorState& editor);
// After a move of the cursor: the new page when it changed, otherwise the bar moved from
// the entry of `previous` to the cursor's.
void ShowCursorMove(EditorState& editor, bool page_changed, int previous);

// What ends the selector's key loop.
enum class SelectorExit { kLeave, kSort };

// The selector: its screen and its key loop until the user leaves or sorts.
SelectorExit RunSelector(EditorState& editor);

}  // namespace quarvo
