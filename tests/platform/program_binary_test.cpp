// The real program run headless, as a script would run it: standard input not a terminal,
// output captured, exit status checked.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/harness.h"

namespace quarvo {
namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

// Runs the program with standard input read from `source` (a file or a device).
RunResult RunQuarvoFrom(const std::string& args, const std::string& source) {
  std::string command = std::string(QUARVO_BINARY) + " " + args + " <" + source + " 2>stderr.txt";
  RunResult run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

RunResult RunQuarvo(const std::string& args, const std::string& input = "") {
  testing::WriteFile("keys.in", input);
  return RunQuarvoFrom(args, "keys.in");
}

TEST(ProgramBinary, UsageScreenIsPrintedAndEndsWithStatus0) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("/H");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Usage:"), std::string::npos);
  EXPECT_NE(run.out.find("  /Z sets checksum value of '+' to '2' otherwise it is '0'."), std::string::npos);
  EXPECT_NE(run.out.find("  /I followed without a space by a filename designates the input data file."),
            std::string::npos);
  EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));
}

TEST(ProgramBinary, AutomatedRunWithoutInputEndsWithTheStartError) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("/P");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("ERROR  !!  ERROR  !!  ERROR  !!  ERROR"), std::string::npos);
  EXPECT_NE(testing::ReadFile("stderr.txt").find("Quarvo"), std::string::npos);
}

TEST(ProgramBinary, KeysFromStandardInputDriveTheMenu) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("/X", "0");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
}

TEST(ProgramBinary, ARunThatKeepsWaitingAfterTheInputEndsStops) {
  testing::TempDir dir;
  // Without a configuration file the start pauses for a key; Esc from the exhausted input
  // answers it, and the main menu's Esc then quits.
  RunResult run = RunQuarvo("");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
}

TEST(ProgramBinary, AStandardInputThatSendsNoKeysEndsLikeAUsedUpOne) {
  testing::TempDir dir;
  RunResult run = RunQuarvoFrom("/X", "/dev/zero");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
}

TEST(ProgramBinary, VersionIsPrinted) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Quarvo 1.8\n");
}

}  // namespace
}  // namespace quarvo
