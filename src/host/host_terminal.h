#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "screen/terminal.h"

namespace quarvo {

class Screen;

// The terminal the program runs on: the full-screen curses terminal when standard input and
// output are a terminal curses can drive, otherwise the headless one that reads its keys from
// standard input. On a terminal that curses cannot drive (TERM unset, dumb or unknown) the
// headless one still does the unattended runs, and ends an interactive one at once with the
// reason from NoDisplayReason.
std::unique_ptr<Terminal> MakeHostTerminal();

// The one-line reason why the screen cannot be shown on a terminal of type `term`.
std::string NoDisplayReason(const std::string& term);

// The text of the screen as plain lines (UTF-8, trailing blanks removed, blank rows left
// out, each line ended by a line feed), so that the last screen of a run stays readable
// once the terminal is restored. After UsePlainAsciiText (a terminal whose locale is not
// UTF-8) the lines are plain ASCII instead: frames as '+', '-' and '|'.
std::string ScreenText(const Screen& screen);
void UsePlainAsciiText(bool on = true);
void PrintScreenText(const Screen& screen, std::FILE* out);

// The screen as a plain (not full-screen) terminal shows it: the terminal cleared, the rows
// that are not blank with their colours (ANSI SGR sequences; white on
// black is the terminal's own colours, a foreground of 16 and above blinks), the colours
// reset, and the cursor at the screen's cursor. Handing the terminal to the command
// interpreter prints it, so the interpreter starts below "Type EXIT to return to Quarvo" on a
// cleared terminal, EXIT in black on white.
std::string ScreenAsTerminalText(const Screen& screen);

}  // namespace quarvo
