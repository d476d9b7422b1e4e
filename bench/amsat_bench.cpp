// The AMSAT to NASA 2-Line conversion of a 1000-set AMSAT file as /C runs it (screen,
// rules, check digits, the output file and the log), and the whole /P /V job on a 1000-set
// file as a batch file starts it: the program from process start to exit.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "amsat/amsat_writer.h"
#include "amsat/convert_amsat_file.h"
#include "platform/file_system.h"
#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

// 1000 sets taken in turn from the 199 sample sets.
std::vector<std::string> ThousandSets() {
  std::vector<std::string> sample = qt::SampleLines();
  std::vector<std::string> lines;
  for (std::size_t i = 0; lines.size() < 3000; ++i) lines.push_back(sample[i % sample.size()]);
  return lines;
}

void BM_ConvertThousandAmsatSets(benchmark::State& bench) {
  qt::TempDir dir;
  const std::vector<std::string> nasa = ThousandSets();
  std::vector<std::string> amsat;
  for (std::size_t i = 0; i < nasa.size(); i += 3) {
    for (auto& line : quarvo::AmsatLines(nasa[i], nasa[i + 1], nasa[i + 2])) amsat.push_back(line);
  }
  qt::WriteFile("KEPS.TXT", qt::Crlf(amsat));
  qt::Harness h;
  h.state.auto_conversion = quarvo::kOn;
  h.state.input_file = "KEPS.TXT";
  h.state.output_file = "NASA.TLE";
  for (auto _ : bench) {
    quarvo::ConvertAmsatFile(h.state, h.screen);
    quarvo::fs::DeleteFile(h.state.log_file);
  }
  if (!h.state.job_failure.empty() || qt::ReadLines("NASA.TLE").size() != 3000) {
    bench.SkipWithError("the conversion did not write 1000 sets");
  }
}
BENCHMARK(BM_ConvertThousandAmsatSets)->Unit(benchmark::kMillisecond);

void BM_AutomatedCorrectAndWriteProcess(benchmark::State& bench) {
  qt::TempDir dir;
  std::vector<std::string> lines = ThousandSets();
  for (std::size_t i = 1; i < lines.size(); i += 30) lines[i][68] = lines[i][68] == '0' ? '1' : '0';
  const std::string input = qt::Crlf(lines);
  const std::string command = std::string(QUARVO_BINARY) + " /P /V /IELEMENTS.TLE /OOUT.TLE /F </dev/null >/dev/null 2>&1";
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
