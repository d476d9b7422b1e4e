#include "shell/log_file.h"

#include "screen/program_exit.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/product.h"

namespace quarvo {

void WriteLogHeader(AppState& state, Screen& screen, std::string_view label) {
  std::vector<std::string> lines{FitWidth(std::string("   ") + kProductTitle, 66) + screen.Today(), SeparatorLine()};
  if (!label.empty()) lines.emplace_back(label);
  int error = fs::WriteAllLines(state.log_file, lines);
  if (error == fs::kBadFileName || error == fs::kFileNotFound) {
    ErrorTrap(state.errors, error);
    error = fs::kBadFileNameOrNumber;
  }
  ErrorTrap(state.errors, error);
}

void QuitProgram(AppState& state, Screen& screen) {
  screen.ClearScreen();
  AppendLog(state, {"", "    end of Log File"});
  screen.SetColors(7, 0);
  screen.ClearScreen();
  screen.WriteAt(1, 1, "Thank you for using Quarvo!");
  throw ProgramExit{0, ""};
}

}  // namespace quarvo
