#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvo {

// The text the file viewer shows: at most kViewerLoadLimit lines of a file, each exactly
// kViewerLineWidth characters.
inline constexpr int kViewerLoadLimit = 2500;
inline constexpr int kViewerLineWidth = 80;

struct ViewerText {
  std::vector<std::string> lines;
  bool not_loaded = false;  // the file holds more lines than the limit
  int count() const { return static_cast<int>(lines.size()); }
  // Line `number` (from 1).
  const std::string& line(int number) const { return lines[static_cast<std::size_t>(number - 1)]; }
};

// A line as the viewer shows it: tabs expanded with blanks to the next multiple of 8
// columns, then cut to 80 characters or filled with blanks to 80.
std::string ViewedLine(std::string_view raw);

// Reads the file's lines up to the limit. Returns the error number of opening the file
// (0 when it was read); `text` is left empty on an error.
int LoadViewerText(std::string_view name, ViewerText& text);

// Whether the shown line holds `text` (upper-case already), letter case ignored; a text
// longer than a line is never found.
bool LineHolds(std::string_view shown_line, std::string_view text);

// The first line from `start` on, moving by `direction` (+1 or -1), that holds `text`, or
// 0 when none does before passing the last (or the first) line.
int FindLine(const ViewerText& text, std::string_view search, int start, int direction);

}  // namespace quarvo
