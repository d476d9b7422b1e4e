#pragma once

#include <string>

#include "core/element_set.h"
#include "core/error_flags.h"
#include "screen/cell.h"
#include "screen/layout.h"  // ColorScheme, the four colour roles
#include "screen/menu.h"    // MenuCursor, shared by the main menu and the selection criteria menu

namespace quarvo {

inline constexpr int kOn = -1;  // flags are -1 for on and 0 for off everywhere
inline constexpr int kOff = 0;

// Output format as the switches leave it before it is settled, and as it is afterwards.
inline constexpr int kFormatNasa = 0;
inline constexpr int kFormatAmsat = -1;
inline constexpr int kFormatChosenNasa = 9;    // /N on the command line
inline constexpr int kFormatChosenAmsat = 10;  // /A on the command line

// The application state every feature shares, set up at start and passed by reference.
struct AppState {
  std::string input_file;
  std::string output_file;
  std::string log_file = "QUARVO.LOG";
  std::string select_file;

  std::string automated_mode = "NO";
  std::string filtering = "OFF";  // MM / INC filtering, "ON" or "OFF"

  // Selection limits as typed, and the original defaults that "Get Original Defaults" restores.
  std::string min_mean_motion, max_mean_motion, min_inclination, max_inclination;
  std::string default_min_mean_motion = "13";
  std::string default_max_mean_motion = "17";
  std::string default_min_inclination = "28";
  std::string default_max_inclination = "152";

  std::string write_new_file = "NO";
  std::string monochrome;     // "ON" after /M
  std::string config_bypass;  // "YES" after /X

  ColorScheme colors;
  int plus_value = 0;  // 0, or 2 after /Z

  int element_count = 0;
  int select_count = 0;
  int failure_counter = 0;

  int select_active = kOff;
  int epoch_day_extension = kOn;
  int verify_correct = kOff;
  int auto_conversion = kOff;
  int epoch_day_run = kOff;
  int strip_plus = kOff;

  float utc_offset = 0.0f;
  int output_format = kFormatNasa;
  bool output_format_applied = false;  // the command line's /N or /A has been applied once

  ErrorFlags errors;
  // The one-line reason a feature could not do its job ("" while all went well). An
  // unattended run that ends with it set exits with status 1 and prints it on standard error.
  std::string job_failure;
  // The log was created anew by this run's header, so later reports and a fatal error land
  // in it.
  bool log_open = false;
  ElementTable table{kTableCapacity};
  MenuCursor cursor;

  bool automated() const { return automated_mode == "YES"; }
  // One of the runs that do their job without a key press: /P, /C or /E.
  bool unattended() const { return automated() || auto_conversion != kOff || epoch_day_run != kOff; }
};

// Records why a feature could not do its job; the first reason of a run is the one kept.
inline void FailJob(AppState& state, std::string reason) {
  if (state.job_failure.empty()) state.job_failure = std::move(reason);
}

// /M and every automated run: all three pairs 7 on 0, blinking white.
inline void SetMonochrome(AppState& state) {
  state.colors = ColorScheme{};
}

}  // namespace quarvo
