#include "core/select_file.h"

#include "core/element_set.h"
#include "files/file_system.h"
#include "text/text.h"

namespace quarvo {

std::string SelectFileLine(std::string_view catalog_number, std::string_view name) {
  return FitWidth(catalog_number, 5) + ":" + TrimRight(FitWidth(name, kNameWidth));
}

SelectCount CountSelectLines(std::string_view name, int capacity) {
  SelectCount count;
  fs::TextReader reader;
  count.open_error = reader.Open(name);
  if (count.open_error != 0) return count;
  // A select file holds at most as many lines as the table holds sets.
  while (!reader.AtEnd()) {
    if (count.lines == capacity) {
      count.overflow = true;
      return count;
    }
    reader.NextLine();
    ++count.lines;
  }
  return count;
}

}  // namespace quarvo
