// The element editor on files of 1000 and 30,000 sets: loading and paging through the
// selector, the detail screen stepped through every set, which derives its orbit values each
// time, and a search through every set with all of them marked and written.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/derived_values.h"
#include "editor/edit_element_file.h"
#include "files/file_system.h"
#include "screen/keys.h"
#include "services/features.h"
#include "support/catalogue.h"
#include "support/harness.h"

namespace {

using quarvo::testing::Harness;
using quarvo::testing::TempDir;

int Sets(const benchmark::State& bench) { return static_cast<int>(bench.range(0)); }

// The editor on the sets of the argument with `keys`, then Esc Esc; `wrote_sets` asks that
// the output file holds every set afterwards.
void RunEditor(benchmark::State& bench, const std::vector<std::string>& keys, bool wrote_sets = false) {
  TempDir dir;
  quarvo::testing::WriteFile("IN.TLE", quarvo::testing::Crlf(quarvo::testing::CatalogueLines(Sets(bench))));
  Harness h;
  h.state.config.input_file = "IN.TLE";
  h.state.config.output_file = "OUT.TLE";
  h.options.max_sets = Sets(bench);
  const quarvo::Features features;
  for (auto _ : bench) {
    for (const auto& key : keys) h.terminal.Push(key);
    h.terminal.Push(quarvo::keys::kEsc);
    h.terminal.Push(quarvo::keys::kEsc);
    quarvo::EditElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.screen, features);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (wrote_sets && quarvo::testing::ReadLines("OUT.TLE").size() != static_cast<std::size_t>(Sets(bench)) * 3) {
    bench.SkipWithError("the marked sets were not written");
  }
  bench.SetItemsProcessed(bench.iterations() * Sets(bench));
}

// Loading, then PgDn through all pages (39 sets a page) and End.
void BM_EditorLoadAndPage(benchmark::State& bench) {
  std::vector<std::string> keys(static_cast<std::size_t>(Sets(bench) / 39 + 1), quarvo::keys::kPgDn);
  keys.push_back(quarvo::keys::kEnd);
  RunEditor(bench, keys);
}
BENCHMARK(BM_EditorLoadAndPage)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The detail screen of set 1, then Down through every other set.
void BM_EditorDetailOfEverySet(benchmark::State& bench) {
  std::vector<std::string> keys{"E"};
  keys.insert(keys.end(), static_cast<std::size_t>(Sets(bench) - 1), quarvo::keys::kDown);
  RunEditor(bench, keys);
}
BENCHMARK(BM_EditorDetailOfEverySet)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Every set marked, a search for a name no set has (through every set), and the marked sets
// written to the output file.
void BM_EditorFindMarkAndWrite(benchmark::State& bench) {
  RunEditor(bench, {"M", "F", "N", "O", "W", "H", "E", "R", "E", "\r", " ", "W", "Y", "\r"}, true);
}
BENCHMARK(BM_EditorFindMarkAndWrite)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The derived values alone: age, epoch date and time, altitudes, period and age in orbit.
void BM_DerivedValues(benchmark::State& bench) {
  const std::vector<std::string> lines = quarvo::testing::CatalogueLines(Sets(bench));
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
  bench.SetItemsProcessed(bench.iterations() * Sets(bench));
}
BENCHMARK(BM_DerivedValues)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
