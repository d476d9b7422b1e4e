#include "support/program_run.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/harness.h"

namespace quarvo::testing {

namespace {

// Runs `command` with the shell, its standard output read and standard error (unless the
// command sends it elsewhere) kept in a file.
ProgramRun RunShellCommand(const std::string& command) {
  ProgramRun run;
  std::FILE* pipe = ::popen((command + " 2>.stderr.txt").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = ReadFile(".stderr.txt");
  std::remove(".stderr.txt");
  return run;
}

}  // namespace

ProgramRun RunProgramBinary(const std::string& args, const std::string& input, const std::string& shell_prefix) {
  return RunShellCommand(shell_prefix + std::string(QUARVO_BINARY) + " " + args + " <" + input);
}

ProgramRun RunProgramInPipeline(const std::string& upstream, const std::string& args) {
  return RunShellCommand(upstream + " | " + std::string(QUARVO_BINARY) + " " + args);
}

ProgramRun RunProgramOnTerminal(const char* term, const std::string& args) {
  // ncurses loses its first record when it is asked for a terminal type it does not know;
  // the leak checker of the test build is told that this one is the library's.
  WriteFile("lsan.supp", "leak:new_prescr\n");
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
  ProgramRun run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(keyboard, buffer, sizeof buffer)) > 0;)
    run.out.append(buffer, static_cast<std::size_t>(n));
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  ::close(keyboard);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::remove("lsan.supp");
  return run;
}

}  // namespace quarvo::testing
