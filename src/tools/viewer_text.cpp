/*
 * Loads the start of a file as lines of equal width and searches them. LoadViewerText passes each
 * raw line through ViewedLine, so FindLine and LineHolds match the expanded, cut text, not the
 * file's own bytes.
 */
#include "tools/viewer_text.h"

#include <algorithm>

#include "files/file_system.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr int kTabStop = 8;

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string ViewedLine(std::string_view raw) {
  std::string shown;
  shown.reserve(kViewerLineWidth);
  for (char c : raw) {
    if (shown.size() >= static_cast<std::size_t>(kViewerLineWidth)) break;
    if (c == '\t') {
      // With 10 characters so far, a tab adds 8 - 10 % 8 = 6 blanks, reaching 16. As 80 is a
      // multiple of 8, a tab never passes the width.
      shown.append(kTabStop - shown.size() % kTabStop, ' ');
    } else {
      shown += c;
    }
  }
  return FitWidth(shown, kViewerLineWidth);
}

int LoadViewerText(std::string_view name, ViewerText& text) {
  text = ViewerText{};
  fs::TextReader reader;
  // Only the lines shown are wanted: of a file larger than any the program reads whole, its
  // start is enough.
  int error = reader.OpenStart(name, fs::ReadLimit());
  if (error != fs::kOk) return error;
  while (!reader.AtEnd() && text.count() < kViewerLoadLimit) text.lines.push_back(ViewedLine(reader.NextLine()));
  // Lines are missing if the limit stopped the loop or the reader took in only part of the file.
  text.not_loaded = !reader.AtEnd() || !reader.whole();
  reader.Close();
  return fs::kOk;
}

// Only the line's characters are raised, so a lower-case letter in `text` never matches.
bool LineHolds(std::string_view shown_line, std::string_view text) {
  if (text.empty() || text.size() > shown_line.size()) return false;
  auto it = std::search(shown_line.begin(), shown_line.end(), text.begin(), text.end(),
                        [](char line_char, char text_char) { return UpperChar(line_char) == text_char; });
  return it != shown_line.end();
}

// A start outside 1 to count() gives 0 at once; a `direction` of 0 could loop forever.
int FindLine(const ViewerText& text, std::string_view search, int start, int direction) {
  for (int number = start; number >= 1 && number <= text.count(); number += direction) {
    if (LineHolds(text.line(number), search)) return number;
  }
  return 0;
}

}  // namespace quarvo
