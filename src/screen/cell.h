#pragma once

namespace quarvo {

// A colour pair: foreground 0-31 (16-31 is the colour value-16, blinking), background 0-7.
struct ColorPair {
  int fg = 7;
  int bg = 0;
  bool operator==(const ColorPair&) const = default;
};

// The colours the screen has: foregrounds 0-15 (16-31 only as the blinking form of 0-15)
// and backgrounds 0-7.
inline constexpr int kForegroundColors = 16;
inline constexpr int kBackgroundColors = 8;
constexpr bool IsForegroundColor(long long colour) { return colour >= 0 && colour < kForegroundColors; }
constexpr bool IsBackgroundColor(long long colour) { return colour >= 0 && colour < kBackgroundColors; }

// One character cell of the 25x80 text screen: a code page 437 character and its colours.
struct Cell {
  unsigned char ch = ' ';
  unsigned char fg = 7;
  unsigned char bg = 0;
  bool operator==(const Cell&) const = default;
};

}  // namespace quarvo
