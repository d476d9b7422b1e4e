/*
 * Picks the terminal a run works with and turns a screen into text that outlives the full-screen
 * display. MakeHostTerminal tries curses only when both standard streams are terminals, and
 * otherwise hands out a headless one. ScreenText gives plain rows and ScreenAsTerminalText gives
 * the same screen in colour through escape sequences. The plain rows depend on a process-wide
 * flag, which CursesTerminal::Open sets when the locale is not UTF-8, so that must happen before
 * they are printed.
 */
#include "host/host_terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/curses_terminal.h"
#include "host/headless_terminal.h"
#include "host/narrow_glyph.h"
#include "host/stop_signals.h"
#include "screen/screen.h"
#include "text/cp437.h"

namespace quarvo {

std::string NoDisplayReason(const std::string& term) {
  const std::string what = term.empty()     ? "TERM is not set"
                           : term == "dumb" ? "the terminal type TERM=dumb cannot show the 80x25 screen"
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
  if (!type.empty() && type != "dumb") {
    // A null result, as for a type curses does not know, falls through to the headless terminal,
    // which then carries the reason.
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
  for (char& c : line) c = AsciiGlyphOf(static_cast<unsigned char>(c));
  return line;
}

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = PrintedRow(screen, row);
    std::size_t end = line.find_last_not_of(' ');
    // Blank rows are dropped, not printed as empty lines, so the text can have fewer lines than
    // the screen has rows.
    if (end == std::string::npos) continue;
    text.append(line, 0, end + 1);
    text += '\n';
  }
  return text;
}

namespace {

// The SGR parameters of a cell's colours. The screen's colour numbers are the PC's (1 blue,
// 4 red ...); the terminal's are ANSI (1 red, 4 blue ...).
std::string ColorParameters(const Cell& cell) {
  // Indexed by the PC colour: bright red (12) on blue (1) gives 90 + 1 and 40 + 4, so "0;91;44".
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int fg = cell.fg & 15;
  const bool blink = cell.fg >= 16;
  if (fg == 7 && cell.bg == 0 && !blink) return "0";
  // The leading 0 clears what the previous cell set; without it blinking would carry over into
  // cells that do not blink.
  std::string params = "0;";
  if (blink) params += "5;";
  params += std::to_string((fg >= 8 ? 90 : 30) + kAnsi[fg & 7]) + ";" + std::to_string(40 + kAnsi[cell.bg & 7]);
  return params;
}

}  // namespace

std::string ScreenAsTerminalText(const Screen& screen) {
  std::string text = "\x1b[0m\x1b[H\x1b[2J";
  for (int row = 1; row <= Screen::kRows; ++row) {
    const std::string bytes = screen.RowBytes(row);
    const std::size_t end = bytes.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    // Holds at each row's start because the text opens with a reset and a row that ends in colour
    // is reset below.
    std::string current = "0";
    // Skipped rows send nothing, so each row is placed by its number rather than by line feeds.
    text += "\x1b[" + std::to_string(row) + ";1H";
    for (std::size_t i = 0; i <= end; ++i) {
      const Cell& cell = screen.CellAt(row, static_cast<int>(i) + 1);
      const std::string params = ColorParameters(cell);
      if (params != current) {
        text += "\x1b[" + params + "m";
        current = params;
      }
      text += cp437::ToUtf8(std::string(1, static_cast<char>(cell.ch)));
    }
    if (current != "0") text += "\x1b[0m";
  }
  text += "\x1b[" + std::to_string(screen.CursorRow()) + ";" + std::to_string(screen.CursorCol()) + "H";
  return text;
}

void PrintScreenText(const Screen& screen, std::FILE* out) {
  std::fputs(ScreenText(screen).c_str(), out);
  std::fflush(out);
}

}  // namespace quarvo
