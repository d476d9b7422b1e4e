#pragma once

namespace quarvo {

// A colour pair: foreground 0-31 (16-31 is the colour value-16, blinking), background 0-7.
struct ColorPair {
  int fg = 7;
  int bg = 0;
  bool operator==(const ColorPair&) const = default;
};

// One character cell of the 25x80 text screen: a code page 437 character and its colours.
struct Cell {
  unsigned char ch = ' ';
  unsigned char fg = 7;
  unsigned char bg = 0;
  bool operator==(const Cell&) const = default;
};

}  // namespace quarvo
