#include "checksums/checksum_endings.h"

#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"

namespace quarvo {

namespace {

// The message part of row 18, and where "No Element File Loaded !!" stands in it.
constexpr layout::Area kEndingMessage{{layout::kPromptRow, layout::kPromptRow}, 3, 75};
constexpr LabelledText kNoFileLoaded[] = {
    {layout::kPromptRow, 28, "No Element File Loaded !!", ColorRole::kBlinkOnMenu},
};

// Row 24 blanked and the prompt written; the clock ticks in `wait_colors` until a key comes;
// row 18 is blanked in them too.
void WaitToContinue(const ColorScheme& colors, Screen& screen, ColorPair blank_colors, ColorPair prompt_colors,
                    ColorPair wait_colors) {
  PauseForKey(screen, {.colors = prompt_colors,
                       .clock_colors = wait_colors,
                       .clear = layout::kMessageArea,
                       .clear_colors = blank_colors});
  ClearArea(screen, layout::kPromptArea);
  screen.SetColors(colors.main);
}

}  // namespace

void ClearEndingMessage(const ColorScheme& colors, Screen& screen) {
  screen.SetColors(colors.menu);
  ClearArea(screen, kEndingMessage);
}

void ShowNoFileLoaded(const ColorScheme& colors, Screen& screen) {
  ClearEndingMessage(colors, screen);
  DrawTexts(screen, colors, kNoFileLoaded);
}

void WaitToContinueBlinking(const ColorScheme& colors, Screen& screen) {
  WaitToContinue(colors, screen, colors.menu, BlinkOnMenu(colors), BlinkOnMenu(colors));
}

void WaitToContinueSteady(const ColorScheme& colors, Screen& screen) {
  WaitToContinue(colors, screen, BorderOnMenu(colors), BorderOnMenu(colors), colors.menu);
}

}  // namespace quarvo
