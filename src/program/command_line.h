#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvo {

struct AppState;
class Screen;

inline constexpr int kMaxCommandWords = 10;

// Splits the command-line tail at blanks and tabs into at most `max_words` words; the rest
// of the tail after that is ignored.
std::vector<std::string> SplitCommandLine(std::string_view tail, int max_words = kMaxCommandWords);

// Applies one command-line word (already upper-cased): "/" or "-", the switch letter and,
// for /I, /O, /L and /S, the file name; or one of the long words --HELP, --VERSION and
// --QUIET. Other words are ignored.
void ApplySwitch(AppState& state, Screen& screen, std::string_view word);

// Ends the program before anything is read or written because of a switch that cannot be
// used: `reason` ("Quarvo: ..."), on the screen and on standard error; status 1.
[[noreturn]] void RefuseSwitch(Screen& screen, const std::string& reason);

// Settles the output format for a run that does not read the configuration file:
// AMSAT when /A was given, NASA 2-Line otherwise.
void SettleOutputFormat(AppState& state);

}  // namespace quarvo
