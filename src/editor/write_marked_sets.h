#pragma once

#include <string>
#include <vector>

namespace quarvo {

struct EditorSession;
struct EditorTable;

// The marked sets in table order as file lines (name without trailing blanks, both data
// lines in full), their check digits corrected in the table as well; `written` is the
// number of sets.
std::vector<std::string> MarkedSetLines(EditorTable& table, int plus_value, int& written);

// W in the selector: after the confirmation box, writes the marked sets to the output data
// file, refusing an output name that is empty or names the input file. Both names are
// trimmed and upper-cased in the application state.
void WriteMarkedSets(EditorSession& session);

}  // namespace quarvo
