#include "tools/general_help.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "feature_table.h"
#include "screen/cp437.h"
#include "screen/keys.h"
#include "shell/ending_screens.h"
#include "shell/product.h"
#include "shell/shell_harness.h"
#include "shell/startup.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::BoxRow;
using testing::ColorsAt;
using testing::DistinctColors;
using testing::ShellHarness;

using Page = std::vector<std::string>;  // the lines below the page's empty first row

const std::string kMore = std::string(56, ' ') + "-more-";

// Every topic's pages as the user reads them, the command-line topic apart.
const std::map<char, std::vector<Page>> kTopicPages{
    {'1',
     {{"       Selecting this option will cause the program to analyze your",
       "       source Element File. The distribution of Element sets in",
       "       mean motion, inclination, drag and eccentricity are checked",
       "       Selection Criteria is applied to this function. Results of",
       "       analysis are sent to the LogFile."}}},
    {'2',
     {{"       Selecting this option will cause your element file to be analyzed.",
       "       Any active selection criteria will be used and a new file written",
       "       with the OUTPUT filename and the Epoch Day as the file's EXTension.",
       "       For example, the input file contains elements as recent as day 245",
       "       of the year. Suppose also that you have an active Satellite Selection",
       "       file with 10 satellites identified. Also suppose that you have set",
       "       Mean Motion and Inclination selection criteria. After the program", "", kMore},
      {"       runs it will output a subset of the input file containing only the",
       "       satellites contained in the select file that also fall within",
       "       the bounds of the MM / INC criteria you established. If you have",
       "       the OUTPUT filename set to SATELE an output file will be written",
       "       to disk with the filename.ext of SATELE.245 assuming at least one",
       "       of the 10 satellites in your Select file is represented in the",
       "       input file with elements of that epoch day. If the most recent ", "", kMore},
      {"       elements matching the selection criteria is for day 237 then the",
       "       file SATELE.237 Would be created.", "",
       "       By the way, the program keeps track of Epoch Year as well as day",
       "       So Epoch day 001 of 1992 is recognized as a later day than Epoch ", "       day 345 of 1991."}}},
    {'3',
     {{"       Selecting this option will cause Quarvo to run a check on",
       "       the age of each element in the input file. Leap Years are taken into",
       "       account for the current year however they are ignored for previous",
       "       years. The element set's epochday is subtracted from the system time",
       "       (+- any OFFSET) and the resulting difference is used to show the age",
       "       distribution of element sets within the file. If you wish to, you",
       "       may print out the ages of each element set to the log file by",
       "       pressing (W)rite at the end of an analysis run."}}},
    {'4',
     {{"       This option takes you to a sub menu where you may toggle",
       "       on and off various selection criteria. You can also set the",
       "       parameters for the Mean Motion / Inclination filtering ",
       "       operations. By the way !! There's a hidden feature available",
       "       at the Main Menu. If you press (M) you'll toggle on off the",
       "       Mean Motion / Inclination Filtering. Also, if you press (S)",
       "       the active status of the Select Satellite File will toggle."}}},
    {'5',
     {{"       Choosing this option will take you to a sub menu that allows you",
       "       to select new files to work with, change the default file names",
       "       the program is currently using. The VIEW/Edit Elements, Create",
       "       Satellite Select, Duplicate Element Checking, AMSAT Import and",
       "       VIEW/EDIT Configuration options are also located on this menu."}}},
    {'6',
     {{"       Each line of a Nasa 2-Line Element set has a built in error",
       "       checking feature. Using something called Modulo-10 checksum",
       "       it is possible to verify if the Element Set is unchanged from",
       "       when it was created. How is this done? Well, each blank space,",
       "       letter and period (.) have a value of zero (0). Each minus (-)",
       "       sign has a value of one (1). Each numeric character has it's own",
       "       value. Simply add up all the characters in each line and the", "", kMore},
      {"       number in the units (ones) position should equal the last number",
       "       of each line. DO NOT include the last number in your calculation.",
       "       While this is a nice feature sometimes it is self-defeating. In",
       "       the process of traveling through many hands and computer systems",
       "       the checksum gets messed up. Selecting this option from the main",
       "       menu will cause the program to check and see if each element set", "", "", kMore},
      {"       has a good  CheckSum. It's handy to be able to check this",
       "       relationship out before you try and load elements into your favorite",
       "       satellite tracking program, as many of those programs WILL NOT work",
       "       when the CheckSum fails."}}},
    {'7',
     {{"        W A R N I N G     !!     W A R N I N G     !!      W A R N I N G", "",
       "       Selecting this option will correct any CheckSum errors in your",
       "       element file. Many times errors are harmless and are located in",
       "       the CheckSum figure itself, however, if the element set is actually",
       "       incorrect, unpredictable inaccurate tracking information will be", "       the result."}}},
    {'0',
     {{"       Quiting the program is easy. Just enter a zero. I like using the",
       "       ESCape key to get around too and so, if you hit that key at the",
       "       Main Menu you'll be returned to DOS. The ESC key usually just backs",
       "       you up. If you are in a menu and want to go back to a previous menu", "       it works great."}}},
};

