#include "program/selection_criteria.h"

#include <array>
#include <string>

#include "program/app_state.h"
#include "screen/key_names.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/screen.h"
#include "services/log_file.h"
#include "services/main_frame.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// What a key asks of the menu.
enum class CriteriaCommand {
  kNone,
  kToggleFiltering,
  kToggleSelectFile,
  kMinMeanMotion,
  kMaxMeanMotion,
  kMinInclination,
  kMaxInclination,
  kOriginalDefaults,
  kLeaveUnchanged,
  kAccept,
};

// The item lines stand from column 1 on rows 7 to 15; the item's key stands in column 22.
constexpr MenuLines kItemLines{.col = 1};
constexpr int kItemCol = 22;

// The menu's keys; the items first, row by row.
constexpr KeyBinding<CriteriaCommand> kCriteriaKeys[] = {
    {"1", CriteriaCommand::kToggleFiltering, MenuItem(7, kItemCol, "1. Toggle MM / INC Filtering ON/OFF")},
    {"2", CriteriaCommand::kToggleSelectFile, MenuItem(8, kItemCol, "2. Toggle Satellite Select File ON/OFF")},
    {"3", CriteriaCommand::kMinMeanMotion, MenuItem(9, kItemCol, "3. Enter Minimum Mean Motion ")},
    {"4", CriteriaCommand::kMaxMeanMotion, MenuItem(10, kItemCol, "4. Enter Maximum Mean Motion ")},
    {"5", CriteriaCommand::kMinInclination, MenuItem(11, kItemCol, "5. Enter Minimum Inclination ")},
    {"6", CriteriaCommand::kMaxInclination, MenuItem(12, kItemCol, "6. Enter Maximum Inclination ")},
    {"7", CriteriaCommand::kOriginalDefaults, MenuItem(13, kItemCol, "7. Get Original Defaults")},
    {"8", CriteriaCommand::kLeaveUnchanged, MenuItem(14, kItemCol, "8. Return To Main Menu (no changes)")},
    {"0", CriteriaCommand::kAccept, MenuItem(15, kItemCol, "0. Accept New Values")},
    {"M", CriteriaCommand::kToggleFiltering},
    {"I", CriteriaCommand::kToggleFiltering},
    {"S", CriteriaCommand::kToggleSelectFile},
    {key_names::kEsc, CriteriaCommand::kLeaveUnchanged},
};

// The limit that items 3 to 6 ask for, and its prompt.
struct LimitItem {
  CriteriaCommand command;
  std::string LimitTexts::*limit;
  const char* prompt;
};
constexpr std::array<LimitItem, 4> kLimitItems{{
    {CriteriaCommand::kMinMeanMotion, &LimitTexts::min_mean_motion, " Enter the minimum Mean Motion:"},
    {CriteriaCommand::kMaxMeanMotion, &LimitTexts::max_mean_motion, " Enter the maximum Mean Motion:"},
    {CriteriaCommand::kMinInclination, &LimitTexts::min_inclination, " Enter the minimum Inclination:"},
    {CriteriaCommand::kMaxInclination, &LimitTexts::max_inclination, " Enter the maximum Inclination:"},
}};

// The prompt row's part that the menu clears and asks on: 54 columns from column 12.
constexpr int kPromptCol = 12;
constexpr int kPromptWidth = 54;
constexpr layout::Position kHeading{layout::kHeadingRow, 28};
constexpr layout::Position kSelectPrompt{layout::kPromptRow, 31};

// Row 24: the four limits, each label followed by its value.
constexpr LabelledText kLimitLabels[] = {
    {layout::kMessageRow, 4, "Min Mean Mot:", ColorRole::kMenu},
    {layout::kMessageRow, 25, "Max Mean Mot:", ColorRole::kMenu},
    {layout::kMessageRow, 46, "Min Inc:", ColorRole::kMenu},
    {layout::kMessageRow, 66, "Max Inc:", ColorRole::kMenu},
};
struct LimitValue {
  int col;
  std::string LimitTexts::*limit;
};
constexpr LimitValue kLimitValues[] = {
    {18, &LimitTexts::min_mean_motion},
    {39, &LimitTexts::max_mean_motion},
    {55, &LimitTexts::min_inclination},
    {75, &LimitTexts::max_inclination},
};

void RestoreDefaults(AppState& state) { state.config.limits = state.selection.original_limits; }

void ClearPrompt(AppState& state, Screen& screen) {
  screen.WriteAt(layout::kPromptRow, kPromptCol, Blanks(kPromptWidth), state.config.colors.menu);
}

