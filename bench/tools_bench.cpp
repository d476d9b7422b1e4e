// The file tools on a file of 1000 sets: the shell sort of the table by each of the eleven
// keys, the whole sort screen reading, sorting and saving the file by each key, and the
// duplicate check (the sample sets repeated, so every satellite stands several times).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/duplicate_check.h"
#include "core/element_set.h"
#include "platform/file_system.h"
#include "support/harness.h"
#include "tools/shell_sort.h"
#include "tools/sort_element_file.h"
#include "tools/sort_key.h"

namespace {

using quarvo::testing::Harness;
using quarvo::testing::TempDir;

constexpr int kSets = 1000;
constexpr const char* kKeyLetters = "EDIXPAMOCUN";

std::vector<std::string> ThousandSetLines() {
  const auto sample = quarvo::testing::SampleLines();
  const std::size_t sample_sets = sample.size() / 3;
  std::vector<std::string> lines;
  lines.reserve(kSets * 3);
  for (std::size_t i = 0; i < kSets; ++i) {
    for (std::size_t j = 0; j < 3; ++j) lines.push_back(sample[(i % sample_sets) * 3 + j]);
  }
  return lines;
}

quarvo::ElementTable ThousandSetTable() {
  const auto lines = ThousandSetLines();
  quarvo::ElementTable table(kSets);
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    table.Add(quarvo::ElementSet::From(lines[i], lines[i + 1], lines[i + 2]));
  }
  return table;
}

quarvo::SortKey KeyOf(const benchmark::State& bench) { return *quarvo::SortKeyForLetter(kKeyLetters[bench.range(0)]); }

void BM_ShellSortTable(benchmark::State& bench) {
  const quarvo::ElementTable original = ThousandSetTable();
  const quarvo::SortKey key = KeyOf(bench);
  bench.SetLabel(std::string(quarvo::SortKeyName(key)));
  for (auto _ : bench) {
    bench.PauseTiming();
    quarvo::ElementTable table = original;
    bench.ResumeTiming();
    quarvo::ShellSortSets(table, key);
    benchmark::DoNotOptimize(table.at(1).name.data());
  }
  bench.SetItemsProcessed(bench.iterations() * kSets);
}

// The sort screen as a user drives it: the key, S and Enter, so the file is read, sorted,
// shown and saved as SORTED.TLE.
void BM_SortElementFile(benchmark::State& bench) {
  TempDir dir;
  quarvo::testing::WriteFile("IN.TLE", quarvo::testing::Crlf(ThousandSetLines()));
  const char letter = kKeyLetters[bench.range(0)];
  bench.SetLabel(std::string(quarvo::SortKeyName(KeyOf(bench))));
  Harness h;
  for (auto _ : bench) {
    h.state.config.input_file = "IN.TLE";
    h.Keys({std::string(1, letter), "S", "\r"});
    std::string sorted_name;
    quarvo::SortElementFile(h.state, h.screen, "IN.TLE", sorted_name, quarvo::kTableCapacity);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  bench.SetItemsProcessed(bench.iterations() * kSets);
}

void BM_CheckDuplicates(benchmark::State& bench) {
  TempDir dir;
  quarvo::testing::WriteFile("IN.TLE", quarvo::testing::Crlf(ThousandSetLines()));
  Harness h;
  h.state.config.input_file = "IN.TLE";
  for (auto _ : bench) {
    quarvo::CheckDuplicates(h.state, h.screen, quarvo::kTableCapacity);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  bench.SetItemsProcessed(bench.iterations() * kSets);
}

BENCHMARK(BM_ShellSortTable)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortElementFile)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDuplicates)->Unit(benchmark::kMillisecond);

}  // namespace
