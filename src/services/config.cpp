#include "services/config.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

#include "core/utc_offset.h"
#include "files/file_system.h"
#include "screen/layout.h"
#include "services/command_options.h"
#include "services/error_trap.h"
#include "services/output_format.h"
#include "services/run_state.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

using ConfigText = std::array<std::string, kConfigLines>;

// The 18 lines as typed; lines the file does not have (or a file that does not open) read
// as empty lines.
ConfigText ReadConfigLines(ErrorFlags& open_flags) {
  ConfigText lines;
  fs::TextReader reader;
  ErrorTrap(open_flags, reader.Open(kConfigFileName), kConfigFileName);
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

// Line 4: -1 is AMSAT, 1 to 4 the OMM forms, any other number NASA 2-Line.
OutputFormat FormatLine(const std::string& line) {
  const int value = IntegerLine(line);
  for (const OutputFormatNames& names : kOutputFormats)
    if (names.config_value == value) return names.format;
  return OutputFormat::kNasa;
}
std::string FormatText(OutputFormat format) { return NumberText(NamesOf(format).config_value); }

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

// A name line: the name without trailing blanks; an empty line gives `built_in`.
std::string NameLine(const std::string& line, const char* built_in) {
  std::string name = TrimRight(line);
  return name.empty() ? std::string(built_in) : name;
}

// The values the 18 lines give, before anything in force is kept over them.
Config ConfigOfLines(const ConfigText& line) {
  Config file;
  file.utc_offset = UtcOffsetLine(line[0]);
  file.input_file = TrimRight(line[1]);
  file.output_file = NameLine(line[2], kDefaultOutputName);
  file.output_format = FormatLine(line[3]);
  file.epoch_day_extension = FlagLine(line[4]);
  file.log_file = NameLine(line[5], kDefaultLogName);
  file.select_file = TrimRight(line[6]);
  file.select_active = FlagLine(line[7]);
  file.limits = LimitTexts{TrimRight(line[8]), TrimRight(line[9]), TrimRight(line[10]), TrimRight(line[11])};
  file.colors.main = ColorPair{ForegroundLine(line[12]), BackgroundLine(line[13])};
  file.colors.menu = ColorPair{ForegroundLine(line[14]), BackgroundLine(line[15])};
  file.colors.border = ColorPair{ForegroundLine(line[16]), BackgroundLine(line[17])};
  return file;
}

// A name in force that the file does not replace: one that is set and is not the built-in
// name the file's line may replace.
bool KeepsName(const std::string& in_force, const char* built_in = "") {
  return !in_force.empty() && in_force != built_in;
}

// What wins over the file's lines, in one place: the input and select names in force (from
// the command line, or typed since), the output and log names in force unless they are the
// built-in ones, /N or /A from the first reading until the editor saves, and /M's colours.
void KeepOverFile(const CommandOptions& options, const Config& in_force, RunState& run, Config& file) {
  if (KeepsName(in_force.input_file)) file.input_file = in_force.input_file;
  if (KeepsName(in_force.output_file, kDefaultOutputName)) file.output_file = in_force.output_file;
  if (KeepsName(in_force.log_file, kDefaultLogName)) file.log_file = in_force.log_file;
  if (KeepsName(in_force.select_file)) file.select_file = in_force.select_file;
  if (run.format_choice == FormatChoice::kPending) run.format_choice = FormatChoice::kKept;
  if (run.format_choice == FormatChoice::kKept) file.output_format = in_force.output_format;
  if (options.monochrome) file.colors = in_force.colors;
  file.colors.blink = file.colors.main.fg + 16;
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

void ReadConfig(const CommandOptions& options, Config& config, RunState& run) {
  ReadConfig(options, config, run, run.errors);
}

void ReadConfig(const CommandOptions& options, Config& config, RunState& run, ErrorFlags& open_flags) {
  run.config_read = true;
  if (!ConfigFileProblem().empty()) return;
  Config file = ConfigOfLines(ReadConfigLines(open_flags));
  KeepOverFile(options, config, run, file);
  config = std::move(file);
}

int WriteConfig(const Config& config) {
  const ColorScheme& colors = config.colors;
  std::vector<std::string> lines{
      NumberText(config.utc_offset),
      config.input_file,
      config.output_file,
      FormatText(config.output_format),
      FlagText(config.epoch_day_extension),
      config.log_file.empty() ? std::string(kDefaultLogName) : config.log_file,
      config.select_file,
      FlagText(config.select_active),
      config.limits.min_mean_motion,
      config.limits.max_mean_motion,
      config.limits.min_inclination,
      config.limits.max_inclination,
      NumberText(colors.main.fg),
      NumberText(colors.main.bg),
      NumberText(colors.menu.fg),
      NumberText(colors.menu.bg),
      NumberText(colors.border.fg),
      NumberText(colors.border.bg),
  };
  return fs::ReplaceFile(kConfigFileName, "", lines);
}

void ClearOutputFormatMark(RunState& run) {
  if (run.format_choice == FormatChoice::kKept) run.format_choice = FormatChoice::kSpent;
}

}  // namespace quarvo