const std::vector<std::string> kTopicMenu{
    "              1. Help for Show Statistics of Input File",
    "              2. Help for Write New File with Selection Criteria",
    "              3. Help for Age Analysis",
    "              4. Help for Selection Criteria Menu",
    "              5. Help for File Utilities Menu",
    "              6. Help for Verify CheckSums",
    "              7. Help for Correct CheckSums Write New File",
    "              9. Help for COMMAND Line Options",
    "              0. Help for Quit Program",
    "              Space - ESC - Return  all return you to Main Menu",
};

// Rows 6 to 15 of a page on `seen`: an empty first row, the page's lines, blank rows below.
void ExpectPage(const Screen& seen, const Page& page, const std::string& what) {
  EXPECT_EQ(TrimRight(seen.Row(6)), "") << what;
  for (int row = 7; row <= 15; ++row) {
    std::size_t i = static_cast<std::size_t>(row - 7);
    EXPECT_EQ(TrimRight(seen.Row(row)), i < page.size() ? TrimRight(page[i]) : "") << what << " row " << row;
  }
  EXPECT_EQ(TrimRight(seen.Row(16)), "") << what;
  EXPECT_EQ(seen.Row(24), BoxRow({{30, "Any Key to Continue "}})) << what;
}

void ExpectTopicMenu(const Screen& seen) {
  for (int row = 6; row <= 15; ++row) {
    EXPECT_EQ(TrimRight(seen.Row(row)), kTopicMenu[static_cast<std::size_t>(row - 6)]) << "row " << row;
  }
  EXPECT_EQ(TrimRight(seen.Row(16)), "");
}

TEST(ShowGeneralHelp, DrawsTheHelpScreenInTheMainFrame) {
  ShellHarness h;
  DistinctColors(h.state);
  h.state.input_file = "ELEMENTS.TLE";
  h.state.element_count = 199;
  h.state.output_file = "OUTPUT.TLE";
  h.state.select_active = true;
  h.state.filtering = true;
  h.Keys({" "});
  ShowGeneralHelp(h.state, h.screen);
  const Screen& seen = h.Seen(0);
  EXPECT_EQ(seen.Row(2), BoxRow({{3, "Quarvo 1.8"}, {35, "12:00:00"}, {47, kProductNotice}}));
  EXPECT_EQ(seen.Row(4), BoxRow({{30, "General Help System"}}));
  ExpectTopicMenu(seen);
  EXPECT_EQ(ColorsAt(seen, 6, 20), h.state.colors.main);
  EXPECT_EQ(seen.Row(18), BoxRow({{24, "Select an Item for Additional Help"}}));
  EXPECT_EQ(seen.Row(20), BoxRow({{4, "DEFAULT CONFIGURATION"},
                                  {32, "MM / INC FILTERING: "},
                                  {52, "ON "},
                                  {62, "SELECT FILE:"},
                                  {75, "ON "}}));
  EXPECT_EQ(
      seen.Row(22),
      BoxRow({{10, "Input Data File:"}, {27, "ELEMENTS.TLE (199)"}, {46, "Output Data File:"}, {64, "OUTPUT.TLE"}}));
  EXPECT_EQ(ColorsAt(seen, 4, 30), h.state.colors.menu);
  EXPECT_EQ(ColorsAt(seen, 2, 35), h.state.colors.menu);  // the clock
}

