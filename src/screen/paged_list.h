#pragma once

#include <functional>
#include <span>
#include <string>

#include "screen/layout.h"

namespace quarvo {

class Screen;

// The order in which a page fills: down each column first, or along each row first.
enum class ListOrder { kDownColumns, kAcrossRows };

// Where the entries of one page stand: `columns` columns of `rows` entries from `first_row`,
// each entry `row_step` rows below the one before (an entry may take several rows); column k
// starts at `first_col + k * col_step`, or at `column_starts[k]` when those are given (then
// their number is the number of columns).
struct ListLayout {
  int first_row = layout::kWorkRows.first;
  int rows = 1;
  int first_col = 1;
  int col_step = 0;
  int columns = 1;
  ListOrder order = ListOrder::kDownColumns;
  int row_step = 1;
  std::span<const int> column_starts = {};

  constexpr int ColumnCount() const { return column_starts.empty() ? columns : static_cast<int>(column_starts.size()); }
  constexpr int PageSize() const { return rows * ColumnCount(); }
};

// Entries in pages of a fixed layout. Indexes count from 0.
class PagedList {
 public:
  explicit PagedList(ListLayout layout) : layout_(layout) {}

  const ListLayout& layout() const { return layout_; }
  int PageSize() const { return layout_.PageSize(); }
  // The number of pages `count` entries take (at least one).
  int PageCount(int count) const;
  // The page entry `index` is on, and its first entry's index.
  int PageOf(int index) const { return index / PageSize(); }
  int FirstOnPage(int page) const { return page * PageSize(); }
  // Where entry `index` stands on its page. Past the page it comes round again, so a list
  // that keeps growing writes its newest entries over the oldest.
  layout::Position PositionOf(int index) const { return PositionAt(index % PageSize()); }
  // Where the entry in place `slot` (0 to PageSize() - 1) of a page stands.
  layout::Position PositionAt(int slot) const;

  // Calls `draw` for each entry of `page` (of `count`) with its index and position.
  void ForEachOnPage(int page, int count, const std::function<void(int, layout::Position)>& draw) const;
  // Calls `draw` for the entries from `first` on (of `count`) that fill one page, the entry
  // `first` in the page's first place: for screens that scroll by single entries.
  void ForEachFrom(int first, int count, const std::function<void(int, layout::Position)>& draw) const;
  // Writes the entries of `page` at their positions, in the current colours.
  void ShowPage(Screen& screen, std::span<const std::string> entries, int page) const;
  // Writes one page of entries from `first` on, in the current colours.
  void ShowFrom(Screen& screen, std::span<const std::string> entries, int first) const;
  // Writes all entries page by page; before each page after the first `next_page` runs (the
  // page prompt: it shows its text, waits for a key and clears the page's rows).
  void ShowAll(Screen& screen, std::span<const std::string> entries, const std::function<void()>& next_page) const;

 private:
  ListLayout layout_;
};

// A flowing listing from the cursor across the current scroll area: each entry cut to
// `width - 1` characters and filled with blanks to `width`, `columns` to a row, each row
// ending with a line end, the area scrolling as it fills; a row left part-filled also ends
// with a line end. The file listings use it.
void ListAcross(Screen& screen, std::span<const std::string> entries, int width, int columns);

}  // namespace quarvo
