/*
 * Decides when a long run redraws, from a last time and count shared by all callers; true already
 * records the drawing, so the caller must then draw.
 */
#include "screen/progress_mark.h"

#include <chrono>

namespace quarvo {

namespace {

long long SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

PaceClock g_clock = SteadyMilliseconds;
long long g_last_drawn_at = 0;  // the clock's time at the last drawing
int g_last_drawn = 0;           // the count last drawn

bool Draw(int count, long long now) {
  g_last_drawn_at = now;
  g_last_drawn = count;
  return true;
}

}  // namespace

bool DrawnAtLook(int count) {
  const long long now = g_clock();
  // Last drawn at 1000, set 65 is refused at 1039 and drawn at 1040.
  if (count != 1 && now - g_last_drawn_at < kDrawIntervalMs) return false;
  return Draw(count, now);
}

// Draw comes last in the chain, so a refused count records nothing.
bool DrawnAfterRun(int count) { return count > 0 && count != g_last_drawn && Draw(count, g_clock()); }

void SetPaceClock(PaceClock clock) { g_clock = clock != nullptr ? clock : SteadyMilliseconds; }

}  // namespace quarvo
