#pragma once

#include "screen/paged_list.h"

// Where the selector's cursor stands: the set under it and the page shown. A page holds 39
// sets in three columns of 13 rows (rows 6 to 18; entry columns 7, 33 and 60); the cursor is
// always on the page shown, so its screen place follows from its set and the page's first
// set. Every move reports whether another page must be drawn.
namespace quarvo {

inline constexpr int kSetsPerPage = 39;
inline constexpr int kRowsPerColumn = 13;
inline constexpr int kFirstListRow = 6;
inline constexpr int kEntryColumns[3] = {7, 33, 60};
// A set's mark "-->" stands this many columns before its entry.
inline constexpr int kMarkOffset = 4;

// The selector's page: the sets down three columns of 13 rows.
inline const PagedList& SelectorList() {
  static const PagedList list(ListLayout{.first_row = kFirstListRow,
                                         .rows = kRowsPerColumn,
                                         .first_col = kEntryColumns[0],
                                         .col_step = 0,
                                         .columns = 3,
                                         .order = ListOrder::kDownColumns,
                                         .row_step = 1,
                                         .column_starts = kEntryColumns});
  return list;
}

// The first set of the page that holds set n.
inline int FirstOfPage(int n) { return kSetsPerPage * ((n - 1) / kSetsPerPage) + 1; }

class SelectorCursor {
 public:
  // A table of `count` sets, the cursor on set 1 of page 1.
  explicit SelectorCursor(int count = 0) : count_(count) {}

  int count() const { return count_; }
  int cursor() const { return cursor_; }
  int first() const { return first_; }
  // One past the last set drawn on the page (count + 1 on the last page).
  int next_entry() const;
  bool OnLastPage() const { return next_entry() == count_ + 1; }

  // The screen place of the cursor's entry.
  int row() const { return SelectorList().PositionOf(cursor_ - 1).row; }
  int column() const { return SelectorList().PositionOf(cursor_ - 1).col; }
  // Place 1 to 39 of the cursor's set on its page.
  int position() const { return cursor_ - first_ + 1; }

  // The moves; each returns true when a different page (or the same page again) must be
  // drawn, false when only the cursor moved or nothing changed.
  bool Down();   // from the last place of a page: the next page
  bool Up();     // from the first place of a page: the previous page, cursor on its last set
  void Right();  // 13 sets on, when there are so many
  void Left();   // 13 sets back, from the second and third columns
  bool PageDown();
  bool PageUp();
  bool Home();
  bool End();
  // A set added at the end: count + 1, shown as End shows the last set.
  void Append();
  // To set n, on its page.
  void MoveTo(int n);

 private:
  int count_ = 0;
  int cursor_ = 1;
  int first_ = 1;
};

}  // namespace quarvo
