#include "screen/paged_list.h"

#include <algorithm>

#include "screen/screen.h"
#include "screen/text.h"

namespace quarvo {

int PagedList::PageCount(int count) const {
  const int size = PageSize();
  return size <= 0 || count <= 0 ? 1 : (count + size - 1) / size;
}

layout::Position PagedList::PositionOf(int index) const {
  const int on_page = index % PageSize();
  int row = 0;
  int column = 0;
  if (layout_.order == ListOrder::kDownColumns) {
    row = on_page % layout_.rows;
    column = on_page / layout_.rows;
  } else {
    row = on_page / layout_.columns;
    column = on_page % layout_.columns;
  }
  if (!layout_.column_starts.empty()) return {layout_.first_row + row, layout_.column_starts[static_cast<std::size_t>(column)]};
  return {layout_.first_row + row, layout_.first_col + column * layout_.col_step};
}

void PagedList::ForEachOnPage(int page, int count, const std::function<void(int, layout::Position)>& draw) const {
  const int first = FirstOnPage(page);
  const int end = std::min(count, first + PageSize());
  for (int index = first; index < end; ++index) draw(index, PositionOf(index));
}

void PagedList::ShowPage(Screen& screen, std::span<const std::string> entries, int page) const {
  ForEachOnPage(page, static_cast<int>(entries.size()), [&](int index, layout::Position at) {
    screen.WriteAt(at.row, at.col, entries[static_cast<std::size_t>(index)]);
  });
}

void PagedList::ShowAll(Screen& screen, std::span<const std::string> entries,
                        const std::function<void()>& next_page) const {
  const int pages = entries.empty() ? 0 : PageCount(static_cast<int>(entries.size()));
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && next_page) next_page();
    ShowPage(screen, entries, page);
  }
}

void ListAcross(Screen& screen, std::span<const std::string> entries, int width, int columns) {
  int column = 0;
  for (const std::string& entry : entries) {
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
