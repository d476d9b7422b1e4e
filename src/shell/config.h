#pragma once

#include <string>

namespace quarvo {

struct AppState;

inline constexpr const char* kConfigFileName = "QUARVO.CFG";

// The values of the configuration file, in file order (lines 1 to 18).
struct Config {
  float utc_offset = 0.0f;
  std::string input_file;
  std::string output_file = "OUTPUT.TLE";
  int output_format = 0;
  int epoch_day_extension = -1;
  std::string log_file = "QUARVO.LOG";
  std::string select_file;
  int select_active = 0;
  std::string min_mean_motion, max_mean_motion, min_inclination, max_inclination;
  int main_fg = 7, main_bg = 0, menu_fg = 7, menu_bg = 0, border_fg = 7, border_bg = 0;
};

// Reads "QUARVO.CFG" into the application state by the precedence rules (names from the
// command line win, /N and /A win over line 4 at the first reading, /M over the colours).
void ReadConfig(AppState& state);
// Creates "QUARVO.CFG" anew with the 18 lines of `config`; returns the error number.
int WriteConfig(const Config& config);

}  // namespace quarvo
