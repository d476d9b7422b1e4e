#pragma once

namespace quarvo {

class FilesInUse;
struct CommandOptions;
struct Config;
struct RunState;
class Screen;

// Converts a file of AMSAT element sets into NASA 2-Line sets with fresh check digits,
// written to the output data file (config.output_file), which is replaced only once
// the new content is complete, and not at all when no set was converted. Interactively the
// AMSAT file is picked from a listing; under /C (options.auto_conversion) it is the
// input data file and nothing waits for a key. The sets converted and the errors met go to
// the screen and the log. When the conversion was not done (the AMSAT file could not be
// read or held no set, or the output could not be written) run.job_failure says why.
void ConvertAmsatFile(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                      Screen& screen);

}  // namespace quarvo
