#pragma once

namespace quarvo {

struct ColorScheme;
class Screen;

// The message part of row 18 (columns 3 to 77) blanked in MenuColors, which stay set: where
// both menu actions say how they ended.
void ClearEndingMessage(const ColorScheme& colors, Screen& screen);

// "No Element File Loaded !!" blinking on row 18 of the status box.
void ShowNoFileLoaded(const ColorScheme& colors, Screen& screen);

// The usual close of both menu actions: row 24 blanked in the menu colours, "Any Key to
// Continue " blinking on the menu background, a key waited for with the clock (which then
// ticks in the prompt's colours), row 18 blanked, the main colours.
void WaitToContinueBlinking(const ColorScheme& colors, Screen& screen);

// The close of a correction that found nothing to correct: row 24 blanked and "Any Key to
// Continue " in the border foreground on the menu background (not blinking), then the key
// waited for with the clock in the menu colours, row 18 blanked, the main colours.
void WaitToContinueSteady(const ColorScheme& colors, Screen& screen);

}  // namespace quarvo
