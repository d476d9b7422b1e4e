#include "analysis/analyse_input_file.h"

#include "analysis/analysis_input.h"
#include "analysis/analysis_screen.h"
#include "analysis/select_entries.h"
#include "analysis/selection.h"
#include "analysis/selective_output.h"
#include "analysis/statistics_passes.h"
#include "analysis/statistics_report.h"
#include "analysis/statistics_screen.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "screen/progress_mark.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "services/selection.h"

namespace quarvo {

namespace {

// The end of a run: a key interactively, nothing more unattended.
void EndOfRun(const CommandOptions& options, const Config& config, Screen& screen) {
  if (!options.automated) HitAnyKeyToContinue(screen, config.colors);
}

}  // namespace

SetsRead AnalyseInputFile(const CommandOptions& options, const Config& config, RunState& run,
                          const Selection& selection, FilesInUse& files, ElementTable& loaded, Screen& screen,
                          AnalysisMode mode) {
  const int capacity = options.max_sets;
  const bool writing = mode == AnalysisMode::kWriteNewFile;
  ElementTable table(capacity);
  AnalysisInput input;
  if (!config.input_file.empty()) {
    input = LoadAnalysisInput(config, run, files, loaded, screen, table, " Read into Array for Statistical Analysis");
  }
  SelectEntries select;
  if (config.select_active) select = LoadSelectEntries(config, run, screen, capacity);
  const Limits limits = ReadLimits(config);

  DrawStatisticsScreen(screen, config);
  if (config.input_file.empty()) {
    FailJob(run, "/I", "no elements loaded");
    ShowNoElementsLoaded(screen, config.colors);
    // An unattended run has nobody to press a key; its log tells why nothing was written.
    if (options.automated) {
      AppendLog(config, run, {"    No Elements Loaded", SeparatorLine()});
    } else {
      screen.WaitKey();
    }
    return std::nullopt;
  }
  const int sets_read = input.result.sets;
  std::vector<std::string> problems = input.problems;
  if (!select.problem.empty()) problems.push_back(select.problem);
  ShowProblems(screen, config.colors, kStatisticsProblemRow, problems);
  // An input without a set gives nothing to write: an older output file of that name stays.
  // Nor does a select file without a select line in it: no satellite is chosen by it.
  if (!input.readable() || (writing && input.result.sets == 0) || (writing && select.no_select_lines)) {
    EndOfRun(options, config, screen);
    return sets_read;
  }

  // Selection pass: the limits inclusive; the latest epoch names the output file.
  const Candidates candidates = FindCandidates(table, config.select_active ? &select.entries : nullptr);
  const Limits shown = ShownLimits(selection, limits);
  ProgressMark mark;
  const ChosenSets chosen = ChooseSets(
      candidates, limits, selection.filtering, mark,
      [&](const ChosenSets& so_far, char progress) { ShowChosenSet(screen, config.colors, so_far, shown, progress); });
  StatisticsSummary summary;
  summary.input_sets = sets_read;
  summary.latest = chosen.latest;
  summary.written = chosen.chosen;
  summary.counts = chosen.counts;

  if (writing &&
      !WriteSelectiveOutput(options, config, run, selection, files, screen, candidates, limits, mark, summary))
    return sets_read;
  AppendLog(config, run, StatisticsReportLines(config, summary));
  EndOfRun(options, config, screen);
  return sets_read;
}

}  // namespace quarvo
