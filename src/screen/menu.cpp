#include "screen/menu.h"

#include "screen/key_names.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr std::string_view kMarker = "-->";
constexpr std::string_view kNoMarker = "   ";

}  // namespace

Menu::Menu(Screen& screen, const ColorScheme& colors, MenuCursor& cursor, std::vector<MenuItem> items,
           std::vector<MenuAction> actions)
    : screen_(screen), colors_(colors), cursor_(cursor), items_(std::move(items)), actions_(std::move(actions)) {}

void Menu::DrawItems(const MenuLines& lines) const {
  int row = cursor_.top;
  for (const MenuItem& item : items_) {
    std::string text = Blanks(lines.indent) + item.text;
    if (lines.width > 0) text = FitWidth(text, lines.width);
    screen_.WriteAt(row++, lines.col, text);
  }
}

void Menu::DrawMarker() {
  screen_.WriteAt(cursor_.row, cursor_.col, kMarker, MenuOnMain(colors_));
  screen_.SetColors(colors_.main);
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
  screen_.SetColors(colors_.main);
}

MenuNext Menu::RunKey(const std::string& key) {
  for (const MenuAction& action : actions_) {
    if (action.key == key) return action.run ? action.run() : MenuNext::kStay;
  }
  return MenuNext::kStay;
}

MenuNext Menu::Press(const std::string& key) {
  if (key == "Up" || key == "Down") {
    Step(key == "Up" ? -1 : 1);
    return MenuNext::kStay;
  }
  if (key == "Home" || key == "End") {
    Place(key == "Home" ? cursor_.top : cursor_.bottom);
    return MenuNext::kStay;
  }
  if (key == keys::kEnter) {
    const int index = cursor_.row - cursor_.top;
    if (index < 0 || index >= static_cast<int>(items_.size())) return MenuNext::kStay;
    return RunKey(items_[static_cast<std::size_t>(index)].key);
  }
  return RunKey(key);
}

void Menu::Run() {
  for (;;) {
    if (before_wait_) before_wait_();
    screen_.SetColors(colors_.menu);  // the clock ticks in MenuColors
    std::string key = ReadKeyAs(kMenuReading, screen_.WaitKeyWithClock());
    screen_.SetColors(colors_.main);
    if (on_key_) on_key_(key);
    if (Press(key) == MenuNext::kLeave) return;
  }
}

}  // namespace quarvo
