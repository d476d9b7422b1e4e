#include "host/narrow_glyph.h"

#include <string_view>

#include "text/cp437.h"

namespace quarvo {

namespace {

constexpr NarrowGlyph Line(char name) { return NarrowGlyph{true, name}; }
constexpr NarrowGlyph Ascii(char c) { return NarrowGlyph{false, c}; }

// The line-drawing character of a Unicode drawing character; '\0' when it has none. The
// names are those of the VT100 alternate character set, which curses maps to the terminal.
char LineDrawingName(char32_t u) {
  switch (u) {
    case U'\u2500':
    case U'\u2550': return 'q';  // horizontal line
    case U'\u2502':
    case U'\u2551': return 'x';  // vertical line
    case U'\u250C': return 'l';
    case U'\u2510': return 'k';
    case U'\u2514': return 'm';
    case U'\u2518': return 'j';
    case U'\u251C': return 't';
    case U'\u2524': return 'u';
    case U'\u252C': return 'w';
    case U'\u2534': return 'v';
    case U'\u253C': return 'n';
    case U'\u2591':
    case U'\u2592':
    case U'\u2593': return 'a';  // checker board
    case U'\u2588':
    case U'\u2584':
    case U'\u258C':
    case U'\u2590':
    case U'\u2580':
    case U'\u25A0': return '0';  // solid block
    case U'\u2191':
    case U'\u25B2': return '-';  // arrows up, down, right, left
    case U'\u2193':
    case U'\u25BC': return '.';
    case U'\u2192':
    case U'\u25BA': return '+';
    case U'\u2190':
    case U'\u25C4': return ',';
    case U'\u00B0': return 'f';  // degree
    case U'\u00B1': return 'g';  // plus-minus
    case U'\u2264': return 'y';
    case U'\u2265': return 'z';
    case U'\u03C0': return '{';
    case U'\u00A3': return '}';
    case U'\u2022':
    case U'\u2219':
    case U'\u00B7': return '~';  // bullet
    case U'\u2666': return '`';  // diamond
    default: break;
  }
  // The double and mixed lines U+2552 to U+256C come in threes of the same shape.
  if (u >= U'\u2552' && u <= U'\u256C') return "lkmjtuwvn"[(u - U'\u2552') / 3];
  return '\0';
}

// Code page 437 characters 128 to 175 (the accented letters and the signs after them) as the
// plain characters a reader takes them for.
constexpr std::string_view kPlainLetters =
    "CueaaaaceeeiiiAAEaAooouuyOUc#YPfaiounNao?--?"
    "?!<>";

}  // namespace

NarrowGlyph NarrowGlyphOf(unsigned char c) {
  if (c >= 32 && c < 127) return Ascii(static_cast<char>(c));
  if (c == 0 || c == 255) return Ascii(' ');
  const char32_t u = cp437::ToUnicode(c);
  if (char name = LineDrawingName(u); name != '\0') return Line(name);
  if (c >= 128 && c < 128 + kPlainLetters.size()) return Ascii(kPlainLetters[c - 128]);
  return Ascii('?');
}

char AsciiGlyphOf(unsigned char c) {
  const NarrowGlyph glyph = NarrowGlyphOf(c);
  if (!glyph.line_drawing) return glyph.code;
  switch (glyph.code) {
    case 'q': return '-';
    case 'x': return '|';
    case 'a':
    case '0': return '#';
    case '-': return '^';
    case '.': return 'v';
    case '+': return '>';
    case ',': return '<';
    case 'g': return '+';
    case 'y': return '<';
    case 'z': return '>';
    case '~':
    case '`': return '*';
    case 'f': return 'o';
    case '}': return '#';
    case '{': return 'p';
    default: return '+';  // the corners and tees
  }
}

}  // namespace quarvo
