// The file tools on files of 1000 and 30,000 sets: the shell sort of the table by each of the
// eleven keys, the whole sort screen reading, sorting and saving the file by each key, the
// duplicate check (the sample sets repeated, so every satellite stands several times, and two
// copies of a catalogue joined, an older and a newer one) and the select file creation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/duplicate_check.h"
#include "core/element_set.h"
#include "files/file_system.h"
#include "support/catalogue.h"
#include "support/harness.h"
#include "tools/gap_sort.h"
#include "tools/select_file_creation.h"
#include "tools/sort_element_file.h"
#include "tools/sort_key.h"

namespace {

using quarvo::testing::Harness;
using quarvo::testing::TempDir;

constexpr const char* kKeyLetters = "EDIXPAMOCUN";

// The number of sets: the argument, or of the sort benchmarks the second after the key.
int Sets(const benchmark::State& bench) { return static_cast<int>(bench.range(0)); }
int SortedSets(const benchmark::State& bench) { return static_cast<int>(bench.range(1)); }

quarvo::ElementTable SetTable(int sets) {
  const auto lines = quarvo::testing::CatalogueLines(sets);
  quarvo::ElementTable table(sets);
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    table.Add(quarvo::ElementSet::From(lines[i], lines[i + 1], lines[i + 2]));
  }
  return table;
}

quarvo::SortKey KeyOf(const benchmark::State& bench) { return *quarvo::SortKeyForLetter(kKeyLetters[bench.range(0)]); }

void BM_ShellSortTable(benchmark::State& bench) {
  const quarvo::ElementTable original = SetTable(SortedSets(bench));
  const quarvo::SortKey key = KeyOf(bench);
  bench.SetLabel(std::string(quarvo::SortKeyName(key)));
  for (auto _ : bench) {
    bench.PauseTiming();
    quarvo::ElementTable table = original;
    bench.ResumeTiming();
    quarvo::GapSortSets(table, key);
    benchmark::DoNotOptimize(table.at(1).name.data());
  }
  bench.SetItemsProcessed(bench.iterations() * SortedSets(bench));
}

// The sort screen as a user drives it: the key, S and Enter, so the file is read, sorted,
// shown and saved as SORTED.TLE.
void BM_SortElementFile(benchmark::State& bench) {
  TempDir dir;
  quarvo::testing::WriteFile("IN.TLE", quarvo::testing::Crlf(quarvo::testing::CatalogueLines(SortedSets(bench))));
  const char letter = kKeyLetters[bench.range(0)];
  bench.SetLabel(std::string(quarvo::SortKeyName(KeyOf(bench))));
  Harness h;
  for (auto _ : bench) {
    h.state.config.input_file = "IN.TLE";
    h.Keys({std::string(1, letter), "S", "\r"});
    std::string sorted_name;
    quarvo::SortElementFile(h.state.config, h.state.run, h.state.files, h.screen, "IN.TLE", sorted_name,
                            SortedSets(bench));
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (!quarvo::testing::FileExists("SORTED.TLE")) bench.SkipWithError("the sorted file was not saved");
  bench.SetItemsProcessed(bench.iterations() * SortedSets(bench));
}

void RunDuplicateCheck(benchmark::State& bench, const std::vector<std::string>& lines) {
  TempDir dir;
  quarvo::testing::WriteFile("IN.TLE", quarvo::testing::Crlf(lines));
  const int sets = static_cast<int>(lines.size() / 3);
  Harness h;
  h.state.config.input_file = "IN.TLE";
  for (auto _ : bench) {
    quarvo::CheckDuplicates(h.state, h.screen, sets);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (!quarvo::testing::FileExists("NODUPS.TLE")) bench.SkipWithError("NODUPS.TLE was not written");
  bench.SetItemsProcessed(bench.iterations() * sets);
}

// The sample sets over and over: 199 satellites, each several times.
void BM_CheckDuplicates(benchmark::State& bench) {
  RunDuplicateCheck(bench, quarvo::testing::RepeatedSampleLines(Sets(bench)));
}

// A catalogue of the argument's sets joined to an older copy of it (twice the sets): every
// satellite twice, the newer set kept.
void BM_CheckDuplicatesOfJoinedCopies(benchmark::State& bench) {
  const std::vector<std::string> lines = quarvo::testing::CatalogueLines(Sets(bench));
  std::vector<std::string> joined = quarvo::testing::CatalogueLines(Sets(bench), 1, true);
  joined.insert(joined.end(), lines.begin(), lines.end());
  RunDuplicateCheck(bench, joined);
}

// The select file creation taking every set with G and saving it: as many sets as the pick
// list holds.
void BM_SelectFileCreation(benchmark::State& bench) {
  TempDir dir;
  const int sets = Sets(bench);
  const auto lines = quarvo::testing::CatalogueLines(sets);
  Harness h;
  h.options.max_sets = sets;  // --max-sets: the pick list holds as many
  h.state.config.select_file = "NEW.SEL";
  h.state.table.Create(sets);
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    h.state.table.Add(quarvo::ElementSet::From(lines[i], lines[i + 1], lines[i + 2]));
  }
  int picked = 0;
  for (auto _ : bench) {
    h.state.run.select_count = 0;
    h.Keys({"G"});
    picked = quarvo::CreateSelectFile(h.state.config, h.state.run, h.state.selection, h.state.files, h.state.table,
                                      h.screen);
    quarvo::fs::DeleteFile(h.state.config.log_file);
  }
  if (picked != sets) bench.SkipWithError("not every set was picked");
  bench.SetItemsProcessed(bench.iterations() * sets);
}

BENCHMARK(BM_ShellSortTable)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {1000, 30000}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortElementFile)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {1000, 30000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDuplicates)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDuplicatesOfJoinedCopies)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectFileCreation)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
