#pragma once

#include "services/run_state.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
struct Config;
struct RunState;
class Screen;

// How old the sets of the input file are: reads the file into a working table of `capacity`
// sets, ages every set against the current moment in UTC (config.utc_offset), counts
// the sets into 19 age classes on a full-screen display and writes every set's age to the
// log when the user presses W, or always when `automated` (the unattended epoch-day run,
// which asks for no key). Returns the number of complete sets read (none without an input
// name). The sets of `loaded` (the program's table) are taken when they are the input file.
SetsRead AnalyseAges(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded, Screen& screen,
                     bool automated, int capacity);

}  // namespace quarvo
