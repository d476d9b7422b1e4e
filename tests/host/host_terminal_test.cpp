#include "host/host_terminal.h"

#include <gtest/gtest.h>

#include <string>

#include "program/main_menu.h"
#include "services/features.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;

// What the command interpreter starts below: the terminal cleared, the screen of "Type EXIT
// to return to Quarvo" with EXIT in black on white, the cursor on the next row.
TEST(ScreenAsTerminalText, TheShellStartsOnAClearedTerminalWithExitInBlackOnWhite) {
  Harness h;
  h.screen.SetColors(14, 1);
  h.screen.WriteAt(10, 20, "MAIN MENU");  // what stood on the screen before
  std::string shown;
  Features features;
  features.run_command_interpreter = [&](Screen& screen) { shown = ScreenAsTerminalText(screen); };
  StartCommandInterpreter(h.state, h.screen, features);

  EXPECT_EQ(shown,
            "\x1b[0m\x1b[H\x1b[2J"
            "\x1b[1;1HType \x1b[0;30;47mEXIT\x1b[0m to return to Quarvo"
            "\x1b[2;1H");
}

TEST(ScreenAsTerminalText, ColoursAndBlinkingBecomeTheTerminalsColours) {
  Harness h;
  h.screen.WriteAt(3, 2, "A", ColorPair{1, 4});     // blue on red
  h.screen.WriteAt(3, 3, "B", ColorPair{14, 3});    // bright yellow on cyan
  h.screen.WriteAt(3, 4, "C", ColorPair{23, 0});    // blinking white
  h.screen.WriteAt(3, 5, "\xB3", ColorPair{7, 0});  // code page 437 line
  h.screen.MoveCursor(5, 7);
  EXPECT_EQ(ScreenAsTerminalText(h.screen),
            "\x1b[0m\x1b[H\x1b[2J"
            "\x1b[3;1H \x1b[0;34;41mA\x1b[0;93;46mB\x1b[0;5;37;40mC\x1b[0m│"
            "\x1b[5;7H");
}

}  // namespace
}  // namespace quarvo