TEST(ShowGeneralHelp, EveryTopicShowsItsPagesAndComesBackToTheFullScreen) {
  for (const auto& [key, pages] : kTopicPages) {
    ShellHarness h;
    DistinctColors(h.state);
    h.Keys({std::string(1, key)});
    for (std::size_t i = 0; i < pages.size(); ++i) h.Keys({keys::kEsc});  // any key ends a page, Esc too
    h.Keys({keys::kEnter});
    ShowGeneralHelp(h.state, h.screen);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const Screen& seen = h.Seen(1 + i);
      ExpectPage(seen, pages[i], std::string("topic ") + key + " page " + std::to_string(i + 1));
      EXPECT_EQ(ColorsAt(seen, 7, 10), h.state.colors.main);
      EXPECT_EQ(ColorsAt(seen, 24, 30), (ColorPair{h.state.colors.blink, h.state.colors.menu.bg}));
    }
    // After the last page the whole help screen is drawn again, the row 24 prompt gone.
    const Screen& after = h.Seen(1 + pages.size());
    ExpectTopicMenu(after);
    EXPECT_EQ(after.Row(4), BoxRow({{30, "General Help System"}}));
    EXPECT_EQ(after.Row(24), BoxRow({}));
    EXPECT_EQ(h.terminal.remaining(), 0u) << key;
  }
}

TEST(ShowGeneralHelp, TheCommandLineTopicRepeatsTheUsageScreen) {
  // The usage screen's two pages as ShowUsage shows them.
  ShellHarness usage;
  usage.Keys({" "});
  usage.RunUntilExit([&] { ShowUsage(usage.screen); });
  auto usage_line = [&](int page, int line) {
    const Screen& s = page == 1 ? usage.Seen(0) : usage.screen;
    return TrimRight(s.Row(line));
  };
  ShellHarness h;
  h.Keys({"9", "x", "x", "x", "x", " "});
  ShowGeneralHelp(h.state, h.screen);
  std::vector<std::vector<std::string>> pages(4);
  pages[0] = {usage_line(1, 4), usage_line(1, 5), ""};
  for (int line = 7; line <= 11; ++line) pages[0].push_back(usage_line(1, line));
  pages[0].push_back(kMore);
  for (int line = 12; line <= 14; ++line) pages[1].push_back(usage_line(1, line));
  for (int line = 7; line <= 9; ++line) pages[1].push_back(usage_line(2, line));
  pages[1].insert(pages[1].end(), {"", "", kMore});
  for (int line = 10; line <= 17; ++line) pages[2].push_back(usage_line(2, line));
  pages[2].push_back(kMore);
  for (int line = 18; line <= 21; ++line) pages[3].push_back(usage_line(2, line));
  EXPECT_EQ(pages[0][0].substr(0, 8), "QUARVO [");
  EXPECT_EQ(pages[3][3].substr(0, 4), "  /Z");
  for (std::size_t i = 0; i < 4; ++i) ExpectPage(h.Seen(1 + i), pages[i], "page " + std::to_string(i + 1));
  ExpectTopicMenu(h.Seen(5));
}

TEST(ShowGeneralHelp, OnlySpaceEscAndEnterLeaveTheTopicMenu) {
  for (const std::string& leave : {std::string(" "), keys::kEsc, keys::kEnter}) {
    ShellHarness h;
    h.Keys({"8", "A", "?", keys::kDown, leave, "1"});
    ShowGeneralHelp(h.state, h.screen);
    EXPECT_EQ(h.terminal.remaining(), 1u);
    for (std::size_t n = 0; n <= 4; ++n) ExpectTopicMenu(h.Seen(n));
  }
}

TEST(ShowGeneralHelp, IsTheMainMenuQuestionMarkAndTheMenuIsDrawnAgainAfterIt) {
  testing::TempDir dir;
  ShellHarness h;
  h.Keys({"?", "4", "x", keys::kEsc, "0"});
  std::string message;
  EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), "/X", message), 0);
  EXPECT_EQ(h.Seen(1).Row(4), BoxRow({{30, "General Help System"}}));
  ExpectPage(h.Seen(2), kTopicPages.at('4')[0], "topic 4");
  EXPECT_EQ(h.Seen(4).Row(4), BoxRow({{35, "MAIN MENU"}}));
  EXPECT_EQ(TrimRight(h.Seen(4).Row(7)), "                -->  1. Show Statistics of Input File");
}

}  // namespace
}  // namespace quarvo