void DrawStatus(AppState& state, Screen& screen) {
  ShowLimits(state, screen);
  DrawStatusBox(state.config, state.run, state.selection, screen);
  ClearPrompt(state, screen);
  screen.WriteAt(kSelectPrompt.row, kSelectPrompt.col, "Select a Menu Item");
}

// The menu's heading, items and arrow in the work area.
void DrawMenu(AppState& state, Screen& screen, Menu& menu) {
  screen.WriteAt(kHeading.row, kHeading.col, "Selection Criteria Menu", state.config.colors.menu);
  screen.SetColors(state.config.colors.main);
  ClearWorkArea(screen);
  menu.DrawItems<CriteriaCommand>(kCriteriaKeys, kItemLines);
  menu.DrawMarker();
}

// Asks for one limit at row 18; an empty answer keeps the old value.
void AskLimit(AppState& state, Screen& screen, Menu& menu, const LimitItem& item) {
  ClearPrompt(state, screen);
  ShowLimits(state, screen);
  screen.MoveCursor(layout::kPromptRow, kPromptCol);
  // The answer's field ends with the part of the row the menu clears, so no typed character
  // is left behind on the status box.
  std::string answer = screen.AskField(item.prompt, AskStyle::kQuestion, kPromptCol + kPromptWidth - 1);
  if (!answer.empty()) state.config.limits.*item.limit = answer;
  // A "Redo from start" wrote over the frame below the prompt and may have scrolled the
  // screen: draw the whole menu again so no damage stays behind.
  if (screen.CursorRow() != layout::kPromptRow + 1) {
    DrawFrame(state.config.colors, screen);
    DrawMenu(state, screen, menu);
  }
  screen.SetColors(state.config.colors.main);
}

// Acts on the command of a key.
LoopNext Act(AppState& state, Screen& screen, Menu& menu, CriteriaCommand command) {
  switch (command) {
    case CriteriaCommand::kNone: break;
    case CriteriaCommand::kToggleFiltering: ToggleFiltering(state.selection, state.config.colors, screen); break;
    case CriteriaCommand::kToggleSelectFile: ToggleSelectFile(state.config, screen); break;
    case CriteriaCommand::kMinMeanMotion:
    case CriteriaCommand::kMaxMeanMotion:
    case CriteriaCommand::kMinInclination:
    case CriteriaCommand::kMaxInclination:
      for (const LimitItem& item : kLimitItems) {
        if (item.command == command) AskLimit(state, screen, menu, item);
      }
      DrawStatus(state, screen);
      break;
    case CriteriaCommand::kOriginalDefaults:
      RestoreDefaults(state);
      DrawStatus(state, screen);
      break;
    case CriteriaCommand::kLeaveUnchanged: RestoreDefaults(state); return LoopNext::kLeave;
    case CriteriaCommand::kAccept: LogSelectionCriteria(state); return LoopNext::kLeave;
  }
  return LoopNext::kStay;
}

}  // namespace

void ShowLimits(AppState& state, Screen& screen) {
  DrawTexts(screen, state.config.colors, kLimitLabels);
  for (const LimitValue& value : kLimitValues) {
    screen.WriteAt(layout::kMessageRow, value.col, FormatUsing("\\ \\", state.config.limits.*value.limit),
                   BorderOnMenu(state.config.colors));
  }
  screen.SetColors(state.config.colors.menu);
}

void LogSelectionCriteria(AppState& state) {
  AppendLog(state.config, state.run,
            {"                   MEAN MOTION AND INCLINATION PARAMETERS", HyphenLine(),
             "           Minimum Mean Motion: " + state.config.limits.min_mean_motion,
             "           Maximum Mean Motion: " + state.config.limits.max_mean_motion,
             "           Minimum Inclination: " + state.config.limits.min_inclination,
             "           Maximum Inclination: " + state.config.limits.max_inclination, SeparatorLine()});
}

void SelectionCriteriaMenu(AppState& state, Screen& screen, MenuCursor& cursor) {
  screen.WriteAt(cursor.row, cursor.col, "   ");
  cursor = MenuCursor{};
  Menu menu(screen, state.config.colors, cursor);
  DrawMenu(state, screen, menu);
  DrawStatus(state, screen);
  menu.Run<CriteriaCommand>(
      kCriteriaKeys, CriteriaCommand::kNone, [] {},
      [&](CriteriaCommand command) { return Act(state, screen, menu, command); });
}

}  // namespace quarvo
