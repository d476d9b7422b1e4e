#pragma once

#include <string_view>

#include "services/run_state.h"

namespace quarvo {

class FilesInUse;
struct Config;
struct RunState;
class Screen;

// The file the duplicate check writes in the current directory.
inline constexpr std::string_view kNoDupsFile = "NODUPS.TLE";

// File utilities item "7. Check Input File for Duplicates": reads the input file
// (config.input_file) into a working table of `capacity` sets, keeps the latest set
// of each catalog number at the place of its first set and writes the result to NODUPS.TLE,
// lists the duplicated satellites in two columns of seven on the screen (the fifteenth
// entry over the first, and so on) and reports all of them in the log. Without duplicates
// NODUPS.TLE is removed and "NO DUPLICATE ELEMENTS FOUND" is shown. NODUPS.TLE is written
// completely before it replaces an older one, and never when it is the input file itself; a
// file that cannot be read or written is reported on the screen and in the log. Returns the
// number of complete sets read (none without an input name). The caller prepares the screen
// and waits for a key afterwards.
SetsRead CheckDuplicates(const Config& config, RunState& run, FilesInUse& files, Screen& screen, int capacity);

}  // namespace quarvo
