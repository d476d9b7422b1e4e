// Loading a clean file of 1000 and 30,000 sets, and repairing a damaged one (a lower-case "u"
// in the first set, every tenth name line empty, names recovered from SATNAME.DAT) before
// loading, and the repair alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/element_columns.h"
#include "core/files_in_use.h"
#include "core/format_repair.h"
#include "core/satellite_names.h"
#include "files/file_system.h"
#include "services/load_input.h"
#include "support/catalogue.h"
#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

int Sets(const benchmark::State& bench) { return static_cast<int>(bench.range(0)); }

void RunLoads(benchmark::State& bench, int sets) {
  qt::Harness h;
  h.options.max_sets = std::max(sets, quarvo::kTableCapacity);  // --max-sets
  h.options.automated = true;                                   // no key waits
  for (auto _ : bench) {
    h.state.config.input_file = "ELEMENTS.TLE";
    quarvo::TakeSetsRead(h.state.run, quarvo::LoadElementFile(h.state.options, h.state.config, h.state.run,
                                                              h.state.files, h.state.table, h.screen)
                                          .sets);
    benchmark::DoNotOptimize(h.state.run.element_count);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (h.state.run.element_count != sets) bench.SkipWithError("not all sets were loaded");
  bench.SetItemsProcessed(bench.iterations() * sets);
}

void BM_LoadCleanFile(benchmark::State& bench) {
  qt::TempDir dir;
  qt::WriteFile("ELEMENTS.TLE", qt::Crlf(qt::CatalogueLines(Sets(bench))));
  RunLoads(bench, Sets(bench));
}
BENCHMARK(BM_LoadCleanFile)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The damaged file and a SATNAME.DAT naming every tenth satellite of it.
void WriteDamagedFile(int sets) {
  std::vector<std::string> lines = qt::CatalogueLines(sets);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < lines.size(); i += 30)
    names.push_back(std::string(quarvo::FieldOf(lines[i + 1], quarvo::nasa::kCatalogNumber)) + " " + lines[i]);
  lines[1][quarvo::nasa::kClassification.offset()] = 'u';  // a classification in lower case
  for (std::size_t i = 0; i < lines.size(); i += 30) lines[i].clear();
  qt::WriteFile("ELEMENTS.TLE", qt::Crlf(lines));
  qt::WriteFile("SATNAME.DAT", qt::Crlf(names));
}

void BM_RepairAndLoadDamagedFile(benchmark::State& bench) {
  qt::TempDir dir;
  WriteDamagedFile(Sets(bench));
  RunLoads(bench, Sets(bench));
}
BENCHMARK(BM_RepairAndLoadDamagedFile)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The repair alone, into FIXED.TLE, with the name file read each time as the load reads it.
void BM_RepairDamagedFile(benchmark::State& bench) {
  qt::TempDir dir;
  WriteDamagedFile(Sets(bench));
  quarvo::RepairResult result;
  for (auto _ : bench) {
    result = quarvo::RepairElementFile("ELEMENTS.TLE", quarvo::SatelliteNames::Read(), quarvo::FilesInUse{});
  }
  if (result.write_error != 0 || result.name_log.size() != static_cast<std::size_t>(Sets(bench) / 10)) {
    bench.SkipWithError("the repair did not name every tenth set");
  }
  bench.SetItemsProcessed(bench.iterations() * Sets(bench));
}
BENCHMARK(BM_RepairDamagedFile)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Every name line empty and a name file of a full catalog (80000 lines, every catalog
// number of the file among them): a lookup a set in one reading of the name file.
void BM_RepairWithFullCatalogNameFile(benchmark::State& bench) {
  qt::TempDir dir;
  std::vector<std::string> lines = qt::CatalogueLines(Sets(bench));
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
  RunLoads(bench, Sets(bench));
}
BENCHMARK(BM_RepairWithFullCatalogNameFile)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
