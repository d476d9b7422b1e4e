/*
 * Places list entries on fixed pages and writes them to the screen. ShowPage and ShowFrom both go
 * through ForEachFrom, which picks the range of entries and asks PositionAt for each place.
 * ListAcross uses no page layout and writes on from the cursor.
 */
#include "screen/paged_list.h"

#include <algorithm>

#include "screen/screen.h"
#include "text/text.h"

namespace quarvo {

int PagedList::PageCount(int count) const {
  const int size = PageSize();
  // Rounds up: 21 entries at 10 to a page give (21 + 9) / 10 = 3 pages. An empty list still counts
  // as one page.
  return size <= 0 || count <= 0 ? 1 : (count + size - 1) / size;
}

layout::Position PagedList::PositionAt(int slot) const {
  const int columns = layout_.ColumnCount();
  int row = 0;
  int column = 0;
  // With 11 rows, slot 13 falls in column 13 / 11 = 1 at row 13 % 11 = 2, both counted from 0.
  if (layout_.order == ListOrder::kDownColumns) {
    row = slot % layout_.rows;
    column = slot / layout_.rows;
  } else {
    row = slot / columns;
    column = slot % columns;
  }
  const int col = layout_.column_starts.empty() ? layout_.first_col + column * layout_.col_step
                                                : layout_.column_starts[static_cast<std::size_t>(column)];
  return {layout_.first_row + row * layout_.row_step, col};
}

void PagedList::ForEachFrom(int first, int count, const std::function<void(int, layout::Position)>& draw) const {
  // A negative start would give draw an index below 0.
  first = std::max(first, 0);
  const int end = std::min(count, first + PageSize());
  // The slot counts from `first`, not from a page boundary, so the list can scroll by one entry.
  for (int index = first; index < end; ++index) draw(index, PositionAt(index - first));
}

void PagedList::ForEachOnPage(int page, int count, const std::function<void(int, layout::Position)>& draw) const {
  ForEachFrom(FirstOnPage(page), count, draw);
}

void PagedList::ShowPage(Screen& screen, std::span<const std::string> entries, int page) const {
  ForEachOnPage(page, static_cast<int>(entries.size()), [&](int index, layout::Position at) {
    screen.WriteAt(at.row, at.col, entries[static_cast<std::size_t>(index)]);
  });
}

void PagedList::ShowFrom(Screen& screen, std::span<const std::string> entries, int first) const {
  ForEachFrom(first, static_cast<int>(entries.size()), [&](int index, layout::Position at) {
    screen.WriteAt(at.row, at.col, entries[static_cast<std::size_t>(index)]);
  });
}

void PagedList::ShowAll(Screen& screen, std::span<const std::string> entries,
                        const std::function<void()>& next_page) const {
  // PageCount gives 1 for an empty list, so the empty case is set to no pages here.
  const int pages = entries.empty() ? 0 : PageCount(static_cast<int>(entries.size()));
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && next_page) next_page();
    ShowPage(screen, entries, page);
  }
}

void ListAcross(Screen& screen, std::span<const std::string> entries, int width, int columns) {
  int column = 0;
  for (const std::string& entry : entries) {
    // Cutting to width - 1 leaves a blank between neighbours even when an entry is too long.
    screen.Write(FitWidth(entry, width - 1) + " ");
    if (++column == columns) {
      column = 0;
      // A row whose last field ends in column 80 has already moved the cursor to the next row.
      if (width * columns < Screen::kCols) screen.WriteLine();
    }
  }
  if (column != 0) screen.WriteLine();
}

}  // namespace quarvo
