#pragma once

#include "core/omm_file_reader.h"

namespace quarvo {

struct AppState;
struct Config;
class Screen;

// Reports the load of the OMM input file that `read` describes. A file that is not
// well-formed is refused: the place where it breaks is shown and logged, the job fails
// (status 1 unattended), the input name is cleared and the table emptied; false is
// returned. Records that made no set are named in the log and copied to FAILED.TXT, each as
// its number in the file, its OBJECT_NAME and NORAD_CAT_ID, the keyword and why; the other
// sets stay loaded; true is returned.
bool ReportOmmLoad(AppState& state, Screen& screen, const OmmSetsRead& read);

// Whether the input data file (config.input_file) is an OMM message, told from its
// content.
bool InputIsOmm(const Config& config);
bool InputIsOmm(const AppState& state);

}  // namespace quarvo
