#include "checksums/checksum_endings.h"

#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"

namespace quarvo {

namespace {

// The message part of row 18, and where "No Element File Loaded !!" stands in it.
constexpr layout::Area kEndingMessage{{layout::kPromptRow, layout::kPromptRow}, 3, 75};
constexpr LabelledText kNoFileLoaded[] = {
    {layout::kPromptRow, 28, "No Element File Loaded !!", ColorRole::kBlinkOnMenu},
};

// Row 24 blanked and the prompt written; the clock ticks in `wait_colors` until a key comes;
// row 18 is blanked in them too.
void WaitToContinue(const AppState& state, Screen& screen, ColorPair blank_colors, ColorPair prompt_colors,
                    ColorPair wait_colors) {
  PauseForKey(screen, {.colors = prompt_colors,
                       .clock_colors = wait_colors,
                       .clear = layout::kMessageArea,
                       .clear_colors = blank_colors});
  ClearArea(screen, layout::kPromptArea);
  screen.SetColors(state.config.colors.main);
}

}  // namespace

void ClearEndingMessage(const AppState& state, Screen& screen) {
  screen.SetColors(state.config.colors.menu);
  ClearArea(screen, kEndingMessage);
}

void ShowNoFileLoaded(const AppState& state, Screen& screen) {
  ClearEndingMessage(state, screen);
  DrawTexts(screen, state.config.colors, kNoFileLoaded);
}

void WaitToContinueBlinking(const AppState& state, Screen& screen) {
  WaitToContinue(state, screen, state.config.colors.menu, BlinkOnMenu(state.config.colors),
                 BlinkOnMenu(state.config.colors));
}

void WaitToContinueSteady(const AppState& state, Screen& screen) {
  WaitToContinue(state, screen, BorderOnMenu(state.config.colors), BorderOnMenu(state.config.colors),
                 state.config.colors.menu);
}

}  // namespace quarvo
