#pragma once

#include "services/features.h"  // AnalysisMode

namespace quarvo {

class ElementTable;
class FilesInUse;
struct CommandOptions;
struct Config;
struct RunState;
struct Selection;
class Screen;

// Statistics of the input file, or (AnalysisMode::kWriteNewFile) the selective output:
// reads the input file and, with the select file on, the select file into working tables of
// the run's capacity (options.max_sets), chooses the sets by the select file and the mean motion / inclination
// window, shows their statistics on the full-screen display, writes the output file in
// writing mode and appends the "STATISTICAL ANALYSIS" report to the log. Returns the
// number of complete sets read (none without an input name). The sets of `loaded` (the
// program's table) are taken when they are the input file.
SetsRead AnalyseInputFile(const CommandOptions& options, const Config& config, RunState& run,
                          const Selection& selection, FilesInUse& files, ElementTable& loaded, Screen& screen,
                          AnalysisMode mode);

}  // namespace quarvo
