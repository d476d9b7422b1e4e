#pragma once

namespace quarvo {

struct AppState;
struct Features;
class Screen;

// The main menu: the one resting state of an interactive run. Left only through
// QuitProgram (or, in automated mode, by the end of "Write New File").
[[noreturn]] void MainMenu(AppState& state, Screen& screen, const Features& features, bool full_entry = true);

// Main menu item 2's action: the selective output on a working table of its own; in
// automated mode the program then ends through QuitProgram.
void WriteNewFileAction(AppState& state, Screen& screen, const Features& features);

// Main menu item 9: the operating system's command interpreter on a cleared screen ("Type
// EXIT to return to Quarvo"); all state is kept. The caller redraws the main screen.
void StartCommandInterpreter(AppState& state, Screen& screen, const Features& features);

}  // namespace quarvo
