/*
 * Cuts, pads, trims and re-cases text for fixed-width fields, and spells out control characters.
 * The functions share no state and return new strings, so calls may come in any order. Lengths and
 * positions out of range shorten or empty the result instead of throwing.
 */
#include "text/text.h"

#include <algorithm>

namespace quarvo {

std::string Mid(std::string_view s, int start, int length) {
  // substr throws when the start lies beyond the end, so this test comes first; a length that is
  // too long is merely cut: Mid("ABCDE", 4, 5) gives "DE".
  if (start < 1 || length <= 0 || start > static_cast<int>(s.size())) return "";
  return std::string(s.substr(start - 1, length));
}

std::string Left(std::string_view s, int n) { return std::string(s.substr(0, std::max(0, n))); }

std::string Right(std::string_view s, int n) {
  if (n <= 0) return "";
  // Without this test the unsigned size() - n would wrap round for an n above the length.
  if (n >= static_cast<int>(s.size())) return std::string(s);
  return std::string(s.substr(s.size() - n));
}

std::string TrimRight(std::string_view s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? "" : std::string(s.substr(0, end + 1));
}

std::string TrimLeft(std::string_view s) {
  std::size_t start = s.find_first_not_of(' ');
  return start == std::string_view::npos ? "" : std::string(s.substr(start));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string ToUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string FitWidth(std::string_view s, int width) {
  std::string out(s.substr(0, std::max(0, width)));
  out.resize(std::max(0, width), ' ');
  return out;
}

std::string EscapeControls(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    // Unsigned, so that bytes from 128 up pass through unchanged even where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace quarvo
