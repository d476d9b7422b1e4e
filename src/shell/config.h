#pragma once

#include <cstddef>
#include <string>

#include "shell/app_state.h"

namespace quarvo {

inline constexpr const char* kConfigFileName = "QUARVO.CFG";
inline constexpr int kConfigLines = 18;

// The values of the configuration file, in file order (lines 1 to 18).
struct Config {
  float utc_offset = 0.0f;
  std::string input_file;
  std::string output_file = "OUTPUT.TLE";
  OutputFormat output_format = OutputFormat::kNasa;  // line 4: 0, or -1 for AMSAT
  bool epoch_day_extension = true;                   // line 5: -1 on, 0 off
  std::string log_file = "QUARVO.LOG";
  std::string select_file;
  bool select_active = false;  // line 8: -1 on, 0 off
  std::string min_mean_motion, max_mean_motion, min_inclination, max_inclination;
  int main_fg = 7, main_bg = 0, menu_fg = 7, menu_bg = 0, border_fg = 7, border_bg = 0;
};

// Reads "QUARVO.CFG" into the application state by the precedence rules (names from the
// command line win, /N and /A win over line 4 at the first reading, /M over the colours).
// A file that cannot be found, or that ends before line 18, reads its missing lines as empty
// lines (the file-not-found flag is set for a missing file). Numbers out of range read as
// the defaults: a UTC offset beyond a day as 0, a colour the screen does not have as white
// (foregrounds) or black (backgrounds). BlinkColor is recomputed.
// A file that is not a configuration file (see ConfigFileProblem) changes nothing.
void ReadConfig(AppState& state);
// Why "QUARVO.CFG" is no configuration file, "" when it is one or cannot be opened: a line
// among the 18 that holds control characters (binary data, NUL bytes) or is longer than
// kMaxConfigLine characters, which no name or number of the file can be.
inline constexpr std::size_t kMaxConfigLine = 255;
std::string ConfigFileProblem();
// Creates "QUARVO.CFG" anew with the 18 lines of `config`; returns the error number. The
// old file is replaced only once the new content is completely written.
int WriteConfig(const Config& config);

// The values in force as the configuration file holds them.
Config CurrentConfig(const AppState& state);

// Lets line 4 of the file decide the output format again at the next reading: the editor's
// save clears the mark that /N or /A left when they were applied at the first reading.
void ClearOutputFormatMark(AppState& state);

}  // namespace quarvo
