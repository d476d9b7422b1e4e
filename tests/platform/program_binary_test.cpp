// The real program run headless, as a script would run it: standard input not a terminal,
// output captured, exit status checked.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
  // Asking for the usage screen must not start a log, which would leave a file behind for a mere
  // question.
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

// /dev/zero delivers zero bytes without end, so the program never sees an end of file. It has to
// give up by itself, or this run would not return.
TEST(ProgramBinary, AStandardInputThatSendsNoKeysEndsLikeAUsedUpOne) {
  testing::TempDir dir;
  RunResult run = RunQuarvoFrom("/X", "/dev/zero");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
}

// Whether process `pid` has installed a handler for `signal_number` (its SigCgt mask).
bool CatchesSignal(pid_t pid, int signal_number) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) == 0) {
      // substr(7) drops "SigCgt:", and stoull skips the blank space before the hexadecimal mask.
      // Signal n is bit n - 1: for SIGTERM, 15, a mask of 4000 shifted right by 14 leaves 1.
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal_number - 1)) & 1;
    }
  }
  // Also reached when the status file cannot be opened; the caller then simply asks again.
  return false;
}

// The test forks by itself because it needs the process number to signal and an input that stays
// open. The signal is sent once its handler is seen to be installed; earlier it would kill the
// program without a message.
TEST(ProgramBinary, AStopSignalEndsTheRunByThatSignalWithTheReasonAndNoFileLeftBehind) {
  const std::pair<int, const char*> signals[] = {{SIGTERM, "Quarvo: ended by SIGTERM"},
                                                 {SIGHUP, "Quarvo: ended by SIGHUP (the terminal was lost)"},
                                                 {SIGINT, "Quarvo: ended by SIGINT (Ctrl-C)"}};
  for (const auto& [signal_number, reason] : signals) {
    SCOPED_TRACE(reason);
    testing::TempDir dir;
    // Eighteen empty lines are enough for a configuration file to be there, since the start
    // behaves differently without one.
    testing::WriteFile("QUARVO.CFG", testing::Crlf(std::vector<std::string>(18)));
    int keys[2];
    ASSERT_EQ(::pipe(keys), 0);
    const pid_t pid = ::fork();
    // The child puts the pipe and the two files in place of its standard streams. Should execl
    // fail, _exit ends it without running the test program's own exit handlers, and the checks
    // below see a normal exit instead of a signal.
    if (pid == 0) {
      ::dup2(keys[0], 0);
      ::close(keys[1]);
      const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execl(QUARVO_BINARY, QUARVO_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(keys[0]);
    // The start, then the main menu, waits for keys from the pipe, which stays open.
    for (int i = 0; i < 500 && !CatchesSignal(pid, signal_number); ++i) ::usleep(10000);
    ::kill(pid, signal_number);
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    ::close(keys[1]);
    // Catching the signal and then leaving with an exit status would fail here. The parent must
    // see a death by the signal itself, as a shell does when it decides whether to go on with a
    // script.
    ASSERT_TRUE(WIFSIGNALED(raw));
    EXPECT_EQ(WTERMSIG(raw), signal_number);
    EXPECT_EQ(testing::ReadFile("stderr.txt"), std::string(reason) + "\n");
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      EXPECT_EQ(entry.path().filename().string().find(".quarvo-"), std::string::npos) << entry.path();
    }
  }
}

// Runs the program on a pseudo terminal with the given TERM (nullptr: unset); returns what
// it wrote there and its exit status.
RunResult RunOnTerminal(const char* term, const std::string& args) {
  // ncurses loses its first record when it is asked for a terminal type it does not know;
  // the leak checker of the test build is told that this one is the library's.
  testing::WriteFile("lsan.supp", "leak:new_prescr\n");
  const std::string suppressions = "suppressions=" + (std::filesystem::current_path() / "lsan.supp").string();
  int keyboard = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const pid_t pid = ::forkpty(&keyboard, nullptr, nullptr, &size);
  if (pid == 0) {
    ::setenv("LSAN_OPTIONS", suppressions.c_str(), 1);
    if (term != nullptr) {
      ::setenv("TERM", term, 1);
    } else {
      ::unsetenv("TERM");
    }
    ::execl("/bin/sh", "sh", "-c", (std::string(QUARVO_BINARY) + " " + args).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  RunResult run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(keyboard, buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<std::size_t>(n));
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  ::close(keyboard);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

TEST(ProgramBinary, ATerminalThatCannotShowTheScreenGetsTheReasonWhileUnattendedRunsStillWork) {
  testing::TempDir dir;
  testing::WriteFile("QUARVO.CFG", testing::Crlf(std::vector<std::string>(18)));
  testing::WriteFile("in.tle", testing::Crlf(testing::SampleLines(3)));
  struct Case {
    const char* term;
    const char* reason;
  };
  const Case cases[] = {
      {"dumb", "Quarvo: the terminal type TERM=dumb cannot show the 80x25 screen; set TERM"},
      {"no-such-terminal", "Quarvo: the terminal type TERM=no-such-terminal is unknown here; set TERM"},
      {nullptr, "Quarvo: TERM is not set; set TERM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    for (const char* args : {"", "/X"}) {
      RunResult run = RunOnTerminal(c.term, args);
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
      EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));  // nothing was started
    }
    RunResult run = RunOnTerminal(c.term, "/E /Iin.tle");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
    EXPECT_NE(testing::ReadFile("QUARVO.LOG").find("EPOCH DAY AGE ANALYSIS"), std::string::npos);
    std::filesystem::remove("QUARVO.LOG");
  }
}

TEST(ProgramBinary, VersionIsPrinted) {
  testing::TempDir dir;
  RunResult run = RunQuarvo("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Quarvo 1.8\n");
}

}  // namespace
}  // namespace quarvo
