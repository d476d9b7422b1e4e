#pragma once

#include <string>

#include "services/config.h"

namespace quarvo {

// The rows of the configuration editor's form: one line per configuration value.
inline constexpr int kConfigFirstRow = 4;
inline constexpr int kConfigLastRow = 18;
// The file-name rows the editor treats on their own: the input, the log and the select file.
inline constexpr int kInputNameRow = 5;
inline constexpr int kLogNameRow = 9;
inline constexpr int kSelectNameRow = 10;

// What a row holds and how it is edited.
enum class ConfigRowKind {
  kUtcOffset,     // a number
  kFileName,      // a name, upper-cased; an empty answer offers to erase it
  kOutputFormat,  // stepped at once: NASA 2-Line, AMSAT, then the four OMM forms
  kEpochDayExtension,
  kSelectActive,  // flipped at once, only with a select file named
  kLimit,         // a text; an empty answer restores the value in force
  kColors,        // a colour pair picked with the arrow keys
};

struct ConfigRow {
  int row = 0;
  ConfigRowKind kind = ConfigRowKind::kUtcOffset;
  const char* label = "";  // 49 characters, the colon in column 49
};

// The row's description (rows 4 to 18).
const ConfigRow& ConfigRowAt(int row);

// The colour's name: 0 "BLACK" to 15 "BRIGHT WHITE".
std::string ColorName(int color);

// The value a row shows at column 52, from the copy the form edits.
std::string ConfigValueText(int row, const Config& working);

// The text a row edits in `config` (names and limits); nullptr for other rows.
std::string* WorkingText(int row, Config& config);
// The working foreground and background of a colour row (16 main, 17 menu, 18 border).
struct WorkingColors {
  int* fg = nullptr;
  int* bg = nullptr;
};
WorkingColors WorkingColorsOf(int row, Config& working);

// One step of the colour picker: the foreground runs 0 to 15 and the background 0 to 7,
// each wrapping around.
int StepForeground(int fg, int step);
int StepBackground(int bg, int step);

// Row 7's step to the next output format: NASA 2-Line, AMSAT, OMM CSV, JSON, XML, KVN, and
// from KVN back to NASA 2-Line.
OutputFormat NextOutputFormat(OutputFormat format);

}  // namespace quarvo
