#pragma once

#include "screen/cell.h"

// The colour roles of the screens, as the configuration file sets them, and the colour pairs
// the screens build from them.
namespace quarvo {

// White on black: the colours of a scheme not yet read, and of the screens outside the
// scheme (the usage and ending screens, the command interpreter, monochrome).
inline constexpr ColorPair kPlainColors{7, 0};

// The four colour roles of the screens, as the configuration file sets them.
struct ColorScheme {
  ColorPair main = kPlainColors;    // MainColors: the work area
  ColorPair menu = kPlainColors;    // MenuColors: box interiors, prompts, the clock
  ColorPair border = kPlainColors;  // BorderColors: the frame lines
  int blink = 23;                   // BlinkColor: always the main foreground plus 16
};

// The colour pairs the screens build from the roles.
inline ColorPair BorderOnMenu(const ColorScheme& c) { return {c.border.fg, c.menu.bg}; }
inline ColorPair BlinkOnMenu(const ColorScheme& c) { return {c.blink, c.menu.bg}; }
inline ColorPair BlinkOnMain(const ColorScheme& c) { return {c.blink, c.main.bg}; }
inline ColorPair BorderOnMain(const ColorScheme& c) { return {c.border.fg, c.main.bg}; }
// The menu arrow "-->": the menu foreground on the work area's background.
inline ColorPair MenuOnMain(const ColorScheme& c) { return {c.menu.fg, c.main.bg}; }
// The reverse pair: MainColors with foreground and background exchanged.
inline ColorPair Reversed(ColorPair p) { return {p.bg, p.fg}; }

}  // namespace quarvo
