/*
 * Describes the configuration form as data, so that the editor can treat its lines alike. A screen
 * row number is the key throughout: it finds the label and kind in kRows, the text to show, and
 * the pointers through which an edit reaches the Config. The switches below repeat the row numbers
 * of the table, so a row that is added or moved must be changed in each of them as well. The step
 * functions compute the next colour or format, and the caller stores it.
 */
#include "program/config_form.h"

#include <algorithm>
#include <array>

#include "text/number_format.h"

namespace quarvo {

namespace {

// ConfigRowAt finds an entry by its position and not by its row field, so the entries must stay in
// row order without gaps, beginning at kConfigFirstRow.
constexpr std::array<ConfigRow, kConfigLastRow - kConfigFirstRow + 1> kRows{{
    {4, ConfigRowKind::kUtcOffset, "                        Enter Offset to UTC Time:"},
    {kInputNameRow, ConfigRowKind::kFileName, "                Enter Default Input Filename.ext:"},
    {6, ConfigRowKind::kFileName, "               Enter Default Output Filename.ext:"},
    {7, ConfigRowKind::kOutputFormat, "       Toggle Output File Type AMSAT/NASA 2-Line:"},
    {8, ConfigRowKind::kEpochDayExtension, "   Toggle Forced Epoch Day as Filename EXTension:"},
    {kLogNameRow, ConfigRowKind::kFileName, "                  Enter Default Log Filename.ext:"},
    {kSelectNameRow, ConfigRowKind::kFileName, "               Enter Default Select Filename.ext:"},
    {11, ConfigRowKind::kSelectActive, "                       Toggle Forced Select File:"},
    {12, ConfigRowKind::kLimit, "               Enter Default Minimum Mean Motion:"},
    {13, ConfigRowKind::kLimit, "               Enter Default Maximum Mean Motion:"},
    {14, ConfigRowKind::kLimit, "               Enter Default Minimum Inclination:"},
    {15, ConfigRowKind::kLimit, "               Enter Default Maximum Inclination:"},
    {16, ConfigRowKind::kColors, "                      Toggle Main Default Colors:"},
    {17, ConfigRowKind::kColors, "                              Toggle Menu Colors:"},
    {18, ConfigRowKind::kColors, "                        Toggle BorderLine Colors:"},
}};

// The position is the colour number. Backgrounds step through the first eight names only,
// foregrounds through all sixteen.
constexpr std::array<const char*, 16> kColorNames{
    "BLACK",      "BLUE",           "GREEN",         "CYAN",         "RED",          "MAGENTA",
    "YELLOW",     "WHITE",          "GREY",          "BRIGHT BLUE",  "BRIGHT GREEN", "BRIGHT CYAN",
    "BRIGHT RED", "BRIGHT MAGENTA", "BRIGHT YELLOW", "BRIGHT WHITE",
};

// The blank makes both answers three characters wide.
std::string YesNo(bool flag) { return flag ? "YES" : " NO"; }

// A colour pair as the form names it: "BRIGHT YELLOW+BLUE".
std::string PairName(ColorPair pair) { return ColorName(pair.fg) + "+" + ColorName(pair.bg); }

// The remainder of a negative number is negative in C++, hence the second addition: stepping 0 by
// -1 with a count of 16 gives -1, then 15. Stepping 15 by 1 gives 0.
int Wrap(int value, int step, int count) { return ((value + step) % count + count) % count; }

}  // namespace

const ConfigRow& ConfigRowAt(int row) {
  // A row outside the form gets the first entry instead of an index beyond the table.
  if (row < kConfigFirstRow || row > kConfigLastRow) row = kConfigFirstRow;
  return kRows[static_cast<std::size_t>(row - kConfigFirstRow)];
}

// The mask keeps the index within the sixteen names: 17 reads as 1, "BLUE".
std::string ColorName(int color) { return kColorNames[static_cast<std::size_t>(color & 15)]; }

std::string ConfigValueText(int row, const Config& working) {
  switch (row) {
    case 4: return PlainNumber(working.utc_offset);
    case kInputNameRow: return working.input_file;
    case 6: return working.output_file;
    case 7: return std::string(NamesOf(working.output_format).editor_text);
    case 8: return YesNo(working.epoch_day_extension);
    case kLogNameRow: return working.log_file;
    case kSelectNameRow: return working.select_file;
    case 11: return YesNo(working.select_active);
    // The limits are held as text and the unit is added for display only; WorkingText hands out
    // the bare value.
    case 12: return working.limits.min_mean_motion + " Revs per Day";
    case 13: return working.limits.max_mean_motion + " Revs per Day";
    case 14: return working.limits.min_inclination + " Degrees";
    case 15: return working.limits.max_inclination + " Degrees";
    case 16: return PairName(working.colors.main);
    case 17: return PairName(working.colors.menu);
    case 18: return PairName(working.colors.border);
    default: return "";
  }
}

// Points into `config`, so the result lasts only as long as that object. The file-name and limit
// rows have a string; the others give null, and a caller must check the kind of the row before
// dereferencing.
std::string* WorkingText(int row, Config& config) {
  switch (row) {
    case kInputNameRow: return &config.input_file;
    case 6: return &config.output_file;
    case kLogNameRow: return &config.log_file;
    case kSelectNameRow: return &config.select_file;
    case 12: return &config.limits.min_mean_motion;
    case 13: return &config.limits.max_mean_motion;
    case 14: return &config.limits.min_inclination;
    case 15: return &config.limits.max_inclination;
    default: return nullptr;
  }
}

// The pointers let the colour picker change either half of a pair in place. Rows other than the
// three colour rows give a value-initialised result.
WorkingColors WorkingColorsOf(int row, Config& working) {
  switch (row) {
    case 16: return {&working.colors.main.fg, &working.colors.main.bg};
    case 17: return {&working.colors.menu.fg, &working.colors.menu.bg};
    case 18: return {&working.colors.border.fg, &working.colors.border.bg};
    default: return {};
  }
}

int StepForeground(int fg, int step) { return Wrap(fg, step, 16); }
int StepBackground(int bg, int step) { return Wrap(bg, step, 8); }

OutputFormat NextOutputFormat(OutputFormat format) {
  const auto at = std::find_if(std::begin(kOutputFormats), std::end(kOutputFormats),
                               [&](const OutputFormatNames& names) { return names.format == format; });
  // The format after the last one is the first again, and so is the one after a format not in the
  // table. The end test must come first, because at + 1 may not be formed from the end.
  const auto next =
      at == std::end(kOutputFormats) || at + 1 == std::end(kOutputFormats) ? std::begin(kOutputFormats) : at + 1;
  return next->format;
}

}  // namespace quarvo
