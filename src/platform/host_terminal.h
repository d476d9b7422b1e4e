#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "screen/terminal.h"

namespace quarvo {

class Screen;

// The terminal the program runs on: the full-screen curses terminal when standard input and
// output are a terminal curses can drive, otherwise the headless one that reads its keys from
// standard input.
std::unique_ptr<Terminal> MakeHostTerminal();

// The text of the screen as plain lines (UTF-8, trailing blanks removed, blank rows left
// out, each line ended by a line feed), so that the last screen of a run stays readable
// once the terminal is restored.
std::string ScreenText(const Screen& screen);
void PrintScreenText(const Screen& screen, std::FILE* out);

}  // namespace quarvo
