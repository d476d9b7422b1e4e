/*
 * Picks the run's terminal and turns a screen into text for printing once that terminal is given
 * back. PrintScreenText takes its text from ScreenText, which gets each row from PrintedRow. The
 * shared flag plain_ascii_text chooses between UTF-8 and ASCII there, so it must be set before the
 * text is made.
 */
#include "platform/host_terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/curses_terminal.h"
#include "platform/headless_terminal.h"
#include "platform/narrow_glyph.h"
#include "platform/stop_signals.h"
#include "screen/screen.h"

namespace quarvo {

std::string NoDisplayReason(const std::string& term) {
  const std::string what = term.empty()       ? "TERM is not set"
                           : term == "dumb"   ? "the terminal type TERM=dumb cannot show the 80x25 screen"
                                              : "the terminal type TERM=" + term + " is unknown here";
  return "Quarvo: " + what +
         "; set TERM to the terminal's type (for instance TERM=xterm-256color). The unattended runs /P, /C and /E"
         " work on any terminal.";
}

std::unique_ptr<Terminal> MakeHostTerminal() {
  // Before curses starts, so that its own handlers for these signals stay out of the way.
  InstallStopSignals();
  auto headless = std::make_unique<HeadlessTerminal>(STDIN_FILENO);
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return headless;  // a script's run

  const char* term = std::getenv("TERM");
  const std::string type = term == nullptr ? "" : term;
  // An unset, empty or dumb TERM never reaches curses. A type that curses cannot open falls
  // through to the same headless terminal, which then carries the reason.
  if (!type.empty() && type != "dumb") {
    if (auto curses = CursesTerminal::Open()) return curses;
  }
  headless->set_no_display(NoDisplayReason(type));
  return headless;
}

namespace {

bool plain_ascii_text = false;

}  // namespace

void UsePlainAsciiText(bool on) { plain_ascii_text = on; }

// One row as the text printed after the screen is given back.
std::string PrintedRow(const Screen& screen, int row) {
  if (!plain_ascii_text) return screen.Row(row);
  std::string line = screen.RowBytes(row);
  // One byte gives one ASCII character, so the columns stay aligned.
  for (char& c : line) c = AsciiGlyphOf(static_cast<unsigned char>(c));
  return line;
}

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = PrintedRow(screen, row);
    std::size_t end = line.find_last_not_of(' ');
    // A blank row has no last character: npos + 1 would wrap to 0 and leave an empty line. For "
    // AB  " end is 3 and four characters are kept.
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
