#pragma once

#include <string>
#include <vector>

#include "editor/set_fields.h"

namespace quarvo {

struct EditorState;

// A line of the field editor's messages, at column 46 of its row.
struct MessageLine {
  int row;
  std::string text;
};

// What the field editor shows for an entry's problem: the lines, and the last of the rows
// from 12 on that are cleared once the user's key came.
struct EntryMessage {
  std::vector<MessageLine> lines;
  int clear_to = 17;
};
EntryMessage MessageOf(const EntryReason& reason);

// The field editor on the edit copy of the set under the cursor: the pointer selects one of
// the twelve parameter rows (`parameter_row`, kept while the detail screen stays open), Enter
// asks for a new value, S stores the copy in the table (the columns the editor has no
// parameter for as the set had them), Esc or Q leaves it.
void EditElementSet(EditorState& editor, SetCopy edit, int& parameter_row);

}  // namespace quarvo
