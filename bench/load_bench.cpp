// Loading a clean file of 1000 sets, and repairing a damaged one (a lower-case "u" in the
// first set, every tenth name line empty, names recovered from SATNAME.DAT) before loading.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/element_columns.h"
#include "platform/file_system.h"
#include "shell/load_input.h"
#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

void RunLoads(benchmark::State& bench) {
  qt::Harness h;
  h.options.automated = true;  // no key waits
  for (auto _ : bench) {
    h.state.config.input_file = "ELEMENTS.TLE";
    quarvo::TakeSetsRead(h.state, quarvo::LoadElementFile(h.state, h.screen));
    benchmark::DoNotOptimize(h.state.run.element_count);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (h.state.run.element_count != 1000) bench.SkipWithError("not all sets were loaded");
}

void BM_LoadCleanFile(benchmark::State& bench) {
  qt::TempDir dir;
  qt::WriteFile("ELEMENTS.TLE", qt::Crlf(qt::RepeatedSampleLines(1000)));
  RunLoads(bench);
}
BENCHMARK(BM_LoadCleanFile)->Unit(benchmark::kMillisecond);

void BM_RepairAndLoadDamagedFile(benchmark::State& bench) {
  qt::TempDir dir;
  std::vector<std::string> lines = qt::RepeatedSampleLines(1000);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < 199 * 3; i += 3)
    names.push_back(std::string(quarvo::FieldOf(lines[i + 1], quarvo::nasa::kCatalogNumber)) + " " + lines[i]);
  lines[1][quarvo::nasa::kClassification.offset()] = 'u';  // a classification in lower case
  for (std::size_t i = 0; i < lines.size(); i += 30) lines[i].clear();
  qt::WriteFile("ELEMENTS.TLE", qt::Crlf(lines));
  qt::WriteFile("SATNAME.DAT", qt::Crlf(names));
  RunLoads(bench);
}
BENCHMARK(BM_RepairAndLoadDamagedFile)->Unit(benchmark::kMillisecond);

// Every name line empty and a name file of a full catalog (80000 lines, the sample
// satellites among them): 1000 lookups in one reading of the name file.
void BM_RepairWithFullCatalogNameFile(benchmark::State& bench) {
  qt::TempDir dir;
  std::vector<std::string> lines = qt::RepeatedSampleLines(1000);
  std::vector<std::string> names;
  for (int i = 1; i <= 80000; ++i) {
    char catalog[8];
    std::snprintf(catalog, sizeof catalog, "%05d", i);
    names.push_back(std::string(catalog) + " CATALOG OBJECT " + catalog);
  }
  lines[1][quarvo::nasa::kClassification.offset()] = 'u';  // a classification in lower case
  for (std::size_t i = 0; i < lines.size(); i += 3) lines[i].clear();
  qt::WriteFile("ELEMENTS.TLE", qt::Crlf(lines));
  qt::WriteFile("SATNAME.DAT", qt::Crlf(names));
  RunLoads(bench);
}
BENCHMARK(BM_RepairWithFullCatalogNameFile)->Unit(benchmark::kMillisecond);

}  // namespace
