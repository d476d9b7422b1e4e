#include "program/standard_streams.h"

#include <string>

#include "files/file_system.h"
#include "program/app_state.h"
#include "program/command_line.h"
#include "services/error_trap.h"

namespace quarvo {

void TakeStandardOutput(AppState& state) {
  if (state.config.output_file != kStreamName) return;
  fs::UseStandardOutput();
  state.config.output_file = fs::kStandardOutputName;
  state.config.epoch_day_extension = false;
}

void TakeStandardStreams(AppState& state, Screen& screen) {
  TakeStandardOutput(state);
  state.config.input_file = InputNameForRun(state, screen, state.config.input_file);
}

std::string InputNameForRun(AppState& state, Screen& screen, const std::string& name) {
  if (name != kStreamName) return name;
  if (state.run.input_from_standard_input) return std::string(fs::kStandardInputName);
  if (fs::StandardInputIsTerminal()) {
    RefuseSwitch(screen, "Quarvo: /I-: standard input is a terminal; pipe the file in");
  }
  if (const int error = fs::TakeStandardInput()) {
    RefuseSwitch(screen, "Quarvo: " + std::string(fs::kStandardInputName) + ": " + ErrorReason(error));
  }
  state.run.input_from_standard_input = true;
  return std::string(fs::kStandardInputName);
}

}  // namespace quarvo
