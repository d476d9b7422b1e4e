/*
 * Turns one read of the input data file into what an analysis needs: the filled table, the read
 * result and the problem texts for the display. A read ends in one of three ways: the file is
 * unreadable, it holds nothing at all, or it gave something to go on with. Each problem text is
 * paired with a log entry.
 */
#include "analysis/analysis_input.h"

#include "core/element_set.h"
#include "core/files_in_use.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/run_state.h"

namespace quarvo {

AnalysisInput LoadAnalysisInput(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded,
                                Screen& screen, ElementTable& table, std::string_view purpose) {
  screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, layout::kLoadingElements);
  AnalysisInput input;
  input.result = ReadInputSets(config, run, files, loaded, table);

  // Without a set to work on, the analysis cannot do its job.
  if (!input.readable() || input.result.sets == 0) {
    FailJob(run, config.input_file, input.readable() ? "holds no element sets" : ReadProblemReason(input.result));
  }
  if (!input.readable()) {
    input.problems.push_back(ReadProblemText(config.input_file, input.result));
    LogReadProblem(config, run, config.input_file, input.result);
    return input;
  }
  // A file with leftover lines but no complete set passes on to the completeness check, so the log
  // still names the file and its purpose first.
  if (input.result.sets == 0 && input.result.leftover_lines == 0) {
    input.problems.push_back(ReadProblemText(config.input_file, input.result));
    LogReadProblem(config, run, config.input_file, input.result);
    return input;
  }
  AppendLog(config, run, {"    " + config.input_file + std::string(purpose), SeparatorLine()});
  if (!input.result.complete()) {
    input.problems.push_back(ReadProblemText(config.input_file, input.result));
    LogReadProblem(config, run, config.input_file, input.result);
  }
  return input;
}

}  // namespace quarvo
