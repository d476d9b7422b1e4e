#pragma once

#include <string_view>

namespace quarvo {

struct AppState;
struct Features;
class Screen;

// The program's start: defaults, switches, then exactly one of the bypass to the main menu,
// the three unattended runs or the interactive start. Never returns normally: every way
// ends through ProgramExit.
[[noreturn]] void StartProgram(AppState& state, Screen& screen, const Features& features, std::string_view tail);

// Runs the start and turns every way the program ends into its exit status: the normal
// quit and the usage screen 0; the error screens, the too-many-sets screen and errors that
// end the program 1 (`message` then says why, for standard error).
int RunProgram(Screen& screen, const Features& features, std::string_view tail, std::string& message);

}  // namespace quarvo
