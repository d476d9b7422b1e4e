#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/layout.h"

namespace quarvo {

class Screen;

// What a menu does after an action: wait for the next key, or return from Run.
enum class MenuNext { kStay, kLeave };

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

// A key and what it does. `key` is compared with the key as the menu reads it (kMenuReading:
// upper-cased, "Up", "Down", "Home", "End", any other extended key as its scan code's
// character, so Right is "M" and Del is "S").
struct MenuAction {
  std::string key;
  std::function<MenuNext()> run;
};

// One menu row: the key Enter on that row stands for, and the row's text.
struct MenuItem {
  std::string key;
  std::string text;
};

// How the item lines are written: from column `col`, `indent` blanks and the text, cut or
// filled with blanks to `width` characters (0: as it is).
struct MenuLines {
  int col = 1;
  int indent = 0;
  int width = 0;
};

// A menu of rows `cursor.top` to `cursor.top + items - 1`, an arrow "-->" at the cursor, and a
// table from keys to actions. The arrow moves with Up and Down (wrapping between the top and
// bottom rows), Home and End; Enter runs the key of the item under the arrow; every other key
// is looked up in the table (in table order) and ignored when it is not there.
class Menu {
 public:
  Menu(Screen& screen, const ColorScheme& colors, MenuCursor& cursor, std::vector<MenuItem> items,
       std::vector<MenuAction> actions);

  // Replaces the key table (for actions that need the menu itself, made after it).
  void set_actions(std::vector<MenuAction> actions) { actions_ = std::move(actions); }
  // Called before each wait for a key (the main menu rewrites its switches there).
  void set_before_wait(std::function<void()> hook) { before_wait_ = std::move(hook); }
  // Called with each key read, before it acts.
  void set_on_key(std::function<void(const std::string&)> hook) { on_key_ = std::move(hook); }

  // The item lines in the current colours, row by row from the cursor's top row.
  void DrawItems(const MenuLines& lines) const;
  // "-->" at the cursor in the menu foreground on the main background; then MainColors.
  void DrawMarker();
  // The arrow one row up (-1) or down (+1), wrapping; then MainColors.
  void Step(int step);
  // The arrow to `row`: three blanks over the old place, "-->" at the new; then MainColors.
  void Place(int row);

  // Acts on one key (as kMenuReading gives it): moves the arrow or runs an action.
  MenuNext Press(const std::string& key);
  // Waits for keys with the clock in MenuColors, each one upper-cased and translated,
  // MainColors set, then acting, until an action returns kLeave.
  void Run();

  const MenuCursor& cursor() const { return cursor_; }
  std::span<const MenuItem> items() const { return items_; }

 private:
  MenuNext RunKey(const std::string& key);

  Screen& screen_;
  const ColorScheme& colors_;
  MenuCursor& cursor_;
  std::vector<MenuItem> items_;
  std::vector<MenuAction> actions_;
  std::function<void()> before_wait_;
  std::function<void(const std::string&)> on_key_;
};

}  // namespace quarvo
