/*
 * Checks how colour roles resolve to foreground and background pairs, how a table of texts is
 * drawn through those roles, and how a key loop turns keys into commands. The numbers in the
 * shared scheme all differ, so a role that takes the wrong half of a pair can't match by chance.
 * The drawing tests first set 7 on 0 and compare it again at the end, which shows that the drawing
 * puts back the colours it found.
 */
#include "screen/labelled_text.h"

#include <gtest/gtest.h>

#include "screen/key_table.h"
#include "screen/keys.h"
#include "screen/menu.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;

// A main foreground below 8, so that it can stand as the background of the reversed pair.
const ColorScheme kColors{{5, 1}, {11, 3}, {12, 4}, 21};

TEST(ColorsOf, EachRoleIsItsPairOfTheScheme) {
  // The blink entry of the scheme is a foreground alone, so a blink role takes its background from
  // where it stands: 21 on 1 over main, 21 on 3 over menu.
  const std::pair<ColorRole, ColorPair> cases[] = {
      {ColorRole::kMain, {5, 1}},          {ColorRole::kMenu, {11, 3}},         {ColorRole::kBorder, {12, 4}},
      {ColorRole::kBorderOnMenu, {12, 3}}, {ColorRole::kBorderOnMain, {12, 1}}, {ColorRole::kBlinkOnMain, {21, 1}},
      {ColorRole::kBlinkOnMenu, {21, 3}},  {ColorRole::kMenuOnMain, {11, 1}},   {ColorRole::kReversedMain, {1, 5}},
  };
  for (const auto& [role, pair] : cases) EXPECT_EQ(ColorsOf(kColors, role), pair) << static_cast<int>(role);
}

TEST(DrawTexts, WritesEachTextAtItsPlaceInItsColoursAndKeepsTheColoursInForce) {
  Harness h;
  h.screen.SetColors(7, 0);
  // The second text names no role and is expected in the main foreground 5.
  static constexpr LabelledText kTexts[] = {
      {4, 3, "Element File:", ColorRole::kMenu},
      {6, 35, "Mean Motion"},
      {4, 16, " IN.TLE ", ColorRole::kReversedMain},
  };
  DrawTexts(h.screen, kColors, kTexts);
  EXPECT_EQ(h.Text(4, 3, 13), "Element File:");
  EXPECT_EQ(h.CellAt(4, 3).fg, 11);
  EXPECT_EQ(h.CellAt(4, 3).bg, 3);
  EXPECT_EQ(h.Text(6, 35, 11), "Mean Motion");
  EXPECT_EQ(h.CellAt(6, 45).fg, 5);
  EXPECT_EQ(h.Text(4, 16, 8), " IN.TLE ");
  EXPECT_EQ(h.CellAt(4, 17).fg, 1);
  EXPECT_EQ(h.CellAt(4, 17).bg, 5);
  EXPECT_EQ(h.screen.Colors(), (ColorPair{7, 0}));
}

TEST(DrawTexts, WritesTextsInTheColoursInForceInThoseColours) {
  Harness h;
  h.screen.SetColors(7, 0);
  static constexpr LabelledText kTexts[] = {{12, 26, "ERROR", ColorRole::kInForce}, {14, 26, "Menu", ColorRole::kMenu}};
  DrawTexts(h.screen, kColors, kTexts);
  EXPECT_EQ(h.CellAt(12, 26).fg, 7);
  EXPECT_EQ(h.CellAt(12, 26).bg, 0);
  EXPECT_EQ(h.CellAt(14, 26).fg, 11);
  EXPECT_EQ(h.screen.Colors(), (ColorPair{7, 0}));
}

enum class Command { kNone, kUp, kSave, kQuit };

TEST(RunKeyLoop, LooksEachKeyUpAsReadAndStopsWhenTheActionLeaves) {
  static constexpr KeyBinding<Command> kKeys[] = {
      {"Up", Command::kUp}, {"S", Command::kSave}, {"Q", Command::kQuit}, {"\x1b", Command::kQuit}};
  Harness h;
  // The x has no binding but still reaches the action, as kNone with its upper-cased key. The q
  // leaves, so the last S stays unread.
  h.Keys({"s", keys::kUp, "x", "q", "S"});
  std::vector<std::pair<Command, std::string>> acted;
  RunKeyLoop<Command>(h.screen, KeyWait::kWithClock, kKeys, Command::kNone, kMenuReading,
                      [&](Command command, const std::string& key) {
                        acted.emplace_back(command, key);
                        return command == Command::kQuit ? LoopNext::kLeave : LoopNext::kStay;
                      });
  const std::vector<std::pair<Command, std::string>> expected = {
      {Command::kSave, "S"}, {Command::kUp, "Up"}, {Command::kNone, "X"}, {Command::kQuit, "Q"}};
  EXPECT_EQ(acted, expected);
  EXPECT_EQ(h.terminal.remaining(), 1u);
  // substr counts from 0, so 34 is screen column 35.
  EXPECT_EQ(h.Seen(0).Row(2).substr(34, 8), "12:00:00");  // the clock while waiting
}

}  // namespace
}  // namespace quarvo
