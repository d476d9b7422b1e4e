// The AMSAT to NASA 2-Line conversion of an AMSAT file of 1000 and 30,000 sets as /C runs it: the screen,
// the field rules, the check digits, the output file and the log.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "amsat/convert_amsat_file.h"
#include "files/file_system.h"
#include "support/amsat_sets.h"
#include "support/catalogue.h"
#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

void BM_ConvertAmsatSets(benchmark::State& bench) {
  qt::TempDir dir;
  const int sets = static_cast<int>(bench.range(0));
  const std::vector<std::string> nasa = qt::CatalogueLines(sets);
  qt::WriteFile("KEPS.TXT", qt::Crlf(qt::AmsatFileLines(nasa)));
  qt::Harness h;
  h.options.auto_conversion = true;
  h.state.config.input_file = "KEPS.TXT";
  h.state.config.output_file = "NASA.TLE";
  for (auto _ : bench) {
    quarvo::ConvertAmsatFile(h.state.options, h.state.config, h.state.run, h.state.files, h.screen);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (!h.state.run.job_failure.empty() || qt::ReadLines("NASA.TLE").size() != static_cast<std::size_t>(sets) * 3) {
    bench.SkipWithError("the conversion did not write every set");
  }
  bench.SetItemsProcessed(bench.iterations() * sets);
}
BENCHMARK(BM_ConvertAmsatSets)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
