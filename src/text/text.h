#pragma once

#include <string>
#include <string_view>

// Text helpers in the terms of fixed-width fields; positions count from 1.
namespace quarvo {

// `length` characters from position `start` (fewer when the text is shorter).
std::string Mid(std::string_view s, int start, int length);
// Columns `from` to `to`, inclusive.
inline std::string Columns(std::string_view s, int from, int to) { return Mid(s, from, to - from + 1); }
// The character in column `col`, or a blank beyond the end.
inline char Column(std::string_view s, int col) {
  return col >= 1 && col <= static_cast<int>(s.size()) ? s[col - 1] : ' ';
}
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
std::string TrimRight(std::string_view s);  // trailing blanks removed
std::string TrimLeft(std::string_view s);   // leading blanks removed
std::string Trim(std::string_view s);
std::string ToUpper(std::string_view s);
std::string ToLower(std::string_view s);
// Cut to `width` or filled with blanks on the right.
std::string FitWidth(std::string_view s, int width);
// The text with its control characters written out, so that it stays on one line: "\n",
// "\r", "\t", and "\x1b" for the others (and for DEL).
std::string EscapeControls(std::string_view s);
inline std::string Blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace quarvo
