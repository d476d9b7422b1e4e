#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvo {

namespace fs {
class StandardStreams;
}  // namespace fs

struct AppState;
struct CommandOptions;
struct Features;
class Screen;

// The program's start: defaults, switches, then exactly one of the bypass to the main menu,
// the three unattended runs or the interactive start. Never returns normally: every way
// ends through ProgramExit. The switches of `tail` are applied to `options`, the object
// `state.options` refers to; from then on the run only reads them.
[[noreturn]] void StartProgram(CommandOptions& options, AppState& state, Screen& screen, const Features& features,
                               std::string_view tail);
// The same with the words of the command line as the system passed them (the program's
// arguments): each is one word, blanks and all, and only the first 10 are read.
[[noreturn]] void StartProgram(CommandOptions& options, AppState& state, Screen& screen, const Features& features,
                               std::vector<std::string> words);

// How the program ended, for the operating system: the exit status, the message for
// standard error ("" for none), and whether the last screen is printed on standard output.
struct ProgramEnd {
  int status = 0;
  std::string message;
  bool print_screen = true;
};

// Runs the start and turns every way the program ends into its exit status: the normal
// quit and the usage screen 0; the error screens, the too-many-sets screen and errors that
// end the program 1 (the message then says why, for standard error). The last screen is not
// printed after an unattended run that is quiet or wrote its output to standard output.
// The run takes standard input and output of its own (/I-, /O-).
ProgramEnd RunProgram(Screen& screen, const Features& features, std::string_view tail);
// The same with the program's arguments as its words (a name with blanks stays one word),
// and the standard streams of the program: they are in force for the run, and what the run
// held for standard output stays in them for the caller.
ProgramEnd RunProgram(Screen& screen, const Features& features, std::vector<std::string> words,
                      fs::StandardStreams& streams);
// The same with the status returned and the message in `message`.
int RunProgram(Screen& screen, const Features& features, std::string_view tail, std::string& message);

}  // namespace quarvo
