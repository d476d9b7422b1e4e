#include "tools/general_help.h"

#include <string>

#include "screen/box.h"
#include "screen/keys.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/main_frame.h"
#include "text/text.h"
#include "tools/help_pages.h"

namespace quarvo {

namespace {

constexpr layout::Position kHeading{layout::kHeadingRow, 30};
constexpr layout::Position kPrompt{layout::kPromptRow, 24};
// Topics and pages stand on rows 6 to 15; a page's lines follow its empty first row, and
// "-more-" stands on the last row.
constexpr layout::Area kTopicArea{{layout::kWorkRows.first, 15}, 1, layout::kScreenCols};
constexpr int kFirstPageLineRow = layout::kWorkRows.first + 1;
constexpr int kMoreRow = 15;
constexpr layout::Area kPauseArea{{layout::kMessageRow, layout::kMessageRow}, layout::kInteriorCol, 59};

const char* const kLeaveLine = "              Space - ESC - Return  all return you to Main Menu";

void DrawHelpScreen(AppState& state, Screen& screen) {
  DrawFrame(state, screen);
  DrawStatusBox(state, screen);
  screen.WriteAt(kHeading.row, kHeading.col, "General Help System", state.config.colors.menu);
  screen.WriteAt(kPrompt.row, kPrompt.col, "Select an Item for Additional Help");
  screen.SetColors(state.config.colors.main);
}

void DrawTopicMenu(AppState& state, Screen& screen) {
  screen.SetColors(state.config.colors.main);
  ClearArea(screen, layout::kWorkArea);
  int row = kTopicArea.rows.first;
  for (const HelpTopic& topic : HelpTopics()) screen.WriteAt(row++, 1, topic.menu_line);
  screen.WriteAt(row, 1, kLeaveLine);
}

void ShowPage(AppState& state, Screen& screen, const HelpPage& page) {
  screen.SetColors(state.config.colors.main);
  ClearArea(screen, kTopicArea);
  int row = kFirstPageLineRow;
  for (const std::string& line : page.lines) screen.WriteAt(row++, 1, line);
  if (page.more) screen.WriteAt(kMoreRow, 1, kHelpMoreLine);
  PauseForKey(screen, Pause{.colors = BlinkOnMenu(state.config.colors),
                            .clock_colors = state.config.colors.menu,
                            .clear = kPauseArea,
                            .clear_colors = state.config.colors.menu,
                            .after = state.config.colors.main});
}

bool LeavesHelp(const std::string& key) { return key == " " || key == keys::kEsc || key == keys::kEnter; }

}  // namespace

void ShowGeneralHelp(AppState& state, Screen& screen) {
  DrawHelpScreen(state, screen);
  DrawTopicMenu(state, screen);
  for (;;) {
    screen.SetColors(state.config.colors.menu);
    const std::string key = screen.WaitKeyWithClock();
    screen.SetColors(state.config.colors.main);
    if (LeavesHelp(key)) return;
    const HelpTopic* topic = key.size() == 1 ? FindHelpTopic(key[0]) : nullptr;
    if (topic == nullptr) continue;
    for (const HelpPage& page : topic->pages) ShowPage(state, screen, page);
    DrawHelpScreen(state, screen);
    DrawTopicMenu(state, screen);
  }
}

}  // namespace quarvo
