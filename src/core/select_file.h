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
  int lines = 0;          // lines counted, empty lines included (at most the capacity)
  bool overflow = false;  // the file has more lines than the capacity
};

// Counts the lines of the select file `name`, which holds at most `capacity` lines (as
// many as the table holds sets); their content is not checked.
SelectCount CountSelectLines(std::string_view name, int capacity);

}  // namespace quarvo
