#pragma once

#include "program/app_state.h"

namespace quarvo {

class FilesInUse;
class Screen;
struct CommandOptions;
struct Config;
struct RunState;

// The configuration editor (file utilities item 8): a form with one line per configuration
// value. The user moves a highlight over the lines, edits names, limits and the UTC offset in
// place, flips the three yes/no values, picks the colour pairs with the arrow keys, and saves
// QUARVO.CFG (which makes the saved values the ones in force), reads it again, or leaves.
// The caller redraws its own screen afterwards. Returns 0 sets when a new input name was
// typed (row 5), which the caller takes as the element count although the name in force
// changes only with a save: no set of the new file is loaded.
SetsRead ConfigEditor(const CommandOptions& options, Config& config, RunState& run, const FilesInUse& files,
                      Screen& screen);

}  // namespace quarvo
