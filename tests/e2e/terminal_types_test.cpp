// The program started as users start it, in the terminal types they have: the main menu
// with the demo files, its colours, and the keys of the menu.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/real_terminal.h"

namespace quarvo::e2e {
namespace {

struct TerminalCase {
  const char* term;
  const char* lang;
  bool sixteen_colours;  // bright colours of their own; else the bold form of the dark ones
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << "TERM=" << c.term << " LANG=" << c.lang; }

std::string Name(const ::testing::TestParamInfo<TerminalCase>& info) {
  std::string name = std::string(info.param.term) + "_" + info.param.lang;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The terminal's number of a colour of the program (0 black, 1 blue ... 15 bright white).
int TerminalColour(int colour) {
  static const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[colour & 7] + (colour & 8);
}

class RealTerminalTypes : public RealTerminal, public ::testing::WithParamInterface<TerminalCase> {
 protected:
  TerminalType Type() const { return {GetParam().term, GetParam().lang}; }
  // Expects the text at `row`, `col` in foreground `fg` on background `bg`.
  void ExpectColours(const ShownScreen& shown, int row, int col, int fg, int bg) const {
    const ShownCell& cell = shown.At(row, col);
    SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(col) + " \"" + cell.glyph + "\"");
    if (GetParam().sixteen_colours) {
      EXPECT_EQ(cell.fg, TerminalColour(fg));
    } else {
      EXPECT_EQ(cell.fg, TerminalColour(fg & 7));
      EXPECT_EQ(cell.bold, fg >= 8);
    }
    EXPECT_EQ(cell.bg, TerminalColour(bg));
  }
};

TEST_P(RealTerminalTypes, TheStartShowsTheMainMenuWithTheDemoFilesInTheirColours) {
  tmux.Start("", Type());
  ShownScreen shown = tmux.WaitFor("ELEMENTS.TLE (199)");
  shown = tmux.WaitForAt(4, 35, "MAIN MENU");
  // The frame, drawn with line characters whatever the locale.
  EXPECT_EQ(shown.Text(1, 1, 3), "┌──");
  EXPECT_EQ(shown.Text(1, 79, 2), "─┐");
  EXPECT_EQ(shown.At(3, 1).glyph, "├");
  EXPECT_EQ(shown.At(5, 80).glyph, "┘");
  EXPECT_EQ(shown.At(21, 80).glyph, "┤");
  EXPECT_EQ(shown.Text(2, 3, 10), "Quarvo 1.8");
  const char* items[] = {"1. Show Statistics of Input File",
                         "2. Write New File with Selection Criteria",
                         "3. Analysis of Age of Elements",
                         "4. Selection Criteria Menu",
                         "5. File Utilities Menu",
                         "6. Verify CheckSums",
                         "7. Correct CheckSums Write New File",
                         "9. Shell to DOS",
                         "0. Quit Program"};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(shown.Text(7 + i, 22, static_cast<int>(std::string(items[i]).size())), items[i]);
  EXPECT_EQ(shown.Text(7, 17, 3), "-->");
  EXPECT_EQ(shown.Text(18, 21, 38), "Select a Menu Item or press ? for Help");
  EXPECT_EQ(shown.Text(20, 4, 21), "DEFAULT CONFIGURATION");
  EXPECT_EQ(shown.Text(20, 32, 23), "MM / INC FILTERING: OFF");
  EXPECT_EQ(shown.Text(20, 62, 16), "SELECT FILE: OFF");
  EXPECT_EQ(shown.Text(22, 10, 35), "Input Data File: ELEMENTS.TLE (199)");
  EXPECT_EQ(shown.Text(22, 46, 28), "Output Data File: OUTPUT.TLE");
  EXPECT_EQ(shown.Text(23, 4, 38), "Satellite Select File: AMATEUR.SEL (7)");
  EXPECT_EQ(shown.Text(23, 49, 25), "Log File Name: QUARVO.LOG");

  // Readable in every locale: nothing but plain text and the frame's lines.
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const std::string& glyph = shown.At(row, col).glyph;
      const bool plain = glyph.size() == 1 && glyph[0] >= ' ' && glyph[0] <= '~';
      const bool frame = std::string_view("┌┐└┘─│├┤").find(glyph) != std::string_view::npos && glyph.size() == 3;
      EXPECT_TRUE(plain || frame) << "row " << row << ", column " << col << ": \"" << glyph << "\"";
    }
  }

  // QUARVO.CFG of the demo: main 15 on 1, menu 14 on 1, border 11 on 1.
  ExpectColours(shown, 1, 1, 11, 1);    // frame
  ExpectColours(shown, 2, 3, 14, 1);    // title
  ExpectColours(shown, 7, 22, 15, 1);   // menu item
  ExpectColours(shown, 7, 17, 14, 1);   // arrow: menu foreground on the main background
  ExpectColours(shown, 22, 10, 14, 1);  // label
  ExpectColours(shown, 22, 27, 11, 1);  // file name: border foreground on the menu background

  // The clock ticks while the menu waits.
  const std::string time = shown.Text(2, 35, 8);
  EXPECT_EQ(time.size(), 8u);
  EXPECT_EQ(time[2], ':');
  tmux.WaitUntil([&](const ShownScreen& s) { return s.Text(2, 35, 8) != time && s.Text(2, 37, 1) == ":"; },
                 "the clock to move on");

