#pragma once

#include "editor/set_fields.h"

namespace quarvo {

struct EditorState;

// The field editor on the edit copy of the set under the cursor: the pointer selects one of
// the twelve parameter rows (`parameter_row`, kept while the detail screen stays open), Enter
// asks for a new value, S stores the copy in the table (the columns the editor has no
// parameter for as the set had them), Esc or Q leaves it.
void EditElementSet(EditorState& editor, SetCopy edit, int& parameter_row);

}  // namespace quarvo
