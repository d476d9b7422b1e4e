/*
 * Works out where a move leaves the cursor and the first set of its page, without drawing
 * anything; the caller redraws from the returned flag.
 */
#include "editor/selector_cursor.h"

#include <algorithm>

namespace quarvo {

int SelectorCursor::next_entry() const { return std::min(first_ + kSetsPerPage, count_ + 1); }

bool SelectorCursor::Down() {
  if (cursor_ >= count_) return false;
  if (position() == kSetsPerPage) return PageDown();
  ++cursor_;
  return false;
}

bool SelectorCursor::Up() {
  if (position() > 1) {
    --cursor_;
    return false;
  }
  if (first_ == 1) return false;
  // From set 40 this gives first set 1 and cursor 39.
  first_ = std::max(1, first_ - kSetsPerPage);
  cursor_ = first_ + kSetsPerPage - 1;
  return true;
}

void SelectorCursor::Right() {
  // With 30 sets, 17 moves to 30, but 18 stays because there is no set 31.
  if (position() <= 2 * kRowsPerColumn && cursor_ + kRowsPerColumn <= count_) cursor_ += kRowsPerColumn;
}

void SelectorCursor::Left() {
  if (position() > kRowsPerColumn) cursor_ -= kRowsPerColumn;
}

bool SelectorCursor::PageDown() {
  // On the last page the cursor just goes back to that page's first set.
  if (!OnLastPage()) first_ += kSetsPerPage;
  cursor_ = first_;
  return true;
}

bool SelectorCursor::PageUp() {
  first_ = std::max(1, first_ - kSetsPerPage);
  cursor_ = first_;
  return true;
}

bool SelectorCursor::Home() {
  first_ = 1;
  cursor_ = 1;
  return true;
}

bool SelectorCursor::End() {
  MoveTo(std::max(count_, 1));
  return true;
}

void SelectorCursor::Append() {
  ++count_;
  End();
}

void SelectorCursor::MoveTo(int n) {
  cursor_ = n;
  first_ = FirstOfPage(n);
}

}  // namespace quarvo
