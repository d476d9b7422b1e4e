// The whole /P /V job on a 1000-set file as a batch file starts it: the program from process
// start to exit, correcting the check digits of its input in place and writing the output.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

void BM_AutomatedCorrectAndWriteProcess(benchmark::State& bench) {
  qt::TempDir dir;
  std::vector<std::string> lines = qt::RepeatedSampleLines(1000);
  for (std::size_t i = 1; i < lines.size(); i += 30) lines[i][68] = lines[i][68] == '0' ? '1' : '0';
  const std::string input = qt::Crlf(lines);
  const std::string command =
      std::string(QUARVO_BINARY) + " /P /V /IELEMENTS.TLE /OOUT.TLE /F </dev/null >/dev/null 2>&1";
  int status = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    qt::WriteFile("ELEMENTS.TLE", input);  // the run corrects its input in place
    bench.ResumeTiming();
    status = std::system(command.c_str());
  }
  if (status != 0 || qt::ReadLines("OUT.TLE").size() != 3000) bench.SkipWithError("the /P /V run did not succeed");
}
// The work happens in the child process, so wall time is what counts.
BENCHMARK(BM_AutomatedCorrectAndWriteProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
