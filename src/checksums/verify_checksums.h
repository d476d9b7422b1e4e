#pragma once

#include "checksums/checksum_run.h"
#include "shell/app_state.h"  // SetsRead

namespace quarvo {

struct AppState;
class Screen;

// Reads the input file (state.config.input_file) into a working table of `capacity` sets,
// checks the check digit of line 1 and line 2 of every set with the value of "+" in
// state.options.plus_value, lists the failing lines on the screen and reports the outcome
// in the log. Sets state.run.failure_counter to the number of failing lines; the outcome
// has the number of sets read. Writes no file but the log. An empty input name reads
// nothing.
ChecksumOutcome VerifyChecksums(AppState& state, Screen& screen, int capacity);

// Main menu item "6. Verify CheckSums": the verification on a table of its own (the shell's
// table is released meanwhile and re-created empty afterwards) and its closing screen.
// Returns the number of sets read.
SetsRead VerifyChecksumsAction(AppState& state, Screen& screen);

}  // namespace quarvo
