#include "platform/host_terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/curses_terminal.h"
#include "platform/headless_terminal.h"
#include "platform/stop_signals.h"
#include "screen/screen.h"

namespace quarvo {

std::unique_ptr<Terminal> MakeHostTerminal() {
  // Before curses starts, so that its own handlers for these signals stay out of the way.
  InstallStopSignals();
  const char* term = std::getenv("TERM");
  bool terminal = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO) && term != nullptr && *term != '\0' &&
                  std::strcmp(term, "dumb") != 0;
  if (terminal) {
    if (auto curses = CursesTerminal::Open()) return curses;
  }
  return std::make_unique<HeadlessTerminal>(STDIN_FILENO);
}

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = screen.Row(row);
    std::size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    text.append(line, 0, end + 1);
    text += '\n';
  }
  return text;
}

void PrintScreenText(const Screen& screen, std::FILE* out) {
  std::fputs(ScreenText(screen).c_str(), out);
  std::fflush(out);
}

}  // namespace quarvo
