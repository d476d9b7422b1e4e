#include <gtest/gtest.h>

#include "screen/paged_list.h"

namespace quarvo {
namespace {

TEST(PagedList, ColumnsAtGivenStarts) {
  static constexpr int kStarts[] = {7, 33, 60};
  const PagedList list(ListLayout{6, 13, 7, 0, 3, ListOrder::kDownColumns, kStarts});
  EXPECT_EQ(list.PageSize(), 39);
  const std::pair<int, layout::Position> cases[] = {
      {0, {6, 7}}, {12, {18, 7}}, {13, {6, 33}}, {26, {6, 60}}, {38, {18, 60}}, {39, {6, 7}}, {53, {7, 33}},
  };
  for (const auto& [index, at] : cases) {
    EXPECT_EQ(list.PositionOf(index).row, at.row) << index;
    EXPECT_EQ(list.PositionOf(index).col, at.col) << index;
  }
  // Evenly spaced columns are unchanged.
  const PagedList even(ListLayout{6, 10, 1, 20, 4});
  EXPECT_EQ(even.PositionOf(25).col, 41);
  EXPECT_EQ(even.PositionOf(25).row, 11);
}

}  // namespace
}  // namespace quarvo
