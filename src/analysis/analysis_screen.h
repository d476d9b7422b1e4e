#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/cell.h"

namespace quarvo {

struct AppState;
class Screen;

// Colour combinations of the full-screen analysis displays.
ColorPair Reversed(const AppState& state);      // the MainColors background on its foreground
ColorPair BorderOnMenu(const AppState& state);  // the BorderColors foreground, MenuColors background
ColorPair BlinkOnMain(const AppState& state);   // BlinkColor on the MainColors background

// The title row 2: frame ends, interior in MenuColors, title at column 3, notice at column 47.
void TitleRow(Screen& screen, const AppState& state);

// A value between two blanks, as the fields of the displays show it.
std::string Padded(std::string_view value);
// The file field of the displays: the last 12 characters of the name, padded.
std::string FileField(std::string_view name);

// "No Elements Loaded" at row 24, column 31, blinking.
void ShowNoElementsLoaded(Screen& screen, const AppState& state);
// What went wrong while reading, blinking on one row of the display, from column 4.
void ShowProblems(Screen& screen, const AppState& state, int row, const std::vector<std::string>& problems);
// "Hit any Key to Continue" at row 24, column 21, then a key without the clock.
void HitAnyKeyToContinue(Screen& screen, const AppState& state);

}  // namespace quarvo
