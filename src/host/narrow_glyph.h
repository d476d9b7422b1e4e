#pragma once

namespace quarvo {

// How a code page 437 character is shown on a terminal whose locale is not UTF-8 (LANG=C):
// frames, blocks and arrows through the terminal's line-drawing set, accented letters as
// their plain letter, ASCII as itself, and '?' for the few characters left.
struct NarrowGlyph {
  bool line_drawing = false;  // `code` names a character of the VT100 line-drawing set
  char code = '?';            // that character's name ('q' horizontal line), or the ASCII character
  bool operator==(const NarrowGlyph&) const = default;
};

NarrowGlyph NarrowGlyphOf(unsigned char c);

// The same character as plain ASCII, for text printed after the screen has been given back
// (the last screen, the usage page): lines as '-', '|' and '+', arrows as '^', 'v', '>', '<'.
char AsciiGlyphOf(unsigned char c);

}  // namespace quarvo