  tmux.Press("Escape");
  EXPECT_EQ(tmux.WaitForExit(), 0);
  EXPECT_TRUE(Has(tmux.History(), "Thank you for using Quarvo!")) << tmux.History();
  EXPECT_EQ(tmux.ErrorOutput(), "");
  EXPECT_TRUE(tmux.TerminalSettingsRestored());
}

TEST_P(RealTerminalTypes, HomeEndArrowsPgUpRightAndDelWorkInTheMainMenu) {
  StartAtMainMenu("", Type());
  tmux.Press("End");
  ShownScreen shown = tmux.WaitForAt(15, 17, "-->");
  EXPECT_EQ(shown.Text(7, 17, 3), "   ");
  tmux.Press("Home");
  shown = tmux.WaitForAt(7, 17, "-->");
  EXPECT_EQ(shown.Text(15, 17, 3), "   ");
  tmux.Press("Up");  // from the top row round to the bottom one
  tmux.WaitForAt(15, 17, "-->");
  tmux.Press("Down");  // and back
  tmux.WaitForAt(7, 17, "-->");
  tmux.Press("Down");
  tmux.WaitForAt(8, 17, "-->");

  tmux.Press("PgUp");  // PgUp and Right toggle the MM / INC filtering, Del the select file
  tmux.WaitForAt(20, 52, "ON ");
  tmux.Press("Right");
  tmux.WaitForAt(20, 52, "OFF");
  tmux.Press("DC");
  tmux.WaitForAt(20, 75, "ON ");
  tmux.Press("s");
  tmux.WaitForAt(20, 75, "OFF");
  tmux.Press("m");
  tmux.WaitForAt(20, 52, "ON ");

  // Enter runs the item under the arrow: row 9 is the age analysis.
  tmux.Press({"Down", "Enter"});
  tmux.WaitFor("EPOCH DAY AGE ANALYSIS");
  tmux.Press("Space");
  BackAtMainMenu();
  tmux.Press({"End", "Enter"});  // "0. Quit Program"
  EXPECT_EQ(tmux.WaitForExit(), 0);
  EXPECT_TRUE(Has(tmux.History(), "Thank you for using Quarvo!")) << tmux.History();
}

TEST_P(RealTerminalTypes, TheViewerPagesWithPgDnPgUpEndHomeAndTheArrows) {
  StartAtMainMenu("", Type());
  tmux.Press("5");
  tmux.WaitForAt(4, 31, "File Utilities Menu");
  tmux.Press("V");
  tmux.WaitFor("Enter the filename.ext to view? ");
  tmux.TypeLine("elements.tle");
  tmux.WaitFor("TOP of FILE");
  tmux.Press("PgDn");
  tmux.WaitForAt(25, 1, "Top of Screen Line #:  24");
  tmux.Press("Down");
  tmux.WaitForAt(25, 1, "Top of Screen Line #:  25");
  tmux.Press("Up");
  tmux.WaitForAt(25, 1, "Top of Screen Line #:  24");
  tmux.Press("PgUp");
  tmux.WaitForAt(25, 1, "Top of Screen Line #:   1");
  tmux.Press("End");
  ShownScreen shown = tmux.WaitFor("BOTTOM of FILE");
  EXPECT_EQ(shown.Text(24, 1, 7), "2 25847");  // the last line of the file at the bottom
  tmux.Press("Home");
  tmux.WaitFor("TOP of FILE");
  tmux.Press("Escape");
  tmux.WaitForAt(18, 23, "Select the Item you wish to change ");
  tmux.Press("Escape");
  tmux.WaitForAt(18, 21, "Select a Menu Item or press ? for Help");
  tmux.Press("0");
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

using RealTerminalColours = RealTerminal;

TEST_F(RealTerminalColours, NoColorInTheEnvironmentAndSlashMStartInMonochrome) {
  struct Case {
    const char* what;
    const char* args;
    std::vector<std::string> environment;
  };
  const Case cases[] = {{"NO_COLOR", "", {"NO_COLOR=1"}}, {"/M", "/M", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TmuxSession session;
    session.Start(c.args, {}, c.environment);
    session.WaitForAt(4, 35, "MAIN MENU");
    const ShownScreen shown = session.WaitForAt(22, 27, "ELEMENTS.TLE (199)");
    for (const auto& [row, col] : {std::pair{1, 1}, {2, 3}, {7, 22}, {22, 27}}) {
      SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(col));
      EXPECT_EQ(shown.At(row, col).fg, 7);  // white on black, not the colours of QUARVO.CFG
      EXPECT_EQ(shown.At(row, col).bg, 0);
    }
    session.Press("0");
    EXPECT_EQ(session.WaitForExit(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AsUsersHaveThem, RealTerminalTypes,
    ::testing::Values(TerminalCase{"xterm-256color", "C.UTF-8", true}, TerminalCase{"screen", "C.UTF-8", false},
                      TerminalCase{"tmux-256color", "C.UTF-8", true}, TerminalCase{"linux", "C.UTF-8", false},
                      TerminalCase{"xterm", "C.UTF-8", false}, TerminalCase{"xterm-256color", "C", true}),
    Name);

}  // namespace
}  // namespace quarvo::e2e
