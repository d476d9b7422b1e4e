#include "checksums/checksum_run.h"

#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "shell/log_file.h"

namespace quarvo {

SetReadResult LoadSetsForCheck(AppState& state, Screen& screen, ElementTable& table) {
  screen.WriteAt(2, 35, Blanks(8), state.colors.menu);
  screen.WriteAt(11, 28, "LOADING SATELLITE ELEMENTS", state.colors.main);
  SetReadResult result = ReadElementSets(state.input_file, table);
  state.element_count = result.sets;
  return result;
}

void ReportProblem(AppState& state, std::vector<std::string>& problems, const std::vector<std::string>& lines) {
  std::vector<std::string> log;
  for (const auto& text : lines) {
    log.push_back("    " + text);
    problems.push_back(text);
  }
  log.push_back(SeparatorLine());
  AppendLog(state, log);
}

void ShowProblems(const AppState& state, Screen& screen, const std::vector<std::string>& problems) {
  int row = 17 - static_cast<int>(problems.size());
  for (const auto& text : problems) {
    if (row >= 6) screen.WriteAt(row, 3, FitWidth(text, 78), state.colors.main);
    ++row;
  }
}

std::string WriteFailureText(std::string_view name, int error, bool replacing) {
  std::string text = "FAILED to WRITE " + std::string(name) + " (" + ErrorMessage(error) + ")";
  if (replacing) text += " -- file left unchanged";
  return text;
}

}  // namespace quarvo
