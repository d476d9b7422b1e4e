#pragma once

#include <string_view>

namespace quarvo {

class Screen;

// The full-screen texts that end the program from the command line. No log footer is
// written. The usage screen ends with status 0, the two error screens with status 1 and the
// reason on standard error: the file (or the switch that names none) and a plain reason,
// "Quarvo: NOPE.TLE: file not found".
[[noreturn]] void ShowUsage(Screen& screen);
[[noreturn]] void ShowStartError(Screen& screen, std::string_view file, std::string_view reason);
// `capacity` is the number of sets the run holds, `file` the file that holds more, "" when
// it is not known; `what` what it holds. The reason names the option that holds more, up to
// the largest capacity.
[[noreturn]] void ShowTooManySets(Screen& screen, int capacity, std::string_view file = {},
                                  std::string_view what = "element sets");

}  // namespace quarvo
