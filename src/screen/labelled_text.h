#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "screen/cell.h"
#include "screen/layout.h"

namespace quarvo {

class Screen;

// The colour pairs a screen's fixed texts are written in, named by their role.
enum class ColorRole {
  kMain,          // MainColors: the work area
  kMenu,          // MenuColors: box interiors, titles, prompts, labels
  kBorder,        // BorderColors: frame lines
  kBorderOnMenu,  // highlighted values: the border foreground on the menu background
  kBorderOnMain,  // the border foreground on the work area's background
  kBlinkOnMain,   // prompts such as "Any Key to Continue " on the work area
  kBlinkOnMenu,   // the same inside a box
  kMenuOnMain,    // the menu arrow "-->"
  kReversedMain,  // MainColors with foreground and background exchanged
  kInForce,       // the colours set when the table is drawn (a screen in fixed colours)
};

// The pair a role stands for in a colour scheme (kInForce stands for no pair of the scheme:
// DrawTexts takes the screen's colours for it).
ColorPair ColorsOf(const ColorScheme& colors, ColorRole role);

// One fixed text of a screen: where it stands, what it says and the role it is written in.
// A screen keeps its fixed texts as one constant table of these beside its code.
struct LabelledText {
  int row;
  int col;
  std::string_view text;
  ColorRole role = ColorRole::kMain;
};

// Lines that stand one below the other from `top` in one role, as a table of fixed texts.
template <std::size_t N>
constexpr std::array<LabelledText, N> TextColumn(layout::Position top, const std::array<std::string_view, N>& lines,
                                                 ColorRole role = ColorRole::kMain) {
  std::array<LabelledText, N> texts{};
  for (std::size_t i = 0; i < N; ++i) texts[i] = {top.row + static_cast<int>(i), top.col, lines[i], role};
  return texts;
}

// Writes each text of the table at its place in its role's colours, in table order; the
// colours in force before are in force again afterwards.
void DrawTexts(Screen& screen, const ColorScheme& colors, std::span<const LabelledText> texts);

}  // namespace quarvo
