/*
 * Prints a directory listing in columns, followed by the free disk space.
 */
#include "services/list_files.h"

#include <string>
#include <vector>

#include "files/file_system.h"
#include "screen/paged_list.h"
#include "screen/screen.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Four columns of 20 characters: the last one ends in column 80.
constexpr int kColumnWidth = 20;
constexpr int kColumns = 4;

}  // namespace

int ListFiles(Screen& screen, std::string_view pattern) {
  std::vector<fs::DirEntry> entries;
  // Kept until the end: a failed listing still draws whatever entries it gave and the free space
  // line.
  int error = fs::ListDirectory(pattern, entries);
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& entry : entries) {
    // 13 characters of name and 6 of " <DIR>" make 19, one less than the column width.
    names.push_back(entry.is_directory ? FitWidth(entry.name, 13) + " <DIR>" : entry.name);
  }
  ListAcross(screen, names, kColumnWidth, kColumns);
  screen.WriteLine(NumberText(static_cast<long long>(fs::FreeDiskSpace())) + " Bytes free");
  return error;
}

}  // namespace quarvo
