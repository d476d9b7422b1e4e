/*
 * Draws boxes and single box rows on the harness screen and reads the cells back, checking both
 * glyphs and colours.
 */
#include "screen/box.h"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;

constexpr ColorPair kMenu{11, 3};
constexpr ColorPair kBorder{12, 4};
constexpr ColorPair kMain{14, 1};

TEST(DrawBox, DrawsSidesDividersAndInterior) {
  Harness h;
  h.screen.WriteAt(3, 1, std::string(20, '#'));
  // The box spans rows 2 to 5 and columns 3 to 8, so the "#" in columns 1, 2, 9 and 10 of row 3
  // must survive.
  DrawBox(h.screen, {2, 3, 5, 8}, kBorder, kMenu, {4});
  EXPECT_EQ(h.Text(2, 3, 6), "┌────┐");
  EXPECT_EQ(h.Text(3, 1, 10), "##│    │##");
  EXPECT_EQ(h.Text(4, 3, 6), "├────┤");
  EXPECT_EQ(h.Text(5, 3, 6), "└────┘");
  EXPECT_EQ(h.CellAt(3, 3).fg, kBorder.fg);
  EXPECT_EQ(h.CellAt(3, 4).fg, kMenu.fg);

  DrawBox(h.screen, {2, 3, 5, 8}, kMain, kMain, {}, false);  // sides only
  // Only the two edge cells of row 4 change; the old divider between them stays.
  EXPECT_EQ(h.Text(4, 3, 6), "│────│");
  EXPECT_EQ(h.CellAt(3, 4).fg, kMenu.fg);
}

TEST(DrawBoxRow, TheLineBetweenTheEdgesMayHaveItsOwnColours) {
  Harness h;
  DrawBoxRow(h.screen, 10, 1, 80, BoxLine::kDivider, kBorder, {kBorder.fg, kMain.bg});
  EXPECT_EQ(h.Text(10, 1, 3), "├──");
  EXPECT_EQ(h.Text(10, 78, 3), "──┤");
  EXPECT_EQ(h.CellAt(10, 1).bg, kBorder.bg);
  EXPECT_EQ(h.CellAt(10, 2).bg, kMain.bg);
  EXPECT_EQ(h.CellAt(10, 80).bg, kBorder.bg);
}

}  // namespace
}  // namespace quarvo
