// What the program does with the terminal itself: a window made too small and large again,
// Enter sent as CR LF, Ctrl-C or SIGTERM giving the terminal back as it was, Ctrl-Z and fg,
// and the terminal lost.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "e2e/real_terminal.h"

namespace quarvo::e2e {
namespace {

using RealTerminalHandling = RealTerminal;

TEST_F(RealTerminalHandling, AWindowBelow80x25ShowsANoticeIgnoresKeysAndTheScreenComesBack) {
  StartAtMainMenu();
  tmux.Resize(70, 20);
  ShownScreen shown = tmux.WaitFor("Quarvo needs a terminal of at least 80 x 25 characters");
  EXPECT_TRUE(shown.Contains("(this one has 70 x 20)"));
  tmux.Resize(80, 24);  // one row short is too small as well
  tmux.WaitFor("(this one has 80 x 24)");
  // Keys pressed on the notice act on no screen: the program neither quits nor toggles.
  tmux.Press({"m", "0"});
  tmux.WaitUntilKeysRead();
  tmux.Resize(80, 25);
  shown = tmux.WaitForAt(4, 35, "MAIN MENU");
  shown = tmux.WaitForAt(18, 21, "Select a Menu Item or press ? for Help");
  EXPECT_FALSE(shown.Contains("Quarvo needs a terminal"));
  EXPECT_EQ(shown.At(1, 1).glyph, "┌");
  EXPECT_EQ(shown.At(25, 80).glyph, "┘");
  EXPECT_EQ(shown.Text(20, 52, 3), "OFF");
  EXPECT_EQ(shown.Text(22, 27, 18), "ELEMENTS.TLE (199)");
  // The program goes on as before.
  tmux.Press("1");
  tmux.WaitFor("Hit any Key to Continue");
  tmux.Press("Space");
  BackAtMainMenu();
  QuitFromMainMenu();
}

// A terminal that sends Enter as a carriage return and a line feed gives one Enter: the line
// feed does not run the menu item under the arrow afterwards.
TEST_F(RealTerminalHandling, CarriageReturnAndLineFeedAreOneEnter) {
  StartAtMainMenu();
  tmux.Press("4");
  tmux.WaitForAt(4, 28, "Selection Criteria Menu");
  tmux.Press("3");
  tmux.WaitForAt(18, 12, " Enter the minimum Mean Motion:? ");
  tmux.Type("2");
  tmux.Press({"C-m", "C-j"});
  tmux.WaitForAt(18, 31, "Select a Menu Item");
  tmux.Press("s");  // read after whatever the line feed did
  const ShownScreen shown = tmux.WaitForAt(20, 75, "ON ");
  EXPECT_EQ(shown.Text(20, 52, 3), "OFF");  // item 1 of row 7 did not run
  EXPECT_EQ(shown.Text(24, 4, 16), "Min Mean Mot: 2 ");
  tmux.Press("8");
  BackAtMainMenu();
  QuitFromMainMenu();
}

TEST_F(RealTerminalHandling, TheNoticeFitsANarrowTerminalWithItsWordsWhole) {
  StartAtMainMenu();
  tmux.Resize(40, 25);
  const ShownScreen shown = tmux.WaitFor("(this one has 40 x 25)");
  auto row = [&shown](int number) {
    std::string text = shown.Text(number, 1, 40);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(row(12), "  Quarvo needs a terminal of at least") << shown.Dump();
  EXPECT_EQ(row(13), "           80 x 25 characters") << shown.Dump();
  EXPECT_EQ(row(14), "         (this one has 40 x 25)") << shown.Dump();
  tmux.Resize(80, 25);
  BackAtMainMenu();
  QuitFromMainMenu();
}

TEST_F(RealTerminalHandling, CtrlCAndSigtermEndTheProgramAndGiveTheTerminalBackAsItWas) {
  struct Case {
    const char* where;
    const char* keys;  // typed before the stop
    const char* shown;
    int signal_number;  // 0: Ctrl-C typed
    const char* reason;
  };
  const Case cases[] = {
      {"main menu", "", "Select a Menu Item or press ? for Help", 0, "Quarvo: ended by SIGINT (Ctrl-C)"},
      {"typing a limit, the cursor shown", "44", " Enter the maximum Mean Motion:? ", 0,
       "Quarvo: ended by SIGINT (Ctrl-C)"},
      {"statistics pause", "1", "Hit any Key to Continue", 0, "Quarvo: ended by SIGINT (Ctrl-C)"},
      {"editor", "56", "Satellite Element Selector/Editor", SIGTERM, "Quarvo: ended by SIGTERM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TmuxSession session;
    session.Start();
    session.WaitForAt(4, 35, "MAIN MENU");
    session.WaitFor("ELEMENTS.TLE (199)");
    for (const char* key = c.keys; *key != '\0'; ++key) {
      session.Type(std::string(1, *key));
      if (key[1] != '\0') session.WaitForGone("MAIN MENU");  // the menu the next key is for
    }
    session.WaitFor(c.shown);
    if (c.signal_number == 0) {
      session.Press("C-c");
    } else {
      session.Signal(c.signal_number);
    }
    EXPECT_EQ(session.WaitForExit(), 128 + (c.signal_number == 0 ? SIGINT : c.signal_number));
    EXPECT_EQ(session.ErrorOutput(), std::string(c.reason) + "\n");
    EXPECT_TRUE(session.TerminalSettingsRestored());
    EXPECT_EQ(session.PaneFormat("#{alternate_on}"), "0");  // back on the normal screen
    EXPECT_EQ(session.PaneFormat("#{cursor_flag}"), "1");   // the cursor shown
    EXPECT_EQ(session.PaneFormat("#{keypad_cursor_flag} #{keypad_flag}"), "0 0");
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      EXPECT_EQ(entry.path().filename().string().find(".quarvo-"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(RealTerminalHandling, CtrlZGivesTheTerminalToTheShellAndFgBringsTheScreenBack) {
  if (!std::filesystem::exists("/bin/bash")) GTEST_SKIP() << "no bash to stop the program from";
  tmux.StartFromShell();
  tmux.WaitForAt(4, 35, "MAIN MENU");
  tmux.WaitFor("ELEMENTS.TLE (199)");
  tmux.Press("C-z");
  ShownScreen shown = tmux.WaitFor("Stopped");
  EXPECT_EQ(tmux.PaneFormat("#{alternate_on} #{cursor_flag}"), "0 1");  // the shell's screen and cursor
  tmux.TypeLine("fg");
  tmux.WaitForAt(4, 35, "MAIN MENU");
  shown = tmux.WaitForAt(22, 27, "ELEMENTS.TLE (199)");
  EXPECT_EQ(shown.At(1, 1).glyph, "┌");
  tmux.Press("m");  // the keys work again
  tmux.WaitForAt(20, 52, "ON ");
  tmux.Press("0");
  tmux.WaitFor("Thank you for using Quarvo!");
  EXPECT_EQ(tmux.ShellExitStatus(), 0);
  EXPECT_EQ(tmux.ErrorOutput(), "");
}

TEST_F(RealTerminalHandling, LosingTheTerminalEndsTheProgram) {
  struct Case {
    const char* where;
    const char* key;
    const char* shown;
  };
  const Case cases[] = {
      {"main menu", "", "Select a Menu Item or press ? for Help"},
      // The shell has the terminal, so the hang-up reaches the shell and not the program.
      {"shell", "9", "Type EXIT to return to Quarvo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TmuxSession session;
    session.Start();
    session.WaitForAt(4, 35, "MAIN MENU");
    session.WaitFor("ELEMENTS.TLE (199)");
    if (*c.key != '\0') session.Press(c.key);
    session.WaitFor(c.shown);
    EXPECT_TRUE(session.Stop()) << "the program still runs without its terminal";
    const std::string reason = "Quarvo: ended by SIGHUP (the terminal was lost)\n";
    const std::string errors = session.ErrorOutput();  // the shell's own words come first
    EXPECT_TRUE(errors.size() >= reason.size() && errors.substr(errors.size() - reason.size()) == reason) << errors;
  }
}

}  // namespace
}  // namespace quarvo::e2e
