#pragma once

#include <functional>

#include "shell/app_state.h"

namespace quarvo {

class Screen;

// The feature subsystems as the shell reaches them: the main menu and the unattended runs
// call through this table, which the program's entry fills in. An entry left empty is a
// menu item that does nothing.
struct Features {
  // Statistics (write-new-file marker "NO") or the selective output ("YES"), on a working
  // table of `capacity` sets.
  std::function<void(AppState&, Screen&, int capacity)> analyse_input_file;
  // Age analysis; `automated` logs every set's age without asking.
  std::function<void(AppState&, Screen&, bool automated, int capacity)> analyse_ages;
  // The menu actions of "Verify CheckSums" and "Correct CheckSums Write New File" (the
  // latter strips plus signs first under /B).
  std::function<void(AppState&, Screen&)> verify_checksums;
  std::function<void(AppState&, Screen&)> correct_checksums;
  // AMSAT to NASA 2-Line conversion.
  std::function<void(AppState&, Screen&)> convert_amsat;
  // The file utilities menu and the help pages.
  std::function<void(AppState&, Screen&)> file_utilities;
  std::function<void(AppState&, Screen&, int capacity)> help;
  // The operating system's interactive command interpreter, waited for.
  std::function<void(Screen&)> run_command_interpreter;
};

}  // namespace quarvo
