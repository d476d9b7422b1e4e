#pragma once

namespace quarvo {

class Screen;

// The full-screen texts that end the program from the command line. No log footer is
// written. The usage screen ends with status 0, the two error screens with status 1.
[[noreturn]] void ShowUsage(Screen& screen);
[[noreturn]] void ShowStartError(Screen& screen);
[[noreturn]] void ShowTooManySets(Screen& screen);

}  // namespace quarvo
