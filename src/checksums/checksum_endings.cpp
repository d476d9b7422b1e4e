#include "checksums/checksum_endings.h"

#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"

namespace quarvo {

void ShowNoFileLoaded(const AppState& state, Screen& screen) {
  screen.WriteAt(18, 3, Blanks(75), state.colors.menu);
  screen.WriteAt(18, 28, "No Element File Loaded !!", ColorPair{state.colors.blink, state.colors.menu.bg});
}

void WaitToContinue(const AppState& state, Screen& screen, ColorPair blank_colors, ColorPair prompt_colors) {
  screen.WriteAt(24, 2, Blanks(78), blank_colors);
  screen.WriteAt(24, 30, "Any Key to Continue ", prompt_colors);
  // The clock ticks in the menu colours, as in the main menu, not in the prompt's blink.
  screen.SetColors(state.colors.menu);
  screen.WaitKeyWithClock();
  screen.WriteAt(18, 2, Blanks(78));
  screen.SetColors(state.colors.main);
}

void WaitToContinueBlinking(const AppState& state, Screen& screen) {
  WaitToContinue(state, screen, state.colors.menu, ColorPair{state.colors.blink, state.colors.menu.bg});
}

}  // namespace quarvo
