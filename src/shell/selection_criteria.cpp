/*
 * Lets the user change the mean motion and inclination limits and flip the two switches of the
 * status box. SelectionCriteriaMenu draws the menu inside the main menu's frame, then feeds keys
 * to Dispatch until one of them leaves. Changes go straight into AppState as they are made, so
 * leaving with "0" only adds a log report, while "8" and Esc first put the default limits back.
 * Shared drawing helpers keep rows 18 and 24 in step with the values.
 */
#include "shell/selection_criteria.h"

#include <array>
#include <string>

#include "screen/keys.h"
#include "screen/number_format.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/log_file.h"
#include "shell/main_frame.h"

namespace quarvo {

namespace {

constexpr std::array<const char*, 9> kLines{
    "                     1. Toggle MM / INC Filtering ON/OFF",
    "                     2. Toggle Satellite Select File ON/OFF",
    "                     3. Enter Minimum Mean Motion ",
    "                     4. Enter Maximum Mean Motion ",
    "                     5. Enter Minimum Inclination ",
    "                     6. Enter Maximum Inclination ",
    "                     7. Get Original Defaults",
    "                     8. Return To Main Menu (no changes)",
    "                     0. Accept New Values",
};
// The item key of each menu row from row 7 on, for Enter.
constexpr const char* kRowKeys = "123456780";

// The limit that items 3 to 6 ask for, and its prompt.
struct LimitItem {
  // A pointer to member, so that AskLimit can store the answer in whichever limit the item stands
  // for.
  std::string AppState::*limit;
  const char* prompt;
};
// The order follows the keys: Dispatch takes key minus '3' as the index, so "5" gives 2, the
// minimum inclination.
constexpr std::array<LimitItem, 4> kLimitItems{{
    {&AppState::min_mean_motion, " Enter the minimum Mean Motion:"},
    {&AppState::max_mean_motion, " Enter the maximum Mean Motion:"},
    {&AppState::min_inclination, " Enter the minimum Inclination:"},
    {&AppState::max_inclination, " Enter the maximum Inclination:"},
}};

// Touches the four limits alone; the filtering and select file switches stay as the user set them.
void RestoreDefaults(AppState& state) {
  state.min_mean_motion = state.default_min_mean_motion;
  state.max_mean_motion = state.default_max_mean_motion;
  state.min_inclination = state.default_min_inclination;
  state.max_inclination = state.default_max_inclination;
}

// Row 18 is wiped from column 12 to 65, which covers both a limit prompt's start and the main
// menu's longer message in columns 21 to 58, before the shorter text goes in.
void DrawStatus(AppState& state, Screen& screen) {
  ShowLimits(state, screen);
  DrawStatusBox(state, screen);
  screen.WriteAt(18, 12, Blanks(54), state.colors.menu);
  screen.WriteAt(18, 31, "Select a Menu Item");
}

// The menu's heading, items and arrow in the work area.
void DrawMenu(AppState& state, Screen& screen) {
  // Columns 28 to 50 cover the "MAIN MENU" that stood in columns 35 to 43, so row 4 needs no
  // blanking first.
  screen.WriteAt(4, 28, "Selection Criteria Menu", state.colors.menu);
  screen.SetColors(state.colors.main);
  ClearWorkArea(screen);
  for (std::size_t i = 0; i < kLines.size(); ++i) screen.WriteAt(7 + static_cast<int>(i), 1, kLines[i]);
  // Uses the cursor as it stands, so a redraw after a damaged screen leaves the arrow on its row.
  screen.WriteAt(state.cursor.row, state.cursor.col, "-->", ColorPair{state.colors.menu.fg, state.colors.main.bg});
  screen.SetColors(state.colors.main);
}

// Asks for one limit at row 18; an empty answer keeps the old value.
void AskLimit(AppState& state, Screen& screen, const LimitItem& item) {
  screen.WriteAt(18, 12, Blanks(54), state.colors.menu);
  ShowLimits(state, screen);
  screen.MoveCursor(18, 12);
  std::string answer = screen.AskField(item.prompt);
  // The limits are kept as text, so the answer goes in just as it was typed.
  if (!answer.empty()) state.*item.limit = answer;
  // A "Redo from start" (or a very long answer) wrote over the frame below the prompt and
  // may have scrolled the screen: draw the whole menu again so no damage stays behind.
  if (screen.CursorRow() != 19) {
    // An answer that fits its line leaves the cursor on row 19, one below the prompt. DrawFrame
    // also redraws the status box's interior, which Dispatch then fills again through DrawStatus.
    DrawFrame(state, screen);
    DrawMenu(state, screen);
  }
  screen.SetColors(state.colors.main);
}

// What a key does: stay in the menu, or leave it.
enum class Next { kStay, kLeave };

// Works on upper-case, translated keys like the main menu's Dispatch. Unknown keys change nothing
// and stay in the menu.
Next Dispatch(AppState& state, Screen& screen, const std::string& key) {
  if (key == "1" || key == "M" || key == "I") {
    ToggleFiltering(state, screen);
  } else if (key == "2" || key == "S") {
    ToggleSelectFile(state, screen);
  } else if (key.size() == 1 && key[0] >= '3' && key[0] <= '6') {
    AskLimit(state, screen, kLimitItems[static_cast<std::size_t>(key[0] - '3')]);
    // Puts the menu message back over the prompt and shows the new limit on row 24.
    DrawStatus(state, screen);
  } else if (key == "7") {
    RestoreDefaults(state);
    DrawStatus(state, screen);
  } else if (key == "8" || key == keys::kEsc) {
    RestoreDefaults(state);
    return Next::kLeave;
  } else if (key == "0") {
    // The one way out that reports the limits in the log.
    LogSelectionCriteria(state);
    return Next::kLeave;
  } else if (key == "Up" || key == "Down") {
    MoveMenuCursor(state, screen, key == "Up" ? -1 : 1);
  } else if (key == "Home" || key == "End") {
    PlaceMenuCursor(state, screen, key == "Home" ? state.cursor.top : state.cursor.bottom);
  } else if (key == keys::kEnter) {
    // The arrow's distance from the top row picks the key: index 7 gives "8" and index 8 gives
    // "0". An index outside 0 to 8 is ignored.
    int index = state.cursor.row - state.cursor.top;
    if (index >= 0 && index <= 8) return Dispatch(state, screen, std::string(1, kRowKeys[index]));
  }
  return Next::kStay;
}

}  // namespace

// Fills row 24 of the status box, which the main menu blanks when it is drawn again. The labels
// come first in menu colours, then the values in the border's foreground, so moving a line between
// the two groups changes its colour.
void ShowLimits(AppState& state, Screen& screen) {
  screen.WriteAt(24, 4, "Min Mean Mot:", state.colors.menu);
  screen.WriteAt(24, 25, "Max Mean Mot:");
  screen.WriteAt(24, 46, "Min Inc:");
  screen.WriteAt(24, 66, "Max Inc:");
  screen.WriteAt(24, 18, FormatUsing("\\ \\", state.min_mean_motion), ColorPair{state.colors.border.fg, state.colors.menu.bg});
  screen.WriteAt(24, 39, FormatUsing("\\ \\", state.max_mean_motion));
  screen.WriteAt(24, 55, FormatUsing("\\ \\", state.min_inclination));
  screen.WriteAt(24, 75, FormatUsing("\\ \\", state.max_inclination));
  screen.SetColors(state.colors.menu);
}

// All lines go in one AppendLog call, so the report is written in a single opening of the log.
void LogSelectionCriteria(AppState& state) {
  AppendLog(state, {"                   MEAN MOTION AND INCLINATION PARAMETERS", HyphenLine(),
                    "           Minimum Mean Motion: " + state.min_mean_motion,
                    "           Maximum Mean Motion: " + state.max_mean_motion,
                    "           Minimum Inclination: " + state.min_inclination,
                    "           Maximum Inclination: " + state.max_inclination, SeparatorLine()});
}

void SelectionCriteriaMenu(AppState& state, Screen& screen) {
  // The old arrow is blanked while the cursor still holds the caller's position; the next line
  // resets it.
  screen.WriteAt(state.cursor.row, state.cursor.col, "   ");
  state.cursor = MenuCursor{};
  DrawMenu(state, screen);
  DrawStatus(state, screen);
  for (;;) {
    screen.SetColors(state.colors.menu);
    std::string key = ToUpper(screen.WaitKeyWithClock());
    screen.SetColors(state.colors.main);
    // Must follow ToUpper, which would spoil mixed-case names such as "Home" that Dispatch
    // compares.
    TranslateKey(key);
    if (Dispatch(state, screen, key) == Next::kLeave) return;
  }
}

}  // namespace quarvo
