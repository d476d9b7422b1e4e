#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/tmux_session.h"
#include "support/harness.h"

namespace quarvo::e2e {

// A user's folder with the bundled demo files (ELEMENTS.TLE of 199 sets, AMATEUR.SEL of 7
// satellites and a QUARVO.CFG naming them) and a terminal to run the program in.
class RealTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests are skipped";
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUARVO_SOURCE_DIR) + "/demo")) {
      std::filesystem::copy_file(entry.path(), entry.path().filename());
    }
  }

  // Starts the program and waits for its main menu, drawn once the input file is loaded.
  void StartAtMainMenu(const std::string& args = "", const TerminalType& type = {}) {
    tmux.Start(args, type);
    tmux.WaitForAt(4, 35, "MAIN MENU");
    tmux.WaitForAt(22, 10, "Input Data File: ELEMENTS.TLE (");
  }
  // Waits for the main menu again after an action.
  ShownScreen BackAtMainMenu() {
    tmux.WaitForAt(4, 35, "MAIN MENU");
    return tmux.WaitForAt(18, 21, "Select a Menu Item or press ? for Help");
  }
  // Quits from the main menu and checks that the program ended well.
  void QuitFromMainMenu() {
    tmux.Press("0");
    EXPECT_EQ(tmux.WaitForExit(), 0);
    EXPECT_TRUE(Has(tmux.History(), "Thank you for using Quarvo!")) << tmux.History();
  }

  std::string Log() const { return testing::ReadFile("QUARVO.LOG"); }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  testing::TempDir dir;  // first made, last gone: the session ends before the folder goes
  TmuxSession tmux;
};

}  // namespace quarvo::e2e
