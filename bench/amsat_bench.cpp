// The AMSAT to NASA 2-Line conversion of a 1000-set AMSAT file as /C runs it: the screen,
// the field rules, the check digits, the output file and the log.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "amsat/convert_amsat_file.h"
#include "platform/file_system.h"
#include "support/amsat_sets.h"
#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

void BM_ConvertThousandAmsatSets(benchmark::State& bench) {
  qt::TempDir dir;
  const std::vector<std::string> nasa = qt::RepeatedSampleLines(1000);
  qt::WriteFile("KEPS.TXT", qt::Crlf(qt::AmsatFileLines(nasa)));
  qt::Harness h;
  h.options.auto_conversion = true;
  h.state.config.input_file = "KEPS.TXT";
  h.state.config.output_file = "NASA.TLE";
  for (auto _ : bench) {
    quarvo::ConvertAmsatFile(h.state, h.screen);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (!h.state.run.job_failure.empty() || qt::ReadLines("NASA.TLE").size() != 3000) {
    bench.SkipWithError("the conversion did not write 1000 sets");
  }
}
BENCHMARK(BM_ConvertThousandAmsatSets)->Unit(benchmark::kMillisecond);

}  // namespace
