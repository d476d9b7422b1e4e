#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarvo::cp437 {

// Frame and drawing characters of code page 437.
inline constexpr char kTopLeft = '\xDA';      // 218
inline constexpr char kTopRight = '\xBF';     // 191
inline constexpr char kBottomLeft = '\xC0';   // 192
inline constexpr char kBottomRight = '\xD9';  // 217
inline constexpr char kHorizontal = '\xC4';   // 196
inline constexpr char kVertical = '\xB3';     // 179
inline constexpr char kLeftTee = '\xC3';      // 195
inline constexpr char kRightTee = '\xB4';     // 180
inline constexpr char kArrowUp = '\x18';      // 24
inline constexpr char kArrowDown = '\x19';    // 25
inline constexpr char kArrowRight = '\x1A';   // 26
inline constexpr char kArrowLeft = '\x1B';    // 27
inline constexpr char kPointerLeft = '\x11';  // 17

// The Unicode character that code page 437 character `c` stands for (all 256 mapped,
// control codes 1-31 and 127 as their graphic forms).
char32_t ToUnicode(unsigned char c);

// The code page 437 character for a Unicode character, or -1 when it has none.
int FromUnicode(char32_t u);

// One UTF-8 character read from the front of a text.
struct Utf8Char {
  char32_t code = 0;       // the character; meaningless unless `valid`
  std::size_t length = 0;  // bytes it takes (an invalid start takes its bad bytes, at least 1)
  bool valid = false;      // a well-formed character
  bool complete = true;    // false when the text ends inside the character
};
Utf8Char DecodeUtf8(std::string_view utf8);

// Code page 437 text as UTF-8, and UTF-8 text as code page 437 (characters without a
// code page 437 form become '?').
std::string ToUtf8(std::string_view text);
std::string FromUtf8(std::string_view utf8);

}  // namespace quarvo::cp437
