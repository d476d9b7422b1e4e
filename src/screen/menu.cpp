/*
 * Keeps a menu's arrow on one row and writes the item lines. Press sorts a key through ArrowKeyOf,
 * and Move turns it into Step or Place, which redraw the arrow. The position lives in the caller's
 * MenuCursor, held by reference, so it must outlive the menu.
 */
#include "screen/menu.h"

#include "screen/screen.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr std::string_view kMarker = "-->";
constexpr std::string_view kNoMarker = "   ";

constexpr KeyBinding<Menu::ArrowKey> kArrowKeys[] = {
    {key_names::kUp, Menu::ArrowKey::kUp},         {key_names::kDown, Menu::ArrowKey::kDown},
    {key_names::kHome, Menu::ArrowKey::kTop},      {key_names::kEnd, Menu::ArrowKey::kBottom},
    {key_names::kEnter, Menu::ArrowKey::kRunItem},
};

}  // namespace

Menu::Menu(Screen& screen, const ColorScheme& colors, MenuCursor& cursor)
    : screen_(screen), colors_(colors), cursor_(cursor) {}

void Menu::DrawItem(const LabelledText& item, const MenuLines& lines) const {
  // With lines.col 1 and an item at column 20, 19 blanks come first; they also wipe an arrow at
  // column 17, so DrawMarker has to come afterwards.
  std::string text = Blanks(item.col - lines.col) + std::string(item.text);
  if (lines.width > 0) text = FitWidth(text, lines.width);
  screen_.WriteAt(item.row, lines.col, text);
}

void Menu::DrawMarker() {
  screen_.WriteAt(cursor_.row, cursor_.col, kMarker, MenuOnMain(colors_));
  SetMain();
}

void Menu::Step(int step) {
  cursor_.step = step;
  int row = cursor_.row;
  if (step < 0) {
    // With rows 7 to 15, up from 7 gives 15. Only equality wraps, so the row must already lie
    // within top and bottom.
    row = cursor_.row == cursor_.top ? cursor_.bottom : cursor_.row - 1;
  } else {
    row = cursor_.row == cursor_.bottom ? cursor_.top : cursor_.row + 1;
  }
  Place(row);
}

void Menu::Place(int row) {
  // Erase before cursor_.row changes, while it still tells where the old arrow stands.
  screen_.WriteAt(cursor_.row, cursor_.col, kNoMarker, MenuOnMain(colors_));
  cursor_.row = row;
  screen_.WriteAt(cursor_.row, cursor_.col, kMarker);
  SetMain();
}

Menu::ArrowKey Menu::ArrowKeyOf(std::string_view key) { return CommandFor<ArrowKey>(kArrowKeys, key, ArrowKey::kNone); }

void Menu::Move(ArrowKey key) {
  switch (key) {
    case ArrowKey::kUp: Step(-1); break;
    case ArrowKey::kDown: Step(1); break;
    case ArrowKey::kTop: Place(cursor_.top); break;
    case ArrowKey::kBottom: Place(cursor_.bottom); break;
    // Press handles these two itself and does not pass them here.
    case ArrowKey::kNone:
    case ArrowKey::kRunItem: break;
  }
}

void Menu::SetMain() { screen_.SetColors(colors_.main); }
void Menu::SetMenu() { screen_.SetColors(colors_.menu); }

}  // namespace quarvo
