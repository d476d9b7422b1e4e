#pragma once

#include <string>
#include <string_view>

#include "services/run_state.h"

namespace quarvo {

class FilesInUse;
struct Config;
struct RunState;
class Screen;

// The name a sorted file is saved under when the answer is empty.
inline constexpr std::string_view kSortedFile = "SORTED.TLE";

// The element editor's sort: reads the input file (config.input_file) into a table of
// `capacity` sets, shows it five sets a page, sorts it by one of eleven fields (E D I X P A
// M O C N U) and saves it under an 8.3 name that the user types (SORTED.TLE when empty),
// written completely before it replaces an older file of that name. R reads the file the
// editor started with (`starting_input`) again; Q or Esc leave, and so does S before any
// sort. Afterwards config.input_file names the file to load next: the saved file
// after S, the starting file once R was used, otherwise the file as it was; `sorted_name`
// receives the saved file's name. Returns the number of sets the last reading found. A file
// that cannot be read, or a save that fails, is reported on the screen and in the log;
// after a failed save the sorted sets stay on the screen for another try.
SetsRead SortElementFile(Config& config, RunState& run, FilesInUse& files, Screen& screen,
                         const std::string& starting_input, std::string& sorted_name, int capacity);

}  // namespace quarvo
