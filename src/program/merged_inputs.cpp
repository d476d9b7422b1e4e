/*
 * Loads the input of an unattended run, either one file or several gathered into one table.
 * RefuseMergeWithOneFileJob belongs before any loading. LoadMergedInputs then sends each name
 * through LoadInputForRun, which fills state.table from state.config.input_file, and copies the
 * sets into a table of its own. At the end that table takes the place of state.table, so later
 * steps see a single input.
 */
#include "program/merged_inputs.h"

#include <string>
#include <vector>

#include "core/element_set.h"
#include "program/app_state.h"
#include "program/command_line.h"
#include "program/ending_screens.h"
#include "program/standard_streams.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/features.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "text/text.h"

namespace quarvo {

namespace {

// "1 set", "3 sets".
std::string SetsText(int count) { return std::to_string(count) + (count == 1 ? " set" : " sets"); }

}  // namespace

void LoadInputForRun(AppState& state, Screen& screen) {
  screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, layout::kLoadingElements);
  TakeSetsRead(state.run,
               LoadElementFile(state.options, state.config, state.run, state.files, state.table, screen).sets);
  screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, Blanks(20));
  if (state.run.errors.file_not_found) {
    // The log line comes first, because ShowStartError throws and nothing after it runs.
    AppendLog(state.config, state.run, {"    FAILED to WRITE (Input Filename either BAD or Does Not exist)"});
    ShowStartError(screen, state.config.input_file, OpenFailureReason(state.run));
  }
}

// One file with --newest counts as a merge too, since the run then works on a reduced table and
// not on the file as it stands.
bool MergesInputs(const AppState& state) { return state.options.input_files.size() > 1 || state.options.keep_newest; }

void RefuseMergeWithOneFileJob(const AppState& state, Screen& screen) {
  const bool several = state.options.input_files.size() > 1;
  if (state.options.auto_conversion && several) {
    RefuseSwitch(screen, "Quarvo: /C converts one AMSAT file: give /I once");
  }
  if (state.automated() && state.options.verify_correct && MergesInputs(state)) {
    RefuseSwitch(screen, several ? "Quarvo: /V corrects one input file in place: give /I once"
                                 : "Quarvo: /V corrects the input file in place as it stands: not with --newest");
  }
}

void LoadMergedInputs(AppState& state, Screen& screen, const Features& features) {
  std::vector<std::string> inputs = state.options.input_files;
  if (inputs.empty()) inputs.push_back(state.config.input_file);
  // The capacity holds for all files together: with max_sets 500 and two files of 300 sets, each
  // loads alone, but the 201st set of the second one overflows here.
  ElementTable merged(state.options.max_sets);
  std::vector<std::string> log;
  std::string first;
  for (const std::string& given : inputs) {
    state.config.input_file = InputNameForRun(state, screen, given);
    const std::string input = state.config.input_file;
    if (first.empty()) first = input;
    state.files.Hold(FileUse::kInput, input);
    LoadInputForRun(state, screen);
    // A file that could not be loaded leaves the catalogue without its sets: the job is
    // not done.
    if (state.config.input_file.empty()) {
      // A failure already recorded is kept, being closer to the cause. The name comes from the
      // local copy, as the one in the configuration is empty by now.
      if (state.run.job_failure.empty()) FailJob(state.run, input, "not loaded");
      QuitProgram(state.options, state.config, state.run, screen);
    }
    log.push_back("        " + SetsText(state.table.count()) + " from " + state.config.input_file);
    for (const ElementSet& set : state.table.sets()) {
      try {
        merged.Add(set);
      } catch (TableOverflow& overflow) {
        // The file is filled in here, where it is known; catching by reference and rethrowing with
        // a bare throw keeps it in the exception.
        overflow.file = state.config.input_file;
        throw;
      }
    }
  }
  // The total is known only after the last file but heads the list: files of 3 sets and 1 set give
  // "4 sets read from 2 input files:". It counts the sets before --newest drops some.
  log.insert(log.begin(), "    " + SetsText(merged.count()) + " read from " + std::to_string(inputs.size()) +
                              (inputs.size() == 1 ? " input file:" : " input files:"));
  log.push_back(SeparatorLine());
  AppendLog(state.config, state.run, log);
  if (state.options.keep_newest && features.keep_newest) features.keep_newest(state.config, state.run, merged);
  // The steps of the run take the catalogue from the table, under the first input's name.
  state.config.input_file = first;
  // After the swap, merged holds the last file's sets, so the count has to be taken from
  // state.table.
  std::swap(state.table, merged);
  state.run.element_count = state.table.count();
  state.run.table_is_input_file = true;
}

}  // namespace quarvo
