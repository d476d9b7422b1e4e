/*
 * Checks the pause that shows a message and waits for a key, once with an area cleared, the clock
 * running and new colours set afterwards, and once with a key alone. In the second case no colours
 * are asked for afterwards, so those of the message stay in force.
 */
#include "screen/pause.h"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;

constexpr ColorPair kMenu{11, 3};
constexpr ColorPair kBlink{30, 3};
constexpr ColorPair kMain{14, 1};

TEST(PauseForKey, ClearsWritesWaitsWithTheClockAndSetsTheColoursAfter) {
  Harness h;
  h.screen.WriteAt(24, 1, std::string(80, '#'));
  h.Keys({"", "x"});  // one poll without a key: the clock is written twice
  const std::string key = PauseForKey(
      h.screen,
      {.colors = kBlink, .clock_colors = kMenu, .clear = layout::kMessageArea, .clear_colors = kMenu, .after = kMain});
  EXPECT_EQ(key, "x");
  // The cleared area is columns 2 to 79: 28 blanks, 20 characters of text from column 30 and 30
  // blanks, between the two # that remain.
  EXPECT_EQ(h.Row(24), "#" + std::string(28, ' ') + "Any Key to Continue " + std::string(30, ' ') + "#");
  EXPECT_EQ(h.CellAt(24, 2).fg, kMenu.fg);
  EXPECT_EQ(h.CellAt(24, 30).fg, kBlink.fg);
  EXPECT_EQ(h.Text(2, 35, 8), "12:00:00");
  EXPECT_EQ(h.CellAt(2, 35).fg, kMenu.fg);
  EXPECT_EQ(h.screen.Colors(), kMain);
}

TEST(PauseForKey, AKeyAloneShowsNoClockAndKeepsTheColours) {
  Harness h;
  h.Keys({"\r"});
  h.screen.SetColors(kMain);
  PauseForKey(h.screen, {.text = kHitReturnToContinue, .at = {24, 29}, .colors = kMenu, .wait = KeyWait::kKeyOnly});
  EXPECT_EQ(h.Text(24, 29, 22), "HIT RETURN to CONTINUE");
  EXPECT_EQ(h.TrimmedRow(2), "");
  EXPECT_EQ(h.screen.Colors(), kMenu);
}

}  // namespace
}  // namespace quarvo
