// The element editor on a file of 1000 sets: loading and paging through the selector, and the
// detail screen stepped through every set, which derives its orbit values each time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/derived_values.h"
#include "editor/edit_element_file.h"
#include "platform/file_system.h"
#include "screen/keys.h"
#include "shell/features.h"
#include "support/harness.h"

namespace {

using quarvo::testing::Harness;
using quarvo::testing::TempDir;

constexpr int kSets = 1000;

std::vector<std::string> ThousandSetLines() {
  const auto sample = quarvo::testing::SampleLines();
  const int sample_sets = static_cast<int>(sample.size() / 3);
  std::vector<std::string> lines;
  lines.reserve(kSets * 3);
  for (int i = 0; i < kSets; ++i) {
    for (int j = 0; j < 3; ++j) lines.push_back(sample[static_cast<std::size_t>((i % sample_sets) * 3 + j)]);
  }
  return lines;
}

void RunEditor(benchmark::State& bench, const std::vector<std::string>& keys) {
  TempDir dir;
  quarvo::testing::WriteFile("IN.TLE", quarvo::testing::Crlf(ThousandSetLines()));
  Harness h;
  h.state.config.input_file = "IN.TLE";
  const quarvo::Features features;
  for (auto _ : bench) {
    for (const auto& key : keys) h.terminal.Push(key);
    h.terminal.Push(quarvo::keys::kEsc);
    h.terminal.Push(quarvo::keys::kEsc);
    quarvo::EditElementFile(h.state, h.screen, features, quarvo::kTableCapacity);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  bench.SetItemsProcessed(bench.iterations() * kSets);
}

// Loading, then PgDn through all 26 pages and End.
void BM_EditorLoadAndPage(benchmark::State& bench) {
  std::vector<std::string> keys(kSets / 39 + 1, quarvo::keys::kPgDn);
  keys.push_back(quarvo::keys::kEnd);
  RunEditor(bench, keys);
}
BENCHMARK(BM_EditorLoadAndPage)->Unit(benchmark::kMillisecond);

// The detail screen of set 1, then Down through every other set.
void BM_EditorDetailOfEverySet(benchmark::State& bench) {
  std::vector<std::string> keys{"E"};
  keys.insert(keys.end(), kSets - 1, quarvo::keys::kDown);
  RunEditor(bench, keys);
}
BENCHMARK(BM_EditorDetailOfEverySet)->Unit(benchmark::kMillisecond);

// The derived values alone: age, epoch date and time, altitudes, period and age in orbit.
void BM_DerivedValues(benchmark::State& bench) {
  const std::vector<std::string> lines = ThousandSetLines();
  const quarvo::ReferenceTexts reference = quarvo::MakeReferenceTexts(quarvo::DateTime{2018, 1, 21, 12, 0, 0}, 0.0f);
  for (auto _ : bench) {
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
      const quarvo::OrbitValues orbit = quarvo::SetOrbit(lines[i + 2]);
      benchmark::DoNotOptimize(quarvo::ElementSetAge(lines[i + 1], reference.epoch));
      benchmark::DoNotOptimize(quarvo::SetEpochTime(lines[i + 1]));
      if (orbit.HasPeriod()) {
        benchmark::DoNotOptimize(orbit.PerigeeAltitude() + orbit.ApogeeAltitude() + orbit.period_minutes() +
                                 orbit.age_days());
      }
    }
  }
  bench.SetItemsProcessed(bench.iterations() * kSets);
}
BENCHMARK(BM_DerivedValues);

}  // namespace
