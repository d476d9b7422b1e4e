/*
 * Drives a small menu through single key presses and through its full run, and checks the arrow,
 * the commands run and the lines drawn. One table binds keys to commands and holds the item lines,
 * so Enter finds its command by the arrow's row while other keys are looked up by name. The menu
 * works on the fixture's own cursor, which is why the tests can read the row from there after a
 * press.
 */
#include "screen/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/key_names.h"
#include "screen/keys.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;

// A three-row menu from row 6 whose commands are recorded by their keys; "0" and Esc leave.
enum class Cmd { kNone, kA, kB, kX, kLeave, kEsc };
// X and Esc have no item line, so the arrow can't reach them and only their keys run them.
constexpr KeyBinding<Cmd> kKeys[] = {
    {"A", Cmd::kA, MenuItem(6, 22, "A. First")},
    {"B", Cmd::kB, MenuItem(7, 22, "B. Second")},
    {"0", Cmd::kLeave, MenuItem(8, 22, "0. Leave")},
    {"X", Cmd::kX},
    {key_names::kEsc, Cmd::kEsc},
};

// The menu is built from the screen, colours and cursor, so it has to be declared after them:
// members are initialised in the order of declaration.
struct MenuFixture {
  Harness h;
  ColorScheme colors{{14, 1}, {11, 3}, {12, 4}, 30};
  MenuCursor cursor{6, 17, 1, 6, 8};
  std::vector<std::string> ran;
  Menu menu{h.screen, colors, cursor};

  // Presses `key` as the menu's run does; the command's key is recorded, and whether it leaves.
  LoopNext Press(std::string_view key) { return Note(menu.Press<Cmd>(kKeys, Cmd::kNone, key)); }
  LoopNext Note(Cmd command) {
    // Indexed by the command's number, so the order must follow Cmd, where X comes before 0, and
    // not the order of kKeys.
    static const char* const kKeyOf[] = {"", "A", "B", "X", "0", "\x1b"};
    if (command != Cmd::kNone) ran.push_back(kKeyOf[static_cast<int>(command)]);
    return command == Cmd::kLeave || command == Cmd::kEsc ? LoopNext::kLeave : LoopNext::kStay;
  }
};

TEST(Menu, TheArrowWrapsAndJumpsAndLeavesNoTrace) {
  MenuFixture f;
  f.menu.DrawMarker();
  EXPECT_EQ(f.h.Text(6, 17, 3), "-->");
  EXPECT_EQ(f.h.CellAt(6, 17).fg, 11);  // menu foreground
  EXPECT_EQ(f.h.CellAt(6, 17).bg, 1);   // on the main background
  EXPECT_EQ(f.h.screen.Colors(), f.colors.main);

  // From row 6, Up wraps to 8 and Down wraps back to 6. The last move is an Up, which leaves the
  // step at -1.
  const std::vector<std::pair<std::string, int>> moves{{"Up", 8},   {"Down", 6}, {"Down", 7}, {"End", 8},
                                                       {"Down", 6}, {"Home", 6}, {"End", 8},  {"Up", 7}};
  for (const auto& [key, row] : moves) {
    EXPECT_EQ(f.Press(key), LoopNext::kStay);
    EXPECT_EQ(f.cursor.row, row) << key;
    for (int r = 6; r <= 8; ++r) EXPECT_EQ(f.h.Text(r, 17, 3), r == row ? "-->" : "   ") << key << " row " << r;
  }
  EXPECT_EQ(f.cursor.step, -1);
  EXPECT_TRUE(f.ran.empty());
}

TEST(Menu, EnterRunsTheItemUnderTheArrowAndOtherKeysComeFromTheTable) {
  MenuFixture f;
  f.Press(keys::kEnter);
  f.Press("Down");
  f.Press(keys::kEnter);
  f.Press("X");  // in the table, not a row
  f.Press("Z");  // in neither: ignored
  EXPECT_EQ(f.ran, (std::vector<std::string>{"A", "B", "X"}));
  f.Press("End");
  EXPECT_EQ(f.Press(keys::kEnter), LoopNext::kLeave);
}

TEST(Menu, RunReadsKeysWithTheClockUntilAnActionLeaves) {
  MenuFixture f;
  int waits = 0;
  int keys_acted = 0;
  // The arrow key reaches the action as kNone, so four keys count although three commands run. Esc
  // leaves, and the last a stays unread.
  f.h.Keys({"a", keys::kDown, "b", keys::kEsc, "a"});
  f.menu.Run<Cmd>(
      kKeys, Cmd::kNone, [&] { ++waits; },
      [&](Cmd command) {
        ++keys_acted;
        return f.Note(command) == LoopNext::kLeave ? LoopNext::kLeave : LoopNext::kStay;
      });
  EXPECT_EQ(f.ran, (std::vector<std::string>{"A", "B", keys::kEsc}));
  EXPECT_EQ(keys_acted, 4);  // the arrow's move too
  EXPECT_EQ(f.cursor.row, 7);
  EXPECT_EQ(waits, 4);
  EXPECT_EQ(f.h.terminal.remaining(), 1u);
  EXPECT_EQ(f.h.Text(2, 35, 8), "12:00:00");
  EXPECT_EQ(f.h.CellAt(2, 35).fg, 11);  // the clock ticks in the menu colours
  EXPECT_EQ(f.h.screen.Colors(), f.colors.main);
}

TEST(Menu, DrawsItsItemLinesAtTheirRows) {
  MenuFixture f;
  f.h.screen.WriteAt(7, 1, std::string(80, '#'));
  // Column 3 and width 30 cover columns 3 to 32, so the # in column 33 survives.
  f.menu.DrawItems<Cmd>(kKeys, {.col = 3, .width = 30});
  EXPECT_EQ(f.h.Text(6, 1, 34), "  " + std::string(19, ' ') + "A. First" + std::string(5, ' '));
  EXPECT_EQ(f.h.Text(7, 22, 12), "B. Second  #");  // the width ends the line
  EXPECT_EQ(f.h.Text(8, 22, 8), "0. Leave");
}

}  // namespace
}  // namespace quarvo
