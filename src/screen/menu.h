#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screen/key_names.h"
#include "screen/key_table.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"

namespace quarvo {

class Screen;

// The menu cursor: the arrow's row and column, the last step, and the rows it moves
// between. The main menu and the selection criteria menu share one: the main menu holds it
// and passes it on.
struct MenuCursor {
  int row = layout::kMenuRows.first;
  int col = layout::kMenuMarkerCol;
  int step = 1;
  int top = layout::kMenuRows.first;
  int bottom = layout::kMenuRows.last;
};

// How the item lines are written: from column `col`, blanks up to the item's column, the
// item's text, and blanks up to `width` characters from `col` (0: none after the text).
struct MenuLines {
  int col = 1;
  int width = 0;
};

// A menu's item line, the label of its key's binding: the text at the column where its key
// stands, on the row that Enter runs it from, in the colours in force.
constexpr LabelledText MenuItem(int row, int col, std::string_view text) {
  return {row, col, text, ColorRole::kInForce};
}

// A menu of item rows between the cursor's top and bottom rows, an arrow "-->" at the cursor,
// and a key table whose bindings with labels are the items. The arrow moves with Up and Down
// (wrapping between the top and bottom rows), Home and End; Enter runs the item on the
// arrow's row; every other key is looked up in the table.
class Menu {
 public:
  // The keys that every menu reads the same way: the arrow's moves, and Enter.
  enum class ArrowKey { kNone, kUp, kDown, kTop, kBottom, kRunItem };

  Menu(Screen& screen, const ColorScheme& colors, MenuCursor& cursor);

  // The item lines of `table`'s labelled bindings, in the current colours.
  template <typename Command>
  void DrawItems(std::span<const KeyBinding<Command>> table, const MenuLines& lines) const;
  // "-->" at the cursor in the menu foreground on the main background; then MainColors.
  void DrawMarker();
  // The arrow one row up (-1) or down (+1), wrapping; then MainColors.
  void Step(int step);
  // The arrow to `row`: three blanks over the old place, "-->" at the new; then MainColors.
  void Place(int row);

  // Acts on one key as kMenuReading reads it: Up, Down, Home and End move the arrow and stand
  // for `none`; Enter stands for the command of the item on the arrow's row; any other key for
  // its command in the table.
  template <typename Command>
  Command Press(std::span<const KeyBinding<Command>> table, Command none, std::string_view key);

  // Runs the menu: `before_wait` before each wait for a key, the clock ticking in MenuColors;
  // each key read as kMenuReading reads it, MainColors set, pressed; `act` gets what the key
  // stands for (also `none`) until it says to leave.
  template <typename Command, typename BeforeWait, typename Act>
  void Run(std::span<const KeyBinding<Command>> table, Command none, BeforeWait before_wait, Act act);

 private:
  static ArrowKey ArrowKeyOf(std::string_view key);
  // Moves the arrow as `key` says.
  void Move(ArrowKey key);
  void DrawItem(const LabelledText& item, const MenuLines& lines) const;
  void SetMain();
  void SetMenu();

  Screen& screen_;
  const ColorScheme& colors_;
  MenuCursor& cursor_;
};

template <typename Command>
void Menu::DrawItems(std::span<const KeyBinding<Command>> table, const MenuLines& lines) const {
  for (const KeyBinding<Command>& binding : table) {
    if (!binding.label.text.empty()) DrawItem(binding.label, lines);
  }
}

template <typename Command>
Command Menu::Press(std::span<const KeyBinding<Command>> table, Command none, std::string_view key) {
  const ArrowKey arrow = ArrowKeyOf(key);
  switch (arrow) {
    case ArrowKey::kNone: return CommandFor(table, key, none);
    case ArrowKey::kRunItem:
      for (const KeyBinding<Command>& binding : table) {
        if (!binding.label.text.empty() && binding.label.row == cursor_.row) return binding.command;
      }
      return none;
    default: Move(arrow); return none;
  }
}

template <typename Command, typename BeforeWait, typename Act>
void Menu::Run(std::span<const KeyBinding<Command>> table, Command none, BeforeWait before_wait, Act act) {
  const auto prepare = [&] {
    before_wait();
    SetMenu();  // the clock ticks in MenuColors
  };
  prepare();
  RunKeyLoop<Command>(screen_, KeyWait::kWithClock, table, none, kMenuReading,
                      [&](Command command, const std::string& key) {
                        SetMain();
                        if (command == none) command = Press(table, none, key);
                        if (act(command) == LoopNext::kLeave) return LoopNext::kLeave;
                        prepare();
                        return LoopNext::kStay;
                      });
}

}  // namespace quarvo
