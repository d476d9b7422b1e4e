#pragma once

#include "screen/terminal.h"

namespace quarvo {

// Hands the terminal to the user's interactive command interpreter (the SHELL environment
// variable, else /bin/sh) and waits until the user leaves it, with exit or, as the screen
// says, EXIT. Without a terminal on standard input nothing is started, so that an unattended
// run cannot hang in it.
void RunCommandInterpreter(Terminal& terminal);

}  // namespace quarvo
