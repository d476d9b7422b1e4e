// Whole runs: the program started as a process (the unattended /P /V run on 1000 sets and
// `quarvo --version`, CPU time of the child from start to exit), the statistics on 1000 sets,
// and the main menu answering keys with the screen drawn and turned into text.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "analysis/analyse_input_file.h"
#include "feature_table.h"
#include "files/file_system.h"
#include "host/host_terminal.h"
#include "program/startup.h"
#include "screen/keys.h"
#include "support/catalogue.h"
#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

// Runs the program with `args` in the current folder, no terminal, and returns the CPU time
// (user and system) it used, in seconds; negative when it did not end with status 0.
double RunProcess(const std::vector<std::string>& args) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    std::vector<char*> argv;
    std::string binary = QUARVO_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = args;
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_ProcessVersion(benchmark::State& bench) {
  qt::TempDir dir;
  for (auto _ : bench) {
    double cpu = RunProcess({"--version"});
    if (cpu < 0) {
      bench.SkipWithError("quarvo --version failed");
      break;
    }
    bench.SetIterationTime(cpu);
  }
}
BENCHMARK(BM_ProcessVersion)->UseManualTime()->Unit(benchmark::kMillisecond);

// /P /V on 1000 sets: the check and load, the check-digit correction in place (with the
// backup) and the selective output of every set, as a nightly script runs it.
void BM_ProcessCorrectAndSelect1000Sets(benchmark::State& bench) {
  qt::TempDir dir;
  const std::string sets = qt::Crlf(qt::RepeatedSampleLines(1000));
  for (auto _ : bench) {
    bench.PauseTiming();
    qt::WriteFile("ELEMENTS.TLE", sets);
    bench.ResumeTiming();
    double cpu = RunProcess({"/P", "/V", "/Ielements.tle", "/Osatele"});
    if (cpu < 0) {
      bench.SkipWithError("the /P /V run failed");
      break;
    }
    bench.SetIterationTime(cpu);
  }
}
BENCHMARK(BM_ProcessCorrectAndSelect1000Sets)->UseManualTime()->Unit(benchmark::kMillisecond);

// Main menu item 1 without the key at its end: the statistics of 1000 and 30,000 sets.
void BM_Statistics(benchmark::State& bench) {
  qt::TempDir dir;
  const int sets = static_cast<int>(bench.range(0));
  qt::WriteFile("IN.TLE", qt::Crlf(qt::CatalogueLines(sets)));
  qt::Harness h;
  h.state.config.input_file = "IN.TLE";
  h.options.automated = true;  // no key waits
  h.options.max_sets = sets;
  for (auto _ : bench) {
    quarvo::AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files,
                             h.state.table, h.screen, quarvo::AnalysisMode::kStatistics);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (!h.state.run.job_failure.empty()) bench.SkipWithError("the statistics failed");
  bench.SetItemsProcessed(bench.iterations() * sets);
}
BENCHMARK(BM_Statistics)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The main menu moving its arrow: each key handled and the screen redrawn, then quit.
void BM_MainMenuKeys(benchmark::State& bench) {
  qt::TempDir dir;
  quarvo::Features features = quarvo::MakeFeatures();
  constexpr int kKeys = 50;
  for (auto _ : bench) {
    qt::Harness h;
    for (int i = 0; i < kKeys; ++i) h.terminal.Push(i % 2 == 0 ? quarvo::keys::kDown : quarvo::keys::kUp);
    h.terminal.Push("0");
    std::string message;
    benchmark::DoNotOptimize(quarvo::RunProgram(h.screen, features, "/X", message));
  }
  bench.SetItemsProcessed(bench.iterations() * kKeys);
}
BENCHMARK(BM_MainMenuKeys)->Unit(benchmark::kMicrosecond);

// A full screen turned into the text a display shows (code page 437 to UTF-8, 25 rows of a
// frame with text inside).
void BM_FullScreenText(benchmark::State& bench) {
  qt::Harness h;
  const std::string frame = "\xBA" + std::string(78, '\xC4') + "\xBA";
  for (int row = 1; row <= quarvo::Screen::kRows; ++row) {
    h.screen.WriteAt(
        row, 1,
        row % 2 == 0 ? frame : "\xB3 Element Sets with MM <= 1.5:   1000    Sets with MM > 12.0 and <= 14.0:  \xB3");
  }
  for (auto _ : bench) {
    std::string text = quarvo::ScreenText(h.screen);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FullScreenText)->Unit(benchmark::kMicrosecond);

}  // namespace
