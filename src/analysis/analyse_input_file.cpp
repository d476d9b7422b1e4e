#include "analysis/analyse_input_file.h"

#include "analysis/analysis_input.h"
#include "analysis/analysis_screen.h"
#include "analysis/select_entries.h"
#include "analysis/selection.h"
#include "analysis/selective_output.h"
#include "analysis/statistics_passes.h"
#include "analysis/statistics_report.h"
#include "analysis/statistics_screen.h"
#include "screen/progress_mark.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/log_file.h"

namespace quarvo {

namespace {

// The end of a run: a key interactively, nothing more unattended.
void EndOfRun(AppState& state, Screen& screen) {
  if (!state.automated()) HitAnyKeyToContinue(screen, state.config.colors);
}

}  // namespace

SetsRead AnalyseInputFile(AppState& state, Screen& screen, AnalysisMode mode, int capacity) {
  const bool writing = mode == AnalysisMode::kWriteNewFile;
  ElementTable table(capacity);
  AnalysisInput input;
  if (!state.config.input_file.empty()) {
    input = LoadAnalysisInput(state.config, state.run, state.files, state.table, screen, table,
                              " Read into Array for Statistical Analysis");
  }
  SelectEntries select;
  if (state.config.select_active) select = LoadSelectEntries(state.config, state.run, screen, capacity);
  const Limits limits = ReadLimits(state.config);

  DrawStatisticsScreen(screen, state.config);
  if (state.config.input_file.empty()) {
    FailJob(state, "/I", "no elements loaded");
    ShowNoElementsLoaded(screen, state.config.colors);
    // An unattended run has nobody to press a key; its log tells why nothing was written.
    if (state.automated()) {
      AppendLog(state, {"    No Elements Loaded", SeparatorLine()});
    } else {
      screen.WaitKey();
    }
    return std::nullopt;
  }
  const int sets_read = input.result.sets;
  std::vector<std::string> problems = input.problems;
  if (!select.problem.empty()) problems.push_back(select.problem);
  ShowProblems(screen, state.config.colors, kStatisticsProblemRow, problems);
  // An input without a set gives nothing to write: an older output file of that name stays.
  // Nor does a select file without a select line in it: no satellite is chosen by it.
  if (!input.readable() || (writing && input.result.sets == 0) || (writing && select.no_select_lines)) {
    EndOfRun(state, screen);
    return sets_read;
  }

  // Selection pass: the limits inclusive; the latest epoch names the output file.
  const Candidates candidates = FindCandidates(table, state.config.select_active ? &select.entries : nullptr);
  const Limits shown = ShownLimits(state.selection, limits);
  ProgressMark mark;
  const ChosenSets chosen =
      ChooseSets(candidates, limits, state.selection.filtering, mark, [&](const ChosenSets& so_far, char progress) {
        ShowChosenSet(screen, state.config.colors, so_far, shown, progress);
      });
  StatisticsSummary summary;
  summary.input_sets = sets_read;
  summary.latest = chosen.latest;
  summary.written = chosen.chosen;
  summary.counts = chosen.counts;

  if (writing && !WriteSelectiveOutput(state, screen, candidates, limits, mark, summary)) return sets_read;
  AppendLog(state, StatisticsReportLines(state.config, summary));
  EndOfRun(state, screen);
  return sets_read;
}

}  // namespace quarvo
