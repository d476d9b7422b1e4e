#pragma once

namespace quarvo {

// Keeps the large blocks the program frees (a file's bytes, a table of sets, the text of a
// file being written) for its next ones instead of handing them back to the system at once:
// on a file of many thousand sets each step would otherwise fault in fresh pages for
// memory the step before has just given up. Called once at the start.
void ReuseFreedMemory();

}  // namespace quarvo
