#pragma once

#include <string>
#include <string_view>

namespace quarvo {

struct AppState;

// A satellite select file line: columns 1-5 the catalog number exactly as in line 1
// columns 3-7, column 6 ":", then the name without trailing blanks.
std::string SelectFileLine(std::string_view catalog_number, std::string_view name);

// Counts the lines of the select file (state.select_file) into state.select_count and sets
// the file-not-found flag (also for a bad name) when it cannot be opened.
void CountSelectFile(AppState& state);

}  // namespace quarvo
