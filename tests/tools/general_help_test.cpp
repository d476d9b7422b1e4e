/*
 * Runs the general help screen on keys queued beforehand and compares what stood on the screen
 * each time a key was read. Seen(k) is the screen at key k, counted from 0, so the place of a key
 * in the queue decides which screen a check looks at. The expected pages and menu are built from
 * HelpTopics, and ExpectPage and ExpectTopicMenu compare them row by row. The command-line topic
 * is checked against the real usage screen instead, and the last test reaches the help through the
 * main menu of the whole program.
 */
#include "tools/general_help.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "feature_table.h"
#include "program/ending_screens.h"
#include "program/startup.h"
#include "screen/keys.h"
#include "services/product.h"
#include "services/usage_text.h"
#include "support/harness.h"
#include "support/shell_harness.h"
#include "text/cp437.h"
#include "tools/help_pages.h"

namespace quarvo {
namespace {

using testing::BoxRow;
using testing::ColorsAt;
using testing::DistinctColors;
using testing::ShellHarness;

using Page = std::vector<std::string>;  // the lines below the page's empty first row

const std::string kMore = std::string(56, ' ') + "-more-";

// Every topic's pages as the user reads them (the command-line topic apart, which repeats
// the usage screen): the page's lines from row 7, and "-more-" on row 15 when a page follows.
std::map<char, std::vector<Page>> TopicPages() {
  std::map<char, std::vector<Page>> pages;
  for (const HelpTopic& topic : HelpTopics()) {
    // Key 9 is the command-line topic, which has a test of its own below.
    if (topic.key == '9') continue;
    for (const HelpPage& help : topic.pages) {
      Page page = help.lines;
      if (help.more) {
        // The page is brought to exactly eight lines, rows 7 to 14, so that the marker becomes the
        // ninth and falls on row 15. A page of five lines gets three empty ones first.
        page.resize(8);
        page.push_back(kMore);
      }
      pages[topic.key].push_back(page);
    }
  }
  return pages;
}

// The topic menu: a line for each topic, then the way out.
std::vector<std::string> TopicMenu() {
  std::vector<std::string> menu;
  for (const HelpTopic& topic : HelpTopics()) menu.push_back(topic.menu_line);
  menu.push_back("              Space - ESC - Return  all return you to Main Menu");
  return menu;
}

// Rows 6 to 15 of a page on `seen`: an empty first row, the page's lines, blank rows below.
void ExpectPage(const Screen& seen, const Page& page, const std::string& what) {
  EXPECT_EQ(TrimRight(seen.Row(6)), "") << what;
  for (int row = 7; row <= 15; ++row) {
    std::size_t i = static_cast<std::size_t>(row - 7);
    // Row 7 is page[0] and row 15 is page[8]. Rows past the end of the page must be blank, which
    // catches text left over from a longer page or from the menu.
    EXPECT_EQ(TrimRight(seen.Row(row)), i < page.size() ? TrimRight(page[i]) : "") << what << " row " << row;
  }
  EXPECT_EQ(TrimRight(seen.Row(16)), "") << what;
  EXPECT_EQ(seen.Row(24), BoxRow({{30, "Any Key to Continue "}})) << what;
}

void ExpectTopicMenu(const Screen& seen) {
  const std::vector<std::string> menu = TopicMenu();
  // Ten lines for rows 6 to 15: nine topics and the way out. It is an ASSERT because the loop
  // indexes the menu by row; on failure it leaves this helper, not the calling test.
  ASSERT_EQ(menu.size(), 10u);
  for (int row = 6; row <= 15; ++row) {
    EXPECT_EQ(TrimRight(seen.Row(row)), menu[static_cast<std::size_t>(row - 6)]) << "row " << row;
  }
  EXPECT_EQ(TrimRight(seen.Row(16)), "");
}

TEST(ShowGeneralHelp, DrawsTheHelpScreenInTheMainFrame) {
  ShellHarness h;
  DistinctColors(h.state);
  h.state.config.input_file = "ELEMENTS.TLE";
  h.state.run.element_count = 199;
  h.state.config.output_file = "OUTPUT.TLE";
  h.state.config.select_active = true;
  h.state.selection.filtering = true;
  // The single Space is read at the topic menu and ends the help, so Seen(0) is the help screen
  // complete.
  h.Keys({" "});
  ShowGeneralHelp(h.state.config, h.state.run, h.state.selection, h.screen);
  const Screen& seen = h.Seen(0);
  EXPECT_EQ(seen.Row(2), BoxRow({{3, "Quarvo 1.8"}, {35, "12:00:00"}, {47, kProductNotice}}));
  EXPECT_EQ(seen.Row(4), BoxRow({{30, "General Help System"}}));
  ExpectTopicMenu(seen);
  EXPECT_EQ(ColorsAt(seen, 6, 20), h.state.config.colors.main);
  EXPECT_EQ(seen.Row(18), BoxRow({{24, "Select an Item for Additional Help"}}));
  EXPECT_EQ(seen.Row(20), BoxRow({{4, "DEFAULT CONFIGURATION"},
                                  {32, "MM / INC FILTERING: "},
                                  {52, "ON "},
                                  {62, "SELECT FILE:"},
                                  {75, "ON "}}));
  // The number in parentheses after the input file is run.element_count, set to 199 above.
  EXPECT_EQ(
      seen.Row(22),
      BoxRow({{10, "Input Data File:"}, {27, "ELEMENTS.TLE (199)"}, {46, "Output Data File:"}, {64, "OUTPUT.TLE"}}));
  EXPECT_EQ(ColorsAt(seen, 4, 30), h.state.config.colors.menu);
  EXPECT_EQ(ColorsAt(seen, 2, 35), h.state.config.colors.menu);  // the clock
}

TEST(ShowGeneralHelp, EveryTopicShowsItsPagesAndComesBackToTheFullScreen) {
  const std::map<char, std::vector<Page>> topics = TopicPages();
  // The nine topics less the one under key 9.
  EXPECT_EQ(topics.size(), 8u);
  for (const auto& [key, pages] : topics) {
    ShellHarness h;
    DistinctColors(h.state);
    h.Keys({std::string(1, key)});
    // One key for each page. Esc here ends just the page, and the Enter queued after it is the key
    // that leaves the help.
    for (std::size_t i = 0; i < pages.size(); ++i) h.Keys({keys::kEsc});  // any key ends a page, Esc too
    h.Keys({keys::kEnter});
    ShowGeneralHelp(h.state.config, h.state.run, h.state.selection, h.screen);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      // Seen(0) is the menu at which the topic key was read, so the pages start at 1. For a topic
      // of two pages, 1 and 2 are the pages and 3 is the menu again.
      const Screen& seen = h.Seen(1 + i);
      ExpectPage(seen, pages[i], std::string("topic ") + key + " page " + std::to_string(i + 1));
      EXPECT_EQ(ColorsAt(seen, 7, 10), h.state.config.colors.main);
      EXPECT_EQ(ColorsAt(seen, 24, 30), (ColorPair{h.state.config.colors.blink, h.state.config.colors.menu.bg}));
    }
    // After the last page the whole help screen is drawn again, the row 24 prompt gone.
    const Screen& after = h.Seen(1 + pages.size());
    ExpectTopicMenu(after);
    EXPECT_EQ(after.Row(4), BoxRow({{30, "General Help System"}}));
    EXPECT_EQ(after.Row(24), BoxRow({}));
    // Nothing left over means that each page took exactly one key and the final Enter was read at
    // the menu.
    EXPECT_EQ(h.terminal.remaining(), 0u) << key;
  }
}

TEST(ShowGeneralHelp, TheCommandLineTopicRepeatsTheUsageScreen) {
  // The usage screen's two pages as ShowUsage shows them.
  ShellHarness usage;
  usage.Keys({" "});
  usage.RunUntilExit([&] { ShowUsage(usage.screen); });
  // The first usage page is kept as the screen at the one key read. No key is read after the
  // second page, so that one is taken from the screen as it stood at the exit.
  auto usage_line = [&](int page, int line) {
    const Screen& s = page == 1 ? usage.Seen(0) : usage.screen;
    return TrimRight(s.Row(line));
  };
  ShellHarness h;
  // The 9 opens the topic, the six x keys end its six pages, and the Space leaves the menu.
  h.Keys({"9", "x", "x", "x", "x", "x", "x", " "});
  ShowGeneralHelp(h.state.config, h.state.run, h.state.selection, h.screen);
  std::vector<std::vector<std::string>> pages(6);
  // Rows 4 and 5, an empty line and rows 7 to 11 make eight lines, so "-more-" is the ninth and
  // falls on row 15. The pages below are filled up to eight for the same reason.
  pages[0] = {usage_line(1, 4), usage_line(1, 5), ""};
  for (int line = 7; line <= 11; ++line) pages[0].push_back(usage_line(1, line));
  pages[0].push_back(kMore);
  for (int line = 12; line <= 14; ++line) pages[1].push_back(usage_line(1, line));
  for (int line = 7; line <= 9; ++line) pages[1].push_back(usage_line(2, line));
  pages[1].insert(pages[1].end(), {"", "", kMore});
  for (int line = 10; line <= 17; ++line) pages[2].push_back(usage_line(2, line));
  pages[2].push_back(kMore);
  for (int line = 18; line <= 21; ++line) pages[3].push_back(usage_line(2, line));
  pages[3].insert(pages[3].end(), {"", "", "", "", kMore});
  // The words after the letters, the output forms explained below them.
  for (int line = 22; line <= 25; ++line) pages[4].push_back(usage_line(2, line));
  EXPECT_EQ(pages[4][3].substr(0, 11), "  --format=");
  // Four usage lines stand above, so the marker reaches row 15 only if the output forms take four
  // lines as well.
  pages[4].insert(pages[4].end(), kOutputFormsHelp.begin(), kOutputFormsHelp.end());
  pages[4].push_back(kMore);
  // The notes on the input below the first page's prompt.
  for (int line = 18; line <= 21; ++line) pages[5].push_back(usage_line(1, line));
  // These anchors show that the rows picked from the usage screen hold the text meant. Without
  // them, blank rows on both sides would still match.
  EXPECT_EQ(pages[0][0].substr(0, 8), "QUARVO [");
  EXPECT_EQ(pages[3][3].substr(0, 4), "  /Z");
  EXPECT_EQ(pages[5][0].substr(0, 40), "  The input may be NASA 2-Line sets or O");
  for (std::size_t i = 0; i < 6; ++i) ExpectPage(h.Seen(1 + i), pages[i], "page " + std::to_string(i + 1));
  // The 9 was key 0 and the six page keys were 1 to 6, so the closing Space was read at screen 7.
  ExpectTopicMenu(h.Seen(7));
}

TEST(ShowGeneralHelp, OnlySpaceEscAndEnterLeaveTheTopicMenu) {
  for (const std::string& leave : {std::string(" "), keys::kEsc, keys::kEnter}) {
    ShellHarness h;
    // The first four keys must change nothing. The "1" after the leaving key would open a topic if
    // the help were still running, so finding it unread shows that the help ended at that key.
    h.Keys({"8", "A", "?", keys::kDown, leave, "1"});
    ShowGeneralHelp(h.state.config, h.state.run, h.state.selection, h.screen);
    EXPECT_EQ(h.terminal.remaining(), 1u);
    // Five keys were read, numbers 0 to 4, and the menu stood unchanged at each of them.
    for (std::size_t n = 0; n <= 4; ++n) ExpectTopicMenu(h.Seen(n));
  }
}

TEST(ShowGeneralHelp, IsTheMainMenuQuestionMarkAndTheMenuIsDrawnAgainAfterIt) {
  testing::TempDir dir;
  ShellHarness h;
  // The main menu reads "?", the help menu "4", the page "x", the help menu again Esc, and the
  // main menu "0", which ends the program. Hence screens 1, 2 and 4 in the checks below.
  h.Keys({"?", "4", "x", keys::kEsc, "0"});
  std::string message;
  EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), "/X", message), 0);
  EXPECT_EQ(h.Seen(1).Row(4), BoxRow({{30, "General Help System"}}));
  ExpectPage(h.Seen(2), TopicPages().at('4')[0], "topic 4");
  EXPECT_EQ(h.Seen(4).Row(4), BoxRow({{35, "MAIN MENU"}}));
  EXPECT_EQ(TrimRight(h.Seen(4).Row(7)), "                -->  1. Show Statistics of Input File");
}

}  // namespace
}  // namespace quarvo
