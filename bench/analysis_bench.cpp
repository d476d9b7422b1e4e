// The statistics/selective output and the age analysis on files of 1000 and 30,000 sets,
// drawn on the in-memory screen, in unattended mode so that no key is waited for.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/age_analysis.h"
#include "analysis/analyse_input_file.h"
#include "core/element_columns.h"
#include "files/file_system.h"
#include "services/output_format.h"
#include "support/catalogue.h"
#include "support/harness.h"

namespace {

using quarvo::testing::Harness;
using quarvo::testing::TempDir;

// The sample sets with new catalog numbers, as many as the benchmark's argument.
int WriteSets(const benchmark::State& bench, const std::string& name) {
  // The argument given with Arg at registration arrives here as range(0), and the count is
  // returned so that callers size their limits and item totals from the same number.
  const int sets = static_cast<int>(bench.range(0));
  quarvo::testing::WriteFile(name, quarvo::testing::Crlf(quarvo::testing::CatalogueLines(sets)));
  return sets;
}

// A select file naming the later half of the sets, last first, some twice, with misses.
void WriteSelectFile(const benchmark::State& bench, const std::string& name) {
  // The same count as in WriteSets gives the same catalogue, so the select lines refer to sets
  // that IN.TLE holds.
  const auto lines = quarvo::testing::CatalogueLines(static_cast<int>(bench.range(0)));
  quarvo::testing::WriteFile(name, quarvo::testing::Crlf(quarvo::testing::SelectLinesNaming(lines)));
}

// Shared body of the three selective output benchmarks: files and configuration are prepared once
// per call, and only the loop over `bench` is timed.
void RunSelectiveOutput(benchmark::State& bench, quarvo::OutputFormat output_format, bool select_file) {
  // Declared first, so it is destroyed last, after the harness that works on the files written
  // here.
  TempDir dir;
  const int sets = WriteSets(bench, "IN.TLE");
  if (select_file) WriteSelectFile(bench, "WANTED.SEL");
  Harness h;
  h.state.config.input_file = "IN.TLE";
  h.state.config.output_file = "OUT.TLE";
  h.options.automated = true;
  h.options.max_sets = sets;
  h.state.config.output_format = output_format;
  if (select_file) {
    h.state.config.select_file = "WANTED.SEL";
    h.state.config.select_active = true;
  }
  for (auto _ : bench) {
    quarvo::AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files,
                             h.state.table, h.screen, quarvo::AnalysisMode::kWriteNewFile);
    // Removing the log in each pass keeps it from growing with the iteration count; the deletion
    // is part of the measured time.
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (!h.state.run.job_failure.empty()) bench.SkipWithError("the selective output failed");
  // Counts the sets of the input, also when a select file picks only some: 10 iterations on 30,000
  // sets give 300,000 items.
  bench.SetItemsProcessed(bench.iterations() * sets);
}

void BM_SelectiveOutputNasa(benchmark::State& bench) { RunSelectiveOutput(bench, quarvo::OutputFormat::kNasa, false); }
void BM_SelectiveOutputAmsat(benchmark::State& bench) {
  RunSelectiveOutput(bench, quarvo::OutputFormat::kAmsat, false);
}
void BM_SelectiveOutputSelectFile(benchmark::State& bench) {
  RunSelectiveOutput(bench, quarvo::OutputFormat::kNasa, true);
}

void BM_AgeAnalysis(benchmark::State& bench) {
  TempDir dir;
  const int sets = WriteSets(bench, "IN.TLE");
  Harness h;
  h.state.config.input_file = "IN.TLE";
  h.state.config.utc_offset = -5.5f;
  for (auto _ : bench) {
    // No options are passed here, so the set count goes in as the last argument instead of through
    // max_sets.
    quarvo::AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, true, sets);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (!h.state.run.job_failure.empty()) bench.SkipWithError("the age analysis failed");
  bench.SetItemsProcessed(bench.iterations() * sets);
}

// Each Arg is a run of its own with its own setup; a cost linear in the sets shows about 30 times
// the time at 30,000 as at 1000.
BENCHMARK(BM_SelectiveOutputNasa)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectiveOutputAmsat)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectiveOutputSelectFile)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeAnalysis)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
