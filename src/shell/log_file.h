#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "screen/cp437.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"

namespace quarvo {

class Screen;

// Two blanks and 76 characters 196: ends every report in the log.
inline std::string SeparatorLine() { return "  " + std::string(76, cp437::kHorizontal); }
// Two blanks and 76 hyphens: separates sections inside a report.
inline std::string HyphenLine() { return "  " + std::string(76, '-'); }

// One open-write-close of a group of report lines at the end of the log file (created when
// it does not exist). A log that cannot be opened ends the program ("Bad file name or
// number"), as does any other write failure.
inline void AppendLog(AppState& state, const std::vector<std::string>& lines) {
  int error = fs::AppendLines(state.log_file, lines);
  if (error == fs::kBadFileName || error == fs::kFileNotFound) {
    ErrorTrap(state.errors, error);
    error = fs::kBadFileNameOrNumber;
  }
  ErrorTrap(state.errors, error);
}

// Run labels of the unattended runs.
inline constexpr std::string_view kLabelAutomated = "    AUTOMATED PROCESSING RUN";
inline constexpr std::string_view kLabelConversion = "    AUTOMATED CONVERSION PROCESSING RUN";
inline constexpr std::string_view kLabelEpochDay = "    AUTOMATED EPOCH DAY CHECK PROCESSING RUN";

// What `log_name` stands for when it names a file the program reads or writes ("the input
// file", "the select file" ...), or "": a log of that name would destroy the file.
std::string FileALogNameStandsFor(const AppState& state, std::string_view log_name);

// Creates the log anew: the title with the date from column 67, the separator line and the
// run label, if any.
void WriteLogHeader(AppState& state, Screen& screen, std::string_view label = {});

// The normal end: log footer, "Thank you for using Quarvo!", status 0.
[[noreturn]] void QuitProgram(AppState& state, Screen& screen);

}  // namespace quarvo
