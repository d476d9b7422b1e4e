#pragma once

#include "screen/cell.h"

namespace quarvo {

struct AppState;
class Screen;

// "No Element File Loaded !!" blinking on row 18 of the status box.
void ShowNoFileLoaded(const AppState& state, Screen& screen);

// The close of both menu actions: row 24 blanked in `blank_colors`, "Any Key to Continue "
// in `prompt_colors`, a key waited for with the clock, row 18 blanked, the main colours.
void WaitToContinue(const AppState& state, Screen& screen, ColorPair blank_colors, ColorPair prompt_colors);

// WaitToContinue with the blinking prompt on the menu background.
void WaitToContinueBlinking(const AppState& state, Screen& screen);

}  // namespace quarvo
