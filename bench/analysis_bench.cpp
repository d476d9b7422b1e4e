// The statistics/selective output and the age analysis on a file of 1000 sets, drawn on the
// in-memory screen, in unattended mode so that no key is waited for.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/age_analysis.h"
#include "analysis/analyse_input_file.h"
#include "core/element_columns.h"
#include "platform/file_system.h"
#include "shell/app_state.h"
#include "support/harness.h"

namespace {

using quarvo::testing::Harness;
using quarvo::testing::TempDir;

constexpr int kSets = 1000;

// 1000 sets: the sample sets over and over.
void WriteThousandSets(const std::string& name) {
  quarvo::testing::WriteFile(name, quarvo::testing::Crlf(quarvo::testing::RepeatedSampleLines(kSets)));
}

// A select file naming every sample satellite, last first.
void WriteSelectFile(const std::string& name) {
  const auto sample = quarvo::testing::SampleLines();
  std::vector<std::string> lines;
  for (std::size_t i = sample.size(); i >= 3; i -= 3) {
    lines.push_back(std::string(quarvo::FieldOf(sample[i - 2], quarvo::nasa::kCatalogNumber)) + ":" + sample[i - 3]);
  }
  quarvo::testing::WriteFile(name, quarvo::testing::Crlf(lines));
}

void RunSelectiveOutput(benchmark::State& bench, quarvo::OutputFormat output_format, bool select_file) {
  TempDir dir;
  WriteThousandSets("IN.TLE");
  if (select_file) WriteSelectFile("WANTED.SEL");
  Harness h;
  h.state.config.input_file = "IN.TLE";
  h.state.config.output_file = "OUT.TLE";
  h.options.automated = true;
  h.state.config.output_format = output_format;
  if (select_file) {
    h.state.config.select_file = "WANTED.SEL";
    h.state.config.select_active = true;
  }
  for (auto _ : bench) {
    quarvo::AnalyseInputFile(h.state, h.screen, quarvo::AnalysisMode::kWriteNewFile, quarvo::kTableCapacity);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  bench.SetItemsProcessed(bench.iterations() * kSets);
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
  WriteThousandSets("IN.TLE");
  Harness h;
  h.state.config.input_file = "IN.TLE";
  h.state.config.utc_offset = -5.5f;
  for (auto _ : bench) {
    quarvo::AnalyseAges(h.state, h.screen, true, quarvo::kTableCapacity);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  bench.SetItemsProcessed(bench.iterations() * kSets);
}

BENCHMARK(BM_SelectiveOutputNasa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectiveOutputAmsat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectiveOutputSelectFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
