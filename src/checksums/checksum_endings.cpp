#include "checksums/checksum_endings.h"

#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"

namespace quarvo {

namespace {

// Row 24 blanked and the prompt written; the clock ticks in `wait_colors` until a key comes;
// row 18 is blanked in them too.
void WaitToContinue(const AppState& state, Screen& screen, ColorPair blank_colors, ColorPair prompt_colors,
                    ColorPair wait_colors) {
  screen.WriteAt(24, 2, Blanks(78), blank_colors);
  screen.WriteAt(24, 30, "Any Key to Continue ", prompt_colors);
  screen.SetColors(wait_colors);
  screen.WaitKeyWithClock();
  screen.WriteAt(18, 2, Blanks(78));
  screen.SetColors(state.colors.main);
}

ColorPair BlinkOnMenu(const AppState& state) { return ColorPair{state.colors.blink, state.colors.menu.bg}; }

}  // namespace

void ShowNoFileLoaded(const AppState& state, Screen& screen) {
  screen.WriteAt(18, 3, Blanks(75), state.colors.menu);
  screen.WriteAt(18, 28, "No Element File Loaded !!", BlinkOnMenu(state));
}

void WaitToContinueBlinking(const AppState& state, Screen& screen) {
  WaitToContinue(state, screen, state.colors.menu, BlinkOnMenu(state), BlinkOnMenu(state));
}

void WaitToContinueSteady(const AppState& state, Screen& screen) {
  ColorPair border_on_menu{state.colors.border.fg, state.colors.menu.bg};
  WaitToContinue(state, screen, border_on_menu, border_on_menu, state.colors.menu);
}

}  // namespace quarvo
