#include "host/command_interpreter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quarvo {

namespace {

// The screen tells the user to type EXIT to return, as the command interpreters of the
// original system took their commands in any case. Here EXIT is made a name for exit: for
// bash an exported function, for the POSIX shells (dash, ksh, bash as sh) an alias in the
// start-up file that ENV names, a pipe that holds it (and then reads the user's own ENV file).
// Runs in the child.
void TeachExit() {
  ::setenv("BASH_FUNC_EXIT%%", "() { builtin exit \"$@\"; }", 1);
  std::string startup = "alias EXIT=exit\n";
  if (const char* own = std::getenv("ENV"); own != nullptr && *own != '\0') startup += std::string(". ") + own + "\n";
  int lines[2];
  if (::pipe(lines) != 0) return;
  const bool written = ::write(lines[1], startup.data(), startup.size()) == static_cast<ssize_t>(startup.size());
  ::close(lines[1]);
  if (written) ::setenv("ENV", ("/dev/fd/" + std::to_string(lines[0])).c_str(), 1);
}

// Runs in the child: the interpreter named by SHELL, else /bin/sh; never returns.
[[noreturn]] void StartInterpreter(const char* shell) {
  // Ctrl+C and Ctrl+\ are the interpreter's again (ignored signals would stay ignored).
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGQUIT, SIG_DFL);
  TeachExit();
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
