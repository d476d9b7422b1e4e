#include "program/config_form.h"

#include <array>

#include "shell/app_state.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

constexpr std::array<ConfigRow, kConfigLastRow - kConfigFirstRow + 1> kRows{{
    {4, ConfigRowKind::kUtcOffset, "                        Enter Offset to UTC Time:"},
    {5, ConfigRowKind::kFileName, "                Enter Default Input Filename.ext:"},
    {6, ConfigRowKind::kFileName, "               Enter Default Output Filename.ext:"},
    {7, ConfigRowKind::kOutputFormat, "       Toggle Output File Type AMSAT/NASA 2-Line:"},
    {8, ConfigRowKind::kEpochDayExtension, "   Toggle Forced Epoch Day as Filename EXTension:"},
    {9, ConfigRowKind::kFileName, "                  Enter Default Log Filename.ext:"},
    {10, ConfigRowKind::kFileName, "               Enter Default Select Filename.ext:"},
    {11, ConfigRowKind::kSelectActive, "                       Toggle Forced Select File:"},
    {12, ConfigRowKind::kLimit, "               Enter Default Minimum Mean Motion:"},
    {13, ConfigRowKind::kLimit, "               Enter Default Maximum Mean Motion:"},
    {14, ConfigRowKind::kLimit, "               Enter Default Minimum Inclination:"},
    {15, ConfigRowKind::kLimit, "               Enter Default Maximum Inclination:"},
    {16, ConfigRowKind::kColors, "                      Toggle Main Default Colors:"},
    {17, ConfigRowKind::kColors, "                              Toggle Menu Colors:"},
    {18, ConfigRowKind::kColors, "                        Toggle BorderLine Colors:"},
}};

constexpr std::array<const char*, 16> kColorNames{
    "BLACK",      "BLUE",           "GREEN",         "CYAN",         "RED",          "MAGENTA",
    "YELLOW",     "WHITE",          "GREY",          "BRIGHT BLUE",  "BRIGHT GREEN", "BRIGHT CYAN",
    "BRIGHT RED", "BRIGHT MAGENTA", "BRIGHT YELLOW", "BRIGHT WHITE",
};

std::string YesNo(bool flag) { return flag ? "YES" : " NO"; }

int Wrap(int value, int step, int count) { return ((value + step) % count + count) % count; }

}  // namespace

const ConfigRow& ConfigRowAt(int row) {
  if (row < kConfigFirstRow || row > kConfigLastRow) row = kConfigFirstRow;
  return kRows[static_cast<std::size_t>(row - kConfigFirstRow)];
}

std::string ColorName(int color) { return kColorNames[static_cast<std::size_t>(color & 15)]; }

std::string ConfigValueText(int row, const Config& working, const AppState& state) {
  switch (row) {
    case 4: return PlainNumber(working.utc_offset);
    case 5: return working.input_file;
    case 6: return working.output_file;
    case 7: return state.output_format == OutputFormat::kAmsat ? "AMSAT FORMAT" : "NASA 2-LINE ";
    case 8: return YesNo(state.epoch_day_extension);
    case 9: return working.log_file;
    case 10: return working.select_file;
    case 11: return YesNo(state.select_active);
    case 12: return working.min_mean_motion + " Revs per Day";
    case 13: return working.max_mean_motion + " Revs per Day";
    case 14: return working.min_inclination + " Degrees";
    case 15: return working.max_inclination + " Degrees";
    case 16: return ColorName(working.main_fg) + "+" + ColorName(working.main_bg);
    case 17: return ColorName(working.menu_fg) + "+" + ColorName(working.menu_bg);
    case 18: return ColorName(working.border_fg) + "+" + ColorName(working.border_bg);
    default: return "";
  }
}

std::string* WorkingText(int row, Config& working) {
  switch (row) {
    case 5: return &working.input_file;
    case 6: return &working.output_file;
    case 9: return &working.log_file;
    case 10: return &working.select_file;
    case 12: return &working.min_mean_motion;
    case 13: return &working.max_mean_motion;
    case 14: return &working.min_inclination;
    case 15: return &working.max_inclination;
    default: return nullptr;
  }
}

WorkingColors WorkingColorsOf(int row, Config& working) {
  switch (row) {
    case 16: return {&working.main_fg, &working.main_bg};
    case 17: return {&working.menu_fg, &working.menu_bg};
    case 18: return {&working.border_fg, &working.border_bg};
    default: return {};
  }
}

int StepForeground(int fg, int step) { return Wrap(fg, step, 16); }
int StepBackground(int bg, int step) { return Wrap(bg, step, 8); }

OutputFormat FlippedOutputFormat(OutputFormat format) {
  return format == OutputFormat::kAmsat ? OutputFormat::kNasa : OutputFormat::kAmsat;
}

Config ConfigToSave(const Config& working, const AppState& state) {
  Config saved = working;
  saved.output_format = state.output_format;
  saved.epoch_day_extension = state.epoch_day_extension;
  saved.select_active = state.select_active;
  if (saved.log_file.empty()) saved.log_file = "QUARVO.LOG";
  return saved;
}

}  // namespace quarvo
