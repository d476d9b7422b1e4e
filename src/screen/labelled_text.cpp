/*
 * Draws tables of fixed texts by turning each entry's role into a colour pair. DrawTexts resolves
 * kInForce itself, because ColorsOf sees only the scheme and not the screen.
 */
#include "screen/labelled_text.h"

#include "screen/screen.h"

namespace quarvo {

ColorPair ColorsOf(const ColorScheme& colors, ColorRole role) {
  switch (role) {
    case ColorRole::kMain: return colors.main;
    case ColorRole::kMenu: return colors.menu;
    case ColorRole::kBorder: return colors.border;
    case ColorRole::kBorderOnMenu: return BorderOnMenu(colors);
    case ColorRole::kBorderOnMain: return BorderOnMain(colors);
    case ColorRole::kBlinkOnMain: return BlinkOnMain(colors);
    case ColorRole::kBlinkOnMenu: return BlinkOnMenu(colors);
    case ColorRole::kMenuOnMain: return MenuOnMain(colors);
    case ColorRole::kReversedMain: return Reversed(colors.main);
    case ColorRole::kInForce: break;
  }
  // Reached for kInForce, or for a value outside the enum.
  return colors.main;
}

void DrawTexts(Screen& screen, const ColorScheme& colors, std::span<const LabelledText> texts) {
  // Taken before the first write, so kInForce texts get the same pair whatever was drawn before
  // them.
  const ColorPair before = screen.Colors();
  for (const LabelledText& text : texts) {
    screen.WriteAt(text.row, text.col, text.text,
                   text.role == ColorRole::kInForce ? before : ColorsOf(colors, text.role));
  }
  screen.SetColors(before);
}

}  // namespace quarvo
