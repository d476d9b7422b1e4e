/*
 * Checks where list entries land on the screen, both by index alone and by drawing them. PagedList
 * divides an index by the page size, the entries in a column times the columns: the quotient is
 * the page and the remainder the place on it. ListAcross instead writes rows from the cursor on
 * and lets the scroll area move them up.
 */
#include "screen/paged_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;

std::vector<std::string> Numbered(int count, const std::string& prefix = "E") {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i) entries.push_back(prefix + std::to_string(i));
  return entries;
}

TEST(PagedList, PlacesEntriesDownColumnsOrAlongRows) {
  const PagedList down({.first_row = 7, .rows = 8, .first_col = 4, .col_step = 40, .columns = 2});
  const PagedList across(
      {.first_row = 6, .rows = 2, .first_col = 1, .col_step = 20, .columns = 4, .order = ListOrder::kAcrossRows});
  struct Case {
    const PagedList& list;
    int index, row, col, page;
  };
  // A page of down holds 8 * 2 = 16 entries, so entry 8 tops the second column at 4 + 40 = 44. In
  // across the rows fill first: entry 9 is place 1 of the second page, at column 1 + 20 = 21.
  const std::vector<Case> cases{
      {down, 0, 7, 4, 0},  {down, 7, 14, 4, 0},   {down, 8, 7, 44, 0},  {down, 15, 14, 44, 0},
      {down, 16, 7, 4, 1}, {across, 3, 6, 61, 0}, {across, 4, 7, 1, 0}, {across, 9, 6, 21, 1},
  };
  for (const Case& c : cases) {
    const layout::Position at = c.list.PositionOf(c.index);
    EXPECT_EQ(at.row, c.row) << c.index;
    EXPECT_EQ(at.col, c.col) << c.index;
    EXPECT_EQ(c.list.PageOf(c.index), c.page) << c.index;
  }
  // An empty list still counts as one page.
  EXPECT_EQ(down.PageCount(0), 1);
  EXPECT_EQ(down.PageCount(16), 1);
  EXPECT_EQ(down.PageCount(17), 2);
}

TEST(PagedList, ColumnsCanStandAtTheirOwnPlacesAndEntriesTakeSeveralRows) {
  static constexpr int kStarts[] = {7, 33, 60};
  const PagedList uneven({.first_row = 6, .rows = 13, .column_starts = kStarts});
  // The page is 13 rows times 3 starts. Entry 38 = 2 * 13 + 12 stands in the third column at row 6
  // + 12 = 18.
  EXPECT_EQ(uneven.PageSize(), 39);
  EXPECT_EQ(uneven.PositionOf(13).col, 33);
  EXPECT_EQ(uneven.PositionOf(38).row, 18);
  EXPECT_EQ(uneven.PositionOf(38).col, 60);

  const PagedList tall({.first_row = 4, .rows = 5, .first_col = 6, .row_step = 3});
  // The rows value counts entries, here three screen rows apart: 4 + 4 * 3 = 16. Entry 19 leaves 4
  // when divided by 5, so it shares that row.
  EXPECT_EQ(tall.PositionOf(4).row, 16);
  EXPECT_EQ(tall.PositionOf(19).row, 16);  // round again past the page: the newest over the oldest
}

TEST(PagedList, AWindowMayStartAtAnyEntry) {
  const PagedList list({.first_row = 4, .rows = 3, .first_col = 6});
  Harness h;
  // Indexes count from 0, so 3 is "E4", which takes the page's first place.
  list.ShowFrom(h.screen, Numbered(5), 3);
  EXPECT_EQ(h.Text(4, 6, 2), "E4");
  EXPECT_EQ(h.Text(5, 6, 2), "E5");
  EXPECT_EQ(h.TrimmedRow(6), "");  // the list ends before the page does
  std::vector<int> drawn;
  list.ForEachFrom(1, 5, [&](int index, layout::Position at) { drawn.push_back(index * 100 + at.row); });
  // The walk stops after the page's three entries though index 4 is still in the list, and its
  // rows start from 4 whatever the first index.
  EXPECT_EQ(drawn, (std::vector<int>{104, 205, 306}));
}

TEST(PagedList, ShowAllPromptsBeforeEachFurtherPage) {
  const PagedList list({.first_row = 7, .rows = 2, .first_col = 4, .col_step = 40, .columns = 2});
  struct Case {
    int entries, prompts;
  };
  // Four entries fill a page and the prompt comes only between pages: 9 entries make 3 pages and 2
  // prompts.
  for (const Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{9, 2}}) {
    Harness h;
    std::vector<std::string> pages_seen;
    list.ShowAll(h.screen, Numbered(c.entries), [&] {
      pages_seen.push_back(h.Text(7, 4, 2) + h.Text(8, 4, 2) + h.Text(7, 44, 2) + h.Text(8, 44, 2));
      for (int row = 7; row <= 8; ++row) h.screen.WriteAt(row, 1, std::string(80, ' '));
    });
    EXPECT_EQ(static_cast<int>(pages_seen.size()), c.prompts) << c.entries;
    if (c.prompts > 0) {
      EXPECT_EQ(pages_seen[0], "E1E2E3E4");
    }
  }
  Harness h;
  list.ShowAll(h.screen, Numbered(6), [] {});
  EXPECT_EQ(h.Text(7, 4, 2), "E5");  // the second page writes over the first
  EXPECT_EQ(h.Text(8, 4, 2), "E6");
}

TEST(ListAcross, FillsRowsOfFieldsAndScrollsTheArea) {
  Harness h;
  h.screen.WriteAt(9, 1, "below");
  h.screen.SetScrollArea(6, 7);
  const std::vector<std::string> nine{"A", std::string(25, 'B'), "C", "D", "E", "F", "G", "H", "I"};
  ListAcross(h.screen, nine, 20, 4);
  // Three rows and the closing line end in a two-row area: the first two rows scrolled away.
  EXPECT_EQ(h.TrimmedRow(6), "I");
  EXPECT_EQ(h.TrimmedRow(7), "");
  EXPECT_EQ(h.screen.CursorRow(), 7);
  EXPECT_EQ(h.screen.CursorCol(), 1);
  EXPECT_EQ(h.TrimmedRow(9), "below");

  Harness cut;
  cut.screen.SetScrollArea(6, 16);
  ListAcross(cut.screen, std::vector<std::string>(nine.begin(), nine.begin() + 5), 20, 4);
  EXPECT_EQ(cut.Text(6, 21, 20), std::string(19, 'B') + " ");  // a long entry is cut
  // Four fields of 20 end at column 80, where the cursor already moves to the next row; a line end
  // on top of that would leave row 7 blank.
  EXPECT_EQ(cut.Text(7, 1, 1), "E");
  EXPECT_EQ(cut.screen.CursorRow(), 8);

  Harness narrow;  // rows that do not reach column 80 end with a line end
  narrow.screen.SetScrollArea(6, 16);
  ListAcross(narrow.screen, Numbered(3, ""), 10, 2);
  EXPECT_EQ(narrow.TrimmedRow(6), "1         2");
  EXPECT_EQ(narrow.TrimmedRow(7), "3");
}

}  // namespace
}  // namespace quarvo
