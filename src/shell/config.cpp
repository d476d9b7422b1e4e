#include "shell/config.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "core/utc_offset.h"
#include "platform/file_system.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

using ConfigText = std::array<std::string, kConfigLines>;

constexpr const char* kDefaultOutputName = "OUTPUT.TLE";
constexpr const char* kDefaultLogName = "QUARVO.LOG";

// The 18 lines as typed; lines the file does not have (or a file that does not open) read
// as empty lines.
ConfigText ReadConfigLines(AppState& state) {
  ConfigText lines;
  fs::TextReader reader;
  ErrorTrap(state.errors, reader.Open(kConfigFileName), kConfigFileName);
  if (!reader.IsOpen()) return lines;
  for (std::string& line : lines) {
    if (reader.AtEnd()) break;
    line = reader.ReadLine();
  }
  reader.Close();
  return lines;
}

// A whole number line, held to the range of an int so that no value of the file overflows.
int IntegerLine(const std::string& line) {
  return static_cast<int>(std::clamp<long long>(ToInteger(ParseNumber(line)), INT_MIN, INT_MAX));
}

// A flag line: -1 is on, 0 off; any other number than 0 counts as on, as the flag tests do.
bool FlagLine(const std::string& line) { return IntegerLine(line) != 0; }
std::string FlagText(bool on) { return NumberText(on ? -1 : 0); }

// Line 4: -1 is AMSAT, any other number NASA 2-Line.
OutputFormat FormatLine(const std::string& line) {
  return IntegerLine(line) == -1 ? OutputFormat::kAmsat : OutputFormat::kNasa;
}
std::string FormatText(OutputFormat format) { return NumberText(format == OutputFormat::kAmsat ? -1 : 0); }

// A foreground line: an empty line, or a colour the screen does not have, gives white (7).
int ForegroundLine(const std::string& line) {
  const long long colour = ToInteger(ParseNumber(line));
  return TrimRight(line).empty() || !IsForegroundColor(colour) ? 7 : static_cast<int>(colour);
}

// A background line: a colour the screen does not have gives black (0), as an empty line does.
int BackgroundLine(const std::string& line) {
  const long long colour = ToInteger(ParseNumber(line));
  return IsBackgroundColor(colour) ? static_cast<int>(colour) : 0;
}

// Line 1: an offset of more than a day either way reads as none.
float UtcOffsetLine(const std::string& line) {
  const double hours = ParseNumber(line);
  return IsUtcOffset(hours) ? static_cast<float>(hours) : 0.0f;
}

// A name line that replaces `name` only when the name is still `built_in` (or empty); an
// empty line gives `built_in` again.
void ApplyDefaultableName(std::string& name, const std::string& line, const char* built_in) {
  if (!name.empty() && name != built_in) return;
  name = TrimRight(line);
  if (name.empty()) name = built_in;
}

}  // namespace

std::string ConfigFileProblem() {
  fs::TextReader reader;
  if (reader.Open(kConfigFileName) != fs::kOk) return "";
  for (int number = 1; number <= kConfigLines && !reader.AtEnd(); ++number) {
    const std::string line = reader.ReadLine();
    const std::string where = std::string(kConfigFileName) + " line " + std::to_string(number);
    const bool control =
        std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\t'; });
    if (control) return where + " holds control characters";
    if (line.size() > kMaxConfigLine) {
      return where + " is longer than " + std::to_string(kMaxConfigLine) + " characters";
    }
  }
  return "";
}

void ReadConfig(AppState& state) {
  if (!ConfigFileProblem().empty()) return;
  const ConfigText line = ReadConfigLines(state);

  state.utc_offset = UtcOffsetLine(line[0]);
  if (state.input_file.empty()) state.input_file = TrimRight(line[1]);
  ApplyDefaultableName(state.output_file, line[2], kDefaultOutputName);

  // /N or /A wins over line 4 at the first reading, and on until the editor saves.
  if (state.format_choice == FormatChoice::kPending) state.format_choice = FormatChoice::kKept;
  if (state.format_choice == FormatChoice::kSpent) state.output_format = FormatLine(line[3]);

  state.epoch_day_extension = FlagLine(line[4]);
  ApplyDefaultableName(state.log_file, line[5], kDefaultLogName);
  if (state.select_file.empty()) state.select_file = TrimRight(line[6]);
  state.select_active = FlagLine(line[7]);

  state.min_mean_motion = TrimRight(line[8]);
  state.max_mean_motion = TrimRight(line[9]);
  state.min_inclination = TrimRight(line[10]);
  state.max_inclination = TrimRight(line[11]);

  if (!state.options.monochrome) {
    state.colors.main = ColorPair{ForegroundLine(line[12]), BackgroundLine(line[13])};
    state.colors.menu = ColorPair{ForegroundLine(line[14]), BackgroundLine(line[15])};
    state.colors.border = ColorPair{ForegroundLine(line[16]), BackgroundLine(line[17])};
  }
  state.colors.blink = state.colors.main.fg + 16;
}

int WriteConfig(const Config& config) {
  std::vector<std::string> lines{
      NumberText(config.utc_offset),
      config.input_file,
      config.output_file,
      FormatText(config.output_format),
      FlagText(config.epoch_day_extension),
      config.log_file.empty() ? std::string(kDefaultLogName) : config.log_file,
      config.select_file,
      FlagText(config.select_active),
      config.min_mean_motion,
      config.max_mean_motion,
      config.min_inclination,
      config.max_inclination,
      NumberText(config.main_fg),
      NumberText(config.main_bg),
      NumberText(config.menu_fg),
      NumberText(config.menu_bg),
      NumberText(config.border_fg),
      NumberText(config.border_bg),
  };
  return fs::ReplaceFile(kConfigFileName, "", lines);
}

Config CurrentConfig(const AppState& state) {
  Config config;
  config.utc_offset = state.utc_offset;
  config.input_file = state.input_file;
  config.output_file = state.output_file;
  config.output_format = state.output_format;
  config.epoch_day_extension = state.epoch_day_extension;
  config.log_file = state.log_file;
  config.select_file = state.select_file;
  config.select_active = state.select_active;
  config.min_mean_motion = state.min_mean_motion;
  config.max_mean_motion = state.max_mean_motion;
  config.min_inclination = state.min_inclination;
  config.max_inclination = state.max_inclination;
  config.main_fg = state.colors.main.fg;
  config.main_bg = state.colors.main.bg;
  config.menu_fg = state.colors.menu.fg;
  config.menu_bg = state.colors.menu.bg;
  config.border_fg = state.colors.border.fg;
  config.border_bg = state.colors.border.bg;
  return config;
}

void ClearOutputFormatMark(AppState& state) {
  if (state.format_choice == FormatChoice::kKept) state.format_choice = FormatChoice::kSpent;
}

}  // namespace quarvo
