/*
 * Helpers on the raw text of an OMM file: naming the place of an error, dropping a byte-order
 * mark, reserving records and trimming values. The views returned point into the caller's text,
 * which has to outlive them.
 */
#include "core/omm_parse.h"

namespace quarvo {

std::string PlaceOf(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++line;
      line_start = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - line_start + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
  return text;
}

void ReserveRecords(OmmParse& parse, std::string_view text, std::string_view mark) {
  std::size_t count = 0;
  for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + mark.size())) ++count;
  // One more than the marks found leaves room for a last row without a line end.
  parse.records.reserve(count + 1);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// A loop over the characters: every value of every record is trimmed, most of them with no
// blank at either end.
std::string_view TrimOmmValue(std::string_view text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && IsBlank(text[first])) ++first;
  while (end > first && IsBlank(text[end - 1])) --end;
  // An all-blank text ends with first equal to end, which gives an empty view.
  return text.substr(first, end - first);
}

}  // namespace quarvo
