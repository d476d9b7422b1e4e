#pragma once

namespace quarvo {

struct EditorState;

// The sets of the working table changed by the field editor's save and not written to a
// file since (EditorEntry::edited).
int UnwrittenEdits(const EditorState& editor);

// Before a step that throws the working table away (the sort, which reads the input file
// again; leaving the editor): with edited sets not written, a box in the place of the
// write's confirmation says how many would be lost and asks; true when the user goes on
// ("Y") or nothing would be lost. The box is left on the screen for the caller to redraw.
bool MayLoseEdits(EditorState& editor);

}  // namespace quarvo
