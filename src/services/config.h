#pragma once

#include <cstddef>
#include <string>

#include "screen/layout.h"  // ColorScheme, the four colour roles
#include "services/output_format.h"

namespace quarvo {

struct CommandOptions;
struct ErrorFlags;
struct RunState;

inline constexpr const char* kConfigFileName = "QUARVO.CFG";
inline constexpr int kConfigLines = 18;
// The built-in output and log names: the names without a switch or a line of the file, and
// the names the file's lines 3 and 6 may replace.
inline constexpr const char* kDefaultOutputName = "OUTPUT.TLE";
inline constexpr const char* kDefaultLogName = "QUARVO.LOG";

// The four selection limits as typed (numbers as text; empty when not set).
struct LimitTexts {
  std::string min_mean_motion;  // revolutions per day
  std::string max_mean_motion;
  std::string min_inclination;  // degrees
  std::string max_inclination;
};

// The values QUARVO.CFG holds, in file order (lines 1 to 18), as the program uses them. The
// run holds one Config, the values in force, from the start to the end:
// the start fills it from the switches and the first reading of the file; each reading
// (ReadConfig) replaces it whole, keeping what wins over the file's lines; the
// configuration editor edits a copy and saves that copy whole (WriteConfig); the menus
// change single names and switches in it as the user picks them. The file's forms (-1 and
// 0, blanks) exist only in the reading and the writing.
struct Config {
  float utc_offset = 0.0f;  // line 1: hours to add to local time to get UTC
  std::string input_file;   // line 2: the input data file
  std::string output_file = kDefaultOutputName;
  OutputFormat output_format = OutputFormat::kNasa;  // line 4: 0, -1 for AMSAT, 1 to 4 for OMM
  bool epoch_day_extension = true;                   // line 5: output files are named after the latest epoch day
  std::string log_file = kDefaultLogName;
  std::string select_file;     // line 7: the satellite select file
  bool select_active = false;  // line 8: the select file chooses the sets
  LimitTexts limits;           // lines 9 to 12
  // Lines 13 to 18: the main, menu and border pairs; BlinkColor follows the main
  // foreground.
  ColorScheme colors;
};

// Reads "QUARVO.CFG" into the values in force (`config`), replacing them whole but for
// what wins over the file: names from the command line (for the output and log names only
// when they are not the built-in names), /N or /A at the first reading, /M over the
// colours. A file that cannot be found, or that ends before line 18, reads its missing
// lines as empty lines (the file-not-found flag is set for a missing file). Numbers out of
// range read as the defaults: a UTC offset beyond a day as 0, a colour the screen does not
// have as white (foregrounds) or black (backgrounds). BlinkColor is recomputed. The
// configuration counts as read in this run afterwards (run.config_read). A file that
// is not a configuration file (see ConfigFileProblem) changes nothing.
void ReadConfig(const CommandOptions& options, Config& config, RunState& run);
// The same with the flags of a failed open set in `open_flags` instead of the run's.
void ReadConfig(const CommandOptions& options, Config& config, RunState& run, ErrorFlags& open_flags);
// Why "QUARVO.CFG" is no configuration file, "" when it is one or cannot be opened: a line
// among the 18 that holds control characters (binary data, NUL bytes) or is longer than
// kMaxConfigLine characters, which no name or number of the file can be.
inline constexpr std::size_t kMaxConfigLine = 255;
std::string ConfigFileProblem();
// Creates "QUARVO.CFG" anew with the 18 lines of `config` (an empty log name is written as
// QUARVO.LOG); returns the error number. The old file is replaced only once the new content
// is completely written.
int WriteConfig(const Config& config);

// /M and every automated run: all three pairs 7 on 0, blinking white.
inline void SetMonochrome(Config& config) { config.colors = ColorScheme{}; }

// Lets line 4 of the file decide the output format again at the next reading: the editor's
// save ends the hold that /N or /A took at the first reading.
void ClearOutputFormatMark(RunState& run);

}  // namespace quarvo
