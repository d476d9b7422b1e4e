// A long run's counters are drawn at a fixed rate: the time is looked at every 64 sets only,
// and a drawing is due once the interval has passed; the first and the last set are drawn.
#include <gtest/gtest.h>

#include <vector>

#include "screen/progress_mark.h"

namespace quarvo {
namespace {

long long g_now = 0;
int g_looks = 0;
long long TestClock() {
  ++g_looks;
  return g_now;
}

TEST(DrawPace, DrawsTheFirstSetThenEveryIntervalAndTheLast) {
  SetPaceClock(TestClock);
  g_now = 1000;
  g_looks = 0;
  std::vector<int> drawn;
  // 300 sets, the clock 15 ms on at every 64th: due again at the third look.
  for (int count = 1; count <= 300; ++count) {
    if (count % kDrawEvery == 1) g_now += 15;
    if (DrawnDuringRun(count)) drawn.push_back(count);
  }
  if (DrawnAfterRun(300)) drawn.push_back(300);
  EXPECT_EQ(drawn, (std::vector<int>{1, 193, 300}));
  EXPECT_EQ(g_looks, 6);  // sets 1, 65, 129, 193 and 257, and the end

  // A last set drawn during the run is not drawn again; a pass without sets draws nothing.
  g_now += kDrawIntervalMs;
  EXPECT_TRUE(DrawnDuringRun(1));
  g_now += kDrawIntervalMs;
  EXPECT_TRUE(DrawnDuringRun(65));
  EXPECT_FALSE(DrawnAfterRun(65));
  EXPECT_FALSE(DrawnAfterRun(0));
  SetPaceClock(nullptr);
}

}  // namespace
}  // namespace quarvo
