#pragma once

#include "checksums/checksum_run.h"
#include "services/run_state.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
struct CommandOptions;
struct Config;
struct RunState;
class Screen;

// Reads the input file (config.input_file) into a working table of the run's capacity
// (options.max_sets), checks the check digit of line 1 and line 2 of every set with the
// value of "+" in options.plus_value, lists the failing lines on the screen and reports the
// outcome in the log. The outcome has the number of failing lines and the number of sets
// read. Writes no file but the log. An empty input name reads nothing. The sets of `loaded`
// (the program's table) are taken when they are the input file.
ChecksumOutcome VerifyChecksums(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                                ElementTable& loaded, Screen& screen);

// Main menu item "6. Verify CheckSums": the verification on a table of its own (the program's
// table, `loaded`, is released meanwhile and re-created empty afterwards at the capacity in
// force) and its closing screen. Returns the number of sets read.
SetsRead VerifyChecksumsAction(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                               ElementTable& loaded, Screen& screen);

}  // namespace quarvo
