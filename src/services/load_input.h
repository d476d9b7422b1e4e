#pragma once

#include <string>
#include <string_view>

#include "files/file_system.h"
#include "services/config.h"
#include "services/run_state.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
class Screen;
struct CommandOptions;
struct SetReadResult;

// Whether the input is standard input, or the repaired file made of it, which nothing
// replaces: an unattended run strips and corrects its sets in memory then, with no backup,
// and the next step takes them from there.
inline bool InputStaysInMemory(const Config& config, const RunState& run) {
  return run.input_from_standard_input || fs::IsStandardInput(config.input_file);
}

// What a load of the input file leaves for its caller.
struct LoadedInput {
  // The sets loaded, for the element count (0 when the file proved unusable; none when it
  // could not be opened or no input is named).
  SetsRead sets;
  // The repairs of the input into FIXED.TLE that were not followed by a load of it (the
  // repaired file, or the input for its repair, could not be opened): 0 or 1.
  int repairs_not_loaded = 0;
};

// Checks the input data file (config.input_file), repairs it into "FIXED.TLE" when its
// first set is not in clean NASA two-line form, and loads it set by set into `table` (the
// program's table, made at the capacity of the run), with the screens and log lines of each
// step. The caller reads afterwards: the input name (changed to
// "FIXED.TLE" after a repair, cleared after a blank-line failure), and the file-not-found
// and bad-file-name flags.
LoadedInput LoadElementFile(const CommandOptions& options, Config& config, RunState& run, FilesInUse& files,
                            ElementTable& table, Screen& screen);

// A problem of the input file that loading met (a file that holds no set or ends inside
// one, an OMM file that is not well-formed): shown under the format error on a cleared
// screen, appended to the log, and a pause unless the run is automated.
void ReportLoadProblem(const CommandOptions& options, const Config& config, RunState& run, Screen& screen,
                       const std::string& problem);

// Appends to the log that the input or select file `name` could not be opened (missing,
// badly named, or a folder, pipe or device), with the error the last open met.
void LogNotLoaded(const Config& config, RunState& run, std::string_view name);
// Why the last open of the input or select file failed, as a plain reason ("file not
// found", "bad file name").
std::string OpenFailureReason(const RunState& run);

// Counts the lines of the select file (config.select_file) into run.select_count and sets
// the file-not-found flag (also for a bad name) when it cannot be opened. The line after the
// capacity of the run (options.max_sets) is the table overflow.
void CountSelectFile(const CommandOptions& options, const Config& config, RunState& run);

// When `loaded` (the program's table) holds the whole input file as it stands
// (run.table_is_input_file) and fits `table`, moves the sets into `table` and gives what
// reading the file would have given; otherwise reads the input file into `table`
// (ReadElementSets), leaving out what it cannot read.
SetReadResult ReadInputSets(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded,
                            ElementTable& table);
// Before a step that reads the input into a table of its own: the storage of `loaded` (the
// program's table) is given back, unless it holds the input file for that step to take.
void ReleaseTableForStep(const RunState& run, ElementTable& loaded);
// After a step of an unattended run has written `table` as the whole input file, keeps the
// sets in `loaded` (the program's table) for the next step.
void KeepInputSets(const CommandOptions& options, RunState& run, ElementTable& loaded, ElementTable& table);

// Appends what went wrong with a read to the log ("    " + the text, then the separator
// line); nothing when the read was complete.
void LogReadProblem(const Config& config, RunState& run, std::string_view file_name, const SetReadResult& result);

}  // namespace quarvo
