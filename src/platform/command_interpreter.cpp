#include "platform/command_interpreter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quarvo {

namespace {

// Runs in the child: the interpreter named by SHELL, else /bin/sh; never returns.
[[noreturn]] void StartInterpreter(const char* shell) {
  // Ctrl+C and Ctrl+\ are the interpreter's again (ignored signals would stay ignored).
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGQUIT, SIG_DFL);
  char* argv[] = {const_cast<char*>(shell), nullptr};
  ::execvp(shell, argv);
  int error = errno;
  char* fallback[] = {const_cast<char*>("/bin/sh"), nullptr};
  if (std::strcmp(shell, "/bin/sh") != 0) ::execv("/bin/sh", fallback);
  std::fprintf(stderr, "Quarvo: cannot start %s: %s\n", shell, std::strerror(error));
  ::_exit(127);
}

}  // namespace

void RunCommandInterpreter(Terminal& terminal) {
  if (!::isatty(STDIN_FILENO)) return;
  const char* shell = std::getenv("SHELL");
  if (shell == nullptr || *shell == '\0') shell = "/bin/sh";

  terminal.Suspend();
  std::fflush(nullptr);
  // While the interpreter runs, Ctrl+C and Ctrl+\ are meant for it, not for Quarvo waiting
  // behind it.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction old_int = {}, old_quit = {};
  ::sigaction(SIGINT, &ignore, &old_int);
  ::sigaction(SIGQUIT, &ignore, &old_quit);

  pid_t child = ::fork();
  if (child == 0) StartInterpreter(shell);
  if (child > 0) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  } else {
    std::fprintf(stderr, "Quarvo: cannot start %s: %s\n", shell, std::strerror(errno));
  }

  ::sigaction(SIGINT, &old_int, nullptr);
  ::sigaction(SIGQUIT, &old_quit, nullptr);
  terminal.Resume();
}

}  // namespace quarvo
