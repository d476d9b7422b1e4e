#pragma once

#include "services/run_state.h"

namespace quarvo {

class FilesInUse;
struct CommandOptions;
struct Config;
struct Features;
struct RunState;
class Screen;

// The element editor: reads the input data file into a working table of the run's capacity
// (options.max_sets) and runs the selector until the user leaves. Nothing is written to the
// input file; the marked sets reach the output data file only through W. Returns the number
// of sets in the working table when the editor was left (read and added); the sort (S) may
// have changed the input name.
SetsRead EditElementFile(const CommandOptions& options, Config& config, RunState& run, FilesInUse& files,
                         Screen& screen, const Features& features);

}  // namespace quarvo
