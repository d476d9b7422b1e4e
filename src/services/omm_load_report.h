#pragma once

#include "core/omm_file_reader.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
class Screen;
struct CommandOptions;
struct Config;
struct RunState;

// Reports the load of the OMM input file that `read` describes. A file that is not
// well-formed is refused: the place where it breaks is shown and logged, the job fails
// (status 1 unattended), the input name is cleared and `table` emptied; false is
// returned. Records that made no set are named in the log and copied to FAILED.TXT, each as
// its number in the file, its OBJECT_NAME and NORAD_CAT_ID, the keyword and why; the other
// sets stay loaded; true is returned.
bool ReportOmmLoad(const CommandOptions& options, Config& config, RunState& run, FilesInUse& files, ElementTable& table,
                   Screen& screen, const OmmSetsRead& read);

// Whether the input data file (config.input_file) is an OMM message, told from its
// content.
bool InputIsOmm(const Config& config);

}  // namespace quarvo
