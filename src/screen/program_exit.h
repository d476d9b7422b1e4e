#pragma once

#include <string>

namespace quarvo {

// Thrown to end the program: the normal quit, the usage and error screens, an error that the
// error trap does not turn into a flag. The entry point catches it, restores the terminal,
// prints the final screen and returns `status` to the operating system; a non-empty
// `message` also goes to standard error.
struct ProgramExit {
  int status = 0;
  std::string message;
};

}  // namespace quarvo
