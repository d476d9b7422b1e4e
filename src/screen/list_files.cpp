#include "screen/list_files.h"

#include <vector>

#include "platform/file_system.h"
#include "screen/number_format.h"
#include "screen/screen.h"
#include "screen/text.h"

namespace quarvo {

namespace {

constexpr int kColumnWidth = 20;
constexpr int kColumns = 4;

}  // namespace

int ListFiles(Screen& screen, std::string_view pattern) {
  std::vector<fs::DirEntry> entries;
  int error = fs::ListDirectory(pattern, entries);
  int column = 0;
  for (const auto& entry : entries) {
    std::string text = entry.is_directory ? FitWidth(entry.name, 13) + " <DIR>" : entry.name;
    screen.Write(FitWidth(text, kColumnWidth - 1) + " ");
    if (++column == kColumns) {
      // The last column ends in column 80, which already moved the cursor to the next row.
      column = 0;
    }
  }
  if (column != 0) screen.WriteLine();
  screen.WriteLine(NumberText(static_cast<long long>(fs::FreeDiskSpace())) + " Bytes free");
  return error;
}

}  // namespace quarvo
