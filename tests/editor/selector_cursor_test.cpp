#include "editor/selector_cursor.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvo {
namespace {

// A start, the moves, and where the cursor ends: its set, row, entry column and first set of
// the page shown.
struct Walk {
  int count;
  int start;
  std::function<void(SelectorCursor&)> moves;
  int cursor, row, column, first;
};

TEST(SelectorCursor, MovesPagesAndRefusals) {
  const Walk walks[] = {
      // One page: PgDn, PgUp and Home stay on it with the cursor on set 1; End on the last set.
      {20, 5, [](SelectorCursor& c) { c.PageDown(); }, 1, 6, 7, 1},
      {20, 5, [](SelectorCursor& c) { c.PageUp(); }, 1, 6, 7, 1},
      {20, 5, [](SelectorCursor& c) { c.Home(); }, 1, 6, 7, 1},
      {20, 5, [](SelectorCursor& c) { c.End(); }, 20, 12, 33, 1},
      // 78 sets: End at row 18 of column 60; PgDn there keeps the page, cursor on set 40.
      {78, 1, [](SelectorCursor& c) { c.End(); }, 78, 18, 60, 40},
      {78, 1,
       [](SelectorCursor& c) {
         c.End();
         c.PageDown();
       },
       40, 6, 7, 40},
      // Up on set 40 shows page 1 with the cursor on set 39.
      {78, 40, [](SelectorCursor& c) { c.Up(); }, 39, 18, 60, 1},
      {78, 39, [](SelectorCursor& c) { c.Down(); }, 40, 6, 7, 40},
      {78, 13, [](SelectorCursor& c) { c.Down(); }, 14, 6, 33, 1},
      {78, 27, [](SelectorCursor& c) { c.Up(); }, 26, 18, 33, 1},
      // Refused moves change nothing.
      {78, 78, [](SelectorCursor& c) { c.Down(); }, 78, 18, 60, 40},
      {78, 1, [](SelectorCursor& c) { c.Up(); }, 1, 6, 7, 1},
      {20, 10, [](SelectorCursor& c) { c.Right(); }, 10, 15, 7, 1},
      {20, 5, [](SelectorCursor& c) { c.Left(); }, 5, 10, 7, 1},
      {78, 30, [](SelectorCursor& c) { c.Right(); }, 30, 9, 60, 1},
      {20, 5, [](SelectorCursor& c) { c.Right(); }, 18, 10, 33, 1},
      {78, 30,
       [](SelectorCursor& c) {
         c.Left();
         c.Left();
       },
       4, 9, 7, 1},
      // PgUp from page 3 shows page 2; Append shows the new last set.
      {100, 90, [](SelectorCursor& c) { c.PageUp(); }, 40, 6, 7, 40},
      {39, 1, [](SelectorCursor& c) { c.Append(); }, 40, 6, 7, 40},
  };
  for (const auto& walk : walks) {
    SelectorCursor cursor(walk.count);
    cursor.MoveTo(walk.start);
    walk.moves(cursor);
    EXPECT_EQ(cursor.cursor(), walk.cursor) << walk.count << " from " << walk.start;
    EXPECT_EQ(cursor.row(), walk.row) << walk.count << " from " << walk.start;
    EXPECT_EQ(cursor.column(), walk.column) << walk.count << " from " << walk.start;
    EXPECT_EQ(cursor.first(), walk.first) << walk.count << " from " << walk.start;
  }
}

TEST(SelectorCursor, TheLastPageEndsOnePastTheLastSet) {
  SelectorCursor cursor(78);
  EXPECT_EQ(cursor.next_entry(), 40);
  EXPECT_FALSE(cursor.OnLastPage());
  cursor.End();
  EXPECT_EQ(cursor.next_entry(), 79);
  EXPECT_TRUE(cursor.OnLastPage());
}

}  // namespace
}  // namespace quarvo
