#include "tools/general_help.h"

#include <string>

#include "screen/box.h"
#include "screen/key_table.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/main_frame.h"
#include "services/run_state.h"
#include "services/selection.h"
#include "text/text.h"
#include "tools/help_pages.h"

namespace quarvo {

namespace {

constexpr LabelledText kHelpTexts[] = {
    {layout::kHeadingRow, 30, "General Help System", ColorRole::kMenu},
    {layout::kPromptRow, 24, "Select an Item for Additional Help", ColorRole::kMenu},
};
// Topics and pages stand on rows 6 to 15 from column 1, one line a row: the topics from the
// top row with the leave line below them, a page's lines after its empty first row, and
// "-more-" on the last row.
constexpr layout::Area kTopicArea{{layout::kWorkRows.first, 15}, 1, layout::kScreenCols};
constexpr int kFirstPageLineRow = layout::kWorkRows.first + 1;
constexpr int kMoreRow = kTopicArea.rows.last;
constexpr layout::Area kPauseArea{{layout::kMessageRow, layout::kMessageRow}, layout::kInteriorCol, 59};

// The keys that leave the help (a topic's key is matched as read), and the line below the
// topics that names them, in the colours in force.
enum class HelpCommand { kNone, kLeave };
constexpr KeyBinding<HelpCommand> kHelpKeys[] = {
    {" ",
     HelpCommand::kLeave,
     {kTopicArea.rows.last, kTopicArea.col, "              Space - ESC - Return  all return you to Main Menu",
      ColorRole::kInForce}},
    {key_names::kEsc, HelpCommand::kLeave},
    {key_names::kEnter, HelpCommand::kLeave},
};

void DrawHelpScreen(const Config& config, const RunState& run, const Selection& selection, Screen& screen) {
  DrawFrame(config.colors, screen);
  DrawStatusBox(config, run, selection, screen);
  DrawTexts(screen, config.colors, kHelpTexts);
  screen.SetColors(config.colors.main);
}

void DrawTopicMenu(const ColorScheme& colors, Screen& screen) {
  screen.SetColors(colors.main);
  ClearArea(screen, layout::kWorkArea);
  int row = kTopicArea.rows.first;
  for (const HelpTopic& topic : HelpTopics()) screen.WriteAt(row++, kTopicArea.col, topic.menu_line);
  DrawKeyLabels<HelpCommand>(screen, colors, kHelpKeys);
}

void ShowPage(const ColorScheme& colors, Screen& screen, const HelpPage& page) {
  screen.SetColors(colors.main);
  ClearArea(screen, kTopicArea);
  int row = kFirstPageLineRow;
  for (const std::string& line : page.lines) screen.WriteAt(row++, kTopicArea.col, line);
  if (page.more) screen.WriteAt(kMoreRow, kTopicArea.col, kHelpMoreLine);
  PauseForKey(screen, Pause{.colors = BlinkOnMenu(colors),
                            .clock_colors = colors.menu,
                            .clear = kPauseArea,
                            .clear_colors = colors.menu,
                            .after = colors.main});
}

}  // namespace

void ShowGeneralHelp(const Config& config, const RunState& run, const Selection& selection, Screen& screen) {
  const ColorScheme& colors = config.colors;
  DrawHelpScreen(config, run, selection, screen);
  DrawTopicMenu(colors, screen);
  screen.SetColors(colors.menu);  // the clock ticks in MenuColors
  RunKeyLoop<HelpCommand>(screen, KeyWait::kWithClock, kHelpKeys, HelpCommand::kNone, kNamedReading,
                          [&](HelpCommand command, const std::string& key) {
                            screen.SetColors(colors.main);
                            if (command == HelpCommand::kLeave) return LoopNext::kLeave;
                            if (const HelpTopic* topic = key.size() == 1 ? FindHelpTopic(key[0]) : nullptr) {
                              for (const HelpPage& page : topic->pages) ShowPage(colors, screen, page);
                              DrawHelpScreen(config, run, selection, screen);
                              DrawTopicMenu(colors, screen);
                            }
                            screen.SetColors(colors.menu);
                            return LoopNext::kStay;
                          });
}

}  // namespace quarvo
