/*
 * Carries out one pause as screen calls in order: clearing comes first so that it cannot wipe the
 * prompt.
 */
#include "screen/pause.h"

#include "screen/box.h"
#include "screen/screen.h"

namespace quarvo {

std::string PauseForKey(Screen& screen, const Pause& pause) {
  if (pause.clear) {
    screen.SetColors(pause.clear_colors.value_or(pause.colors));
    ClearArea(screen, *pause.clear);
  }
  if (!pause.text.empty()) screen.WriteAt(pause.at.row, pause.at.col, pause.text, pause.colors);
  // The clock ticks in the screen's current colours, so they are set before the wait.
  if (pause.wait == KeyWait::kWithClock) screen.SetColors(pause.clock_colors.value_or(pause.colors));
  std::string key = WaitForKey(screen, pause.wait);
  if (pause.after) screen.SetColors(*pause.after);
  return key;
}

}  // namespace quarvo
