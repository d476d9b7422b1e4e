#include "screen/menu.h"

#include "screen/screen.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr std::string_view kMarker = "-->";
constexpr std::string_view kNoMarker = "   ";

// The arrow's moves, the same in every menu.
enum class ArrowMove { kNone, kUp, kDown, kTop, kBottom };
constexpr KeyBinding<ArrowMove> kArrowKeys[] = {
    {key_names::kUp, ArrowMove::kUp},
    {key_names::kDown, ArrowMove::kDown},
    {key_names::kHome, ArrowMove::kTop},
    {key_names::kEnd, ArrowMove::kBottom},
};

}  // namespace

Menu::Menu(Screen& screen, const ColorScheme& colors, MenuCursor& cursor)
    : screen_(screen), colors_(colors), cursor_(cursor) {}

void Menu::DrawItem(const LabelledText& item, const MenuLines& lines) const {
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
    row = cursor_.row == cursor_.top ? cursor_.bottom : cursor_.row - 1;
  } else {
    row = cursor_.row == cursor_.bottom ? cursor_.top : cursor_.row + 1;
  }
  Place(row);
}

void Menu::Place(int row) {
  screen_.WriteAt(cursor_.row, cursor_.col, kNoMarker, MenuOnMain(colors_));
  cursor_.row = row;
  screen_.WriteAt(cursor_.row, cursor_.col, kMarker);
  SetMain();
}

bool Menu::MoveArrow(std::string_view key) {
  switch (CommandFor<ArrowMove>(kArrowKeys, key, ArrowMove::kNone)) {
    case ArrowMove::kNone: return false;
    case ArrowMove::kUp: Step(-1); break;
    case ArrowMove::kDown: Step(1); break;
    case ArrowMove::kTop: Place(cursor_.top); break;
    case ArrowMove::kBottom: Place(cursor_.bottom); break;
  }
  return true;
}

void Menu::SetMain() { screen_.SetColors(colors_.main); }
void Menu::SetMenu() { screen_.SetColors(colors_.menu); }

}  // namespace quarvo
