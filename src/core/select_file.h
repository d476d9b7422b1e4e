#pragma once

#include <string>
#include <string_view>

namespace quarvo {

// A satellite select file line: columns 1-5 the catalog number exactly as in line 1
// columns 3-7, column 6 ":", then the name without trailing blanks.
std::string SelectFileLine(std::string_view catalog_number, std::string_view name);

// What counting the lines of a select file found.
struct SelectCount {
  int open_error = 0;     // the file could not be opened: its error number, else 0
  int lines = 0;          // lines counted, empty lines included (at most 1000)
  bool overflow = false;  // the file has more than 1000 lines
};

// Counts the lines of the select file `name`; their content is not checked.
SelectCount CountSelectLines(std::string_view name);

}  // namespace quarvo
