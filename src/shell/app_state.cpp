/*
 * Gives a run without switches its default options, and renews the names in the files-in-use guard
 * from the current configuration on each request.
 */
#include "shell/app_state.h"

#include "core/satellite_names.h"
#include "shell/config.h"

namespace quarvo {

namespace {

// AppState::options is a reference, so this object must outlive the state.
const CommandOptions kNoSwitches;

}  // namespace

AppState::AppState() : AppState(kNoSwitches) {}

const FilesInUse& FilesInUseNow(AppState& state) {
  FilesInUse& files = state.files;
  files.Name(FileUse::kInput, state.config.input_file);
  files.Name(FileUse::kSelect, state.config.select_file);
  files.Name(FileUse::kConfiguration, kConfigFileName);
  files.Name(FileUse::kNames, kNameFileName);
  files.Name(FileUse::kLog, state.config.log_file);
  files.Name(FileUse::kOutput, state.config.output_file);
  return files;
}

}  // namespace quarvo
