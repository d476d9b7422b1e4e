#include "screen/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/keys.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;

// A three-row menu from row 6 whose actions record their key; "Q" leaves.
struct MenuFixture {
  Harness h;
  ColorScheme colors{{14, 1}, {11, 3}, {12, 4}, 30};
  MenuCursor cursor{6, 17, 1, 6, 8};
  std::vector<std::string> ran;
  Menu menu{h.screen, colors, cursor, {{"A", "A. First"}, {"B", "B. Second"}, {"0", "0. Leave"}}, Actions()};

  std::vector<MenuAction> Actions() {
    auto note = [this](std::string key, MenuNext next) {
      return MenuAction{key, [this, key, next] {
                          ran.push_back(key);
                          return next;
                        }};
    };
    return {note("A", MenuNext::kStay), note("B", MenuNext::kStay), note("X", MenuNext::kStay),
            note("0", MenuNext::kLeave), note(keys::kEsc, MenuNext::kLeave)};
  }
};

TEST(Menu, TheArrowWrapsAndJumpsAndLeavesNoTrace) {
  MenuFixture f;
  f.menu.DrawMarker();
  EXPECT_EQ(f.h.Text(6, 17, 3), "-->");
  EXPECT_EQ(f.h.CellAt(6, 17).fg, 11);  // menu foreground
  EXPECT_EQ(f.h.CellAt(6, 17).bg, 1);   // on the main background
  EXPECT_EQ(f.h.screen.Colors(), f.colors.main);

  const std::vector<std::pair<std::string, int>> moves{{"Up", 8},   {"Down", 6}, {"Down", 7}, {"End", 8},
                                                       {"Down", 6}, {"Home", 6}, {"End", 8},  {"Up", 7}};
  for (const auto& [key, row] : moves) {
    EXPECT_EQ(f.menu.Press(key), MenuNext::kStay);
    EXPECT_EQ(f.cursor.row, row) << key;
    for (int r = 6; r <= 8; ++r) EXPECT_EQ(f.h.Text(r, 17, 3), r == row ? "-->" : "   ") << key << " row " << r;
  }
  EXPECT_EQ(f.cursor.step, -1);
  EXPECT_TRUE(f.ran.empty());
}

TEST(Menu, EnterRunsTheItemUnderTheArrowAndOtherKeysComeFromTheTable) {
  MenuFixture f;
  f.menu.Press(keys::kEnter);
  f.menu.Press("Down");
  f.menu.Press(keys::kEnter);
  f.menu.Press("X");  // in the table, not a row
  f.menu.Press("Z");  // in neither: ignored
  EXPECT_EQ(f.ran, (std::vector<std::string>{"A", "B", "X"}));
  f.menu.Press("End");
  EXPECT_EQ(f.menu.Press(keys::kEnter), MenuNext::kLeave);
}

TEST(Menu, RunReadsKeysWithTheClockUntilAnActionLeaves) {
  MenuFixture f;
  int waits = 0;
  std::vector<std::string> seen;
  f.menu.set_before_wait([&] { ++waits; });
  f.menu.set_on_key([&](const std::string& key) { seen.push_back(key); });
  f.h.Keys({"a", keys::kDown, "b", keys::kEsc, "a"});
  f.menu.Run();
  EXPECT_EQ(f.ran, (std::vector<std::string>{"A", "B", keys::kEsc}));
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "Down", "B", keys::kEsc}));
  EXPECT_EQ(waits, 4);
  EXPECT_EQ(f.h.terminal.remaining(), 1u);
  EXPECT_EQ(f.h.Text(2, 35, 8), "12:00:00");
  EXPECT_EQ(f.h.CellAt(2, 35).fg, 11);  // the clock ticks in the menu colours
  EXPECT_EQ(f.h.screen.Colors(), f.colors.main);
}

TEST(Menu, DrawsItsItemLinesFromTheTopRow) {
  MenuFixture f;
  f.h.screen.WriteAt(7, 1, std::string(80, '#'));
  f.menu.DrawItems({.col = 3, .indent = 19, .width = 30});
  EXPECT_EQ(f.h.Text(6, 1, 34), "  " + std::string(19, ' ') + "A. First" + std::string(5, ' '));
  EXPECT_EQ(f.h.Text(7, 22, 12), "B. Second  #");  // the width ends the line
  EXPECT_EQ(f.h.Text(8, 22, 8), "0. Leave");
}

}  // namespace
}  // namespace quarvo
