/*
 * Starts and ends the run's log. The header step first compares the log name with the names the
 * program reads or writes, and only a name that matches none of them reaches the write that
 * creates the log anew. A refused name and the normal end both leave by throwing ProgramExit with
 * the exit status and a message, so nothing after those calls runs.
 */
#include "shell/log_file.h"

#include <string>

#include "core/format_repair.h"
#include "core/satellite_names.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/config.h"
#include "shell/product.h"

namespace quarvo {

namespace {

// Ends the program before the log is created when its name is taken by a file in use.
void RefuseLogName(const AppState& state, Screen& screen, const std::string& role) {
  const std::string reason = "the log file " + state.log_file + " is " + role + "; choose another log file name";
  screen.SetColors(7, 0);
  screen.ClearScreen();
  screen.WriteAt(11, 1, FitWidth("  LOG FILE NOT CREATED", Screen::kCols));
  screen.WriteAt(13, 1, FitWidth("  " + state.log_file + " is " + role + " and stays as it is.", Screen::kCols));
  screen.WriteAt(14, 1, FitWidth("  Choose another log file name (/L or line 6 of QUARVO.CFG).", Screen::kCols));
  throw ProgramExit{1, "Quarvo: " + reason};
}

}  // namespace

std::string FileALogNameStandsFor(const AppState& state, std::string_view log_name) {
  const std::pair<std::string_view, std::string_view> files[] = {
      {state.input_file, "the input file"},        {state.select_file, "the select file"},
      {kConfigFileName, "the configuration file"}, {kNameFileName, "the name file"},
      {state.output_file, "the output file"},
  };
  // The first match in the order above decides the wording: a log name equal to both the input and
  // the output file is reported as "the input file".
  for (const auto& [name, role] : files) {
    if (fs::IsSameFile(log_name, name)) return std::string(role);
  }
  return "";
}

void WriteLogHeader(AppState& state, Screen& screen, std::string_view label) {
  const std::string role = FileALogNameStandsFor(state, state.log_file);
  if (!role.empty()) RefuseLogName(state, screen, role);
  std::vector<std::string> lines{FitWidth(std::string("   ") + kProductTitle, 66) + screen.Today(), SeparatorLine()};
  if (!label.empty()) lines.emplace_back(label);
  int error = fs::WriteAllLines(state.log_file, lines);
  // Either open failure is trapped under its own number first, then again as kBadFileNameOrNumber,
  // the error that ends the program.
  if (error == fs::kBadFileName || error == fs::kFileNotFound) {
    ErrorTrap(state.errors, error);
    error = fs::kBadFileNameOrNumber;
  }
  ErrorTrap(state.errors, error);
  state.log_open = true;
}

void QuitProgram(AppState& state, Screen& screen) {
  screen.ClearScreen();
  // The footer is written before the farewell, so a log that can't be written ends the run inside
  // AppendLog and the thanks are not shown.
  AppendLog(state, {"", "    end of Log File"});
  screen.SetColors(7, 0);
  screen.ClearScreen();
  screen.WriteAt(1, 1, "Thank you for using Quarvo!");
  // An unattended run whose job was not done says so: the reason on the screen and on
  // standard error, and status 1 for the script that started it.
  if (state.unattended() && !state.job_failure.empty()) {
    screen.WriteAt(3, 1, FitWidth("Not done: " + state.job_failure, Screen::kCols));
    throw ProgramExit{1, "Quarvo: " + state.job_failure};
  }
  throw ProgramExit{0, ""};
}

}  // namespace quarvo
