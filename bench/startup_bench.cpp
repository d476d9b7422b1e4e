// The interactive start on the demo data up to the first main-menu screen: configuration,
// log header, the check and load of 199 sets and the select file count.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "feature_table.h"
#include "program/startup.h"
#include "screen/program_exit.h"
#include "support/harness.h"

namespace {

void BM_StartToMainMenu(benchmark::State& bench) {
  quarvo::testing::TempDir dir;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QUARVO_SOURCE_DIR) + "/demo")) {
    std::filesystem::copy(entry.path(), entry.path().filename());
  }
  quarvo::Features features = quarvo::MakeFeatures();
  for (auto _ : bench) {
    quarvo::testing::Harness h;
    h.Keys({"0"});  // the first key the main menu reads quits
    std::string message;
    benchmark::DoNotOptimize(quarvo::RunProgram(h.screen, features, "", message));
  }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
