/*
 * Builds the run's state and ties its files guard to four names in config and two fixed ones.
 */
#include "program/app_state.h"

#include "core/satellite_names.h"
#include "services/config.h"

namespace quarvo {

namespace {

// AppState keeps only a reference to its switches, so the default ones need static storage; a
// temporary would dangle.
const CommandOptions kNoSwitches;

}  // namespace

AppState::AppState() : AppState(kNoSwitches) {}

AppState::AppState(const CommandOptions& given) : options(given), table(given.max_sets) {
  files.Follow(FileUse::kInput, config.input_file);
  files.Follow(FileUse::kSelect, config.select_file);
  files.Name(FileUse::kConfiguration, kConfigFileName);
  files.Name(FileUse::kNames, kNameFileName);
  files.Follow(FileUse::kLog, config.log_file);
  files.Follow(FileUse::kOutput, config.output_file);
}

}  // namespace quarvo
