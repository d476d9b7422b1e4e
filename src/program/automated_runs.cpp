#include "program/automated_runs.h"

#include <string>

#include "program/app_state.h"
#include "program/command_line.h"
#include "program/ending_screens.h"
#include "program/main_menu.h"
#include "program/merged_inputs.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/features.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "text/text.h"

namespace quarvo {

namespace {

void LoadForRun(AppState& state, Screen& screen, const Features& features) {
  if (MergesInputs(state)) {
    LoadMergedInputs(state, screen, features);
    return;
  }
  const std::string input = state.config.input_file;
  LoadInputForRun(state, screen);
  // Blank lines make the file unusable: the loader clears the input name and fails the job
  // with the line; the run goes on without it, but its job cannot be done.
  if (state.config.input_file.empty()) FailJob(state.run, input, "blank lines found");
}

}  // namespace

void RunConversion(AppState& state, Screen& screen, const Features& features) {
  if (state.config.input_file.empty()) ShowStartError(screen, "/I", "no input file named");
  if (state.config.output_file.empty()) ShowStartError(screen, "/O", "no output file named");
  SetMonochrome(state.config);
  screen.SetColors(state.config.colors.main);
  WriteLogHeader(state.config, state.run, state.files, screen, kLabelConversion);
  if (features.convert_amsat) features.convert_amsat(state.options, state.config, state.run, state.files, screen);
  QuitProgram(state.options, state.config, state.run, screen);
}

void RunEpochDay(AppState& state, Screen& screen, const Features& features) {
  if (state.config.input_file.empty()) ShowStartError(screen, "/I", "no input file named");
  SetMonochrome(state.config);
  screen.SetColors(state.config.colors.main);
  WriteLogHeader(state.config, state.run, state.files, screen, kLabelEpochDay);
  LoadForRun(state, screen, features);
  // The age analysis takes the sets just loaded when they are the whole input (several
  // inputs merged among them) instead of reading the file once more.
  ReleaseTableForStep(state.run, state.table);
  if (features.analyse_ages)
    TakeSetsRead(state.run,
                 features.analyse_ages(state.options, state.config, state.run, state.files, state.table, screen, true));
  QuitProgram(state.options, state.config, state.run, screen);
}

void RunAutomatedProcessing(AppState& state, Screen& screen, const Features& features) {
  if (state.config.select_active) {
    CountSelectFileAtStart(state, screen);
    if (state.run.errors.file_not_found) {
      AppendLog(state.config, state.run, {"    FAILED to WRITE (Select Filename either BAD or Does Not exist)"});
      ShowStartError(screen, state.config.select_file, OpenFailureReason(state.run));
    }
  }
  LoadForRun(state, screen, features);
  // Every name the run will write under is settled before the first of its files is
  // written: a refused output name leaves the input as it is, not corrected in vain.
  if (features.refuse_output_before_run &&
      features.refuse_output_before_run(state.options, state.config, state.run, state.selection, state.files,
                                        state.table, screen)) {
    QuitProgram(state.options, state.config, state.run, screen);
  }
  if (state.options.verify_correct && features.correct_checksums) {
    const bool loaded = state.run.job_failure.empty();
    TakeSetsRead(state.run,
                 features.correct_checksums(state.options, state.config, state.run, state.files, state.table, screen));
    // The output would come from sets that were meant to be corrected first: a failed
    // correction ends the run here, with its reason.
    if (loaded && !state.run.job_failure.empty()) QuitProgram(state.options, state.config, state.run, screen);
  }
  WriteNewFileAction(state, screen, features);
  QuitProgram(state.options, state.config, state.run, screen);
}

}  // namespace quarvo
