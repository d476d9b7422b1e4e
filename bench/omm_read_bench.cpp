// Reading a catalogue of 1000 and 30,000 sets written as OMM JSON, CSV and XML, each beside
// reading the same sets as two-line text: the reads the features make of their input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/element_file_reader.h"
#include "support/catalogue.h"
#include "support/harness.h"
#include "support/omm_catalogue.h"

namespace {

namespace qt = quarvo::testing;

void ReadSets(benchmark::State& bench, const std::string& text) {
  const int sets = static_cast<int>(bench.range(0));
  qt::TempDir dir;
  qt::WriteFile("CATALOG", text);
  quarvo::ElementTable table(std::max(sets, quarvo::kTableCapacity));
  for (auto _ : bench) {
    const quarvo::SetReadResult read = quarvo::ReadElementSets("CATALOG", table);
    benchmark::DoNotOptimize(read.sets);
  }
  if (table.count() != sets) bench.SkipWithError("not every set was read");
  bench.SetItemsProcessed(bench.iterations() * sets);
}

void BM_ReadTwoLineText(benchmark::State& bench) { ReadSets(bench, qt::Catalogue(static_cast<int>(bench.range(0)))); }
BENCHMARK(BM_ReadTwoLineText)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ReadOmmJson(benchmark::State& bench) {
  ReadSets(bench, qt::OmmCatalogue(qt::CatalogueLines(static_cast<int>(bench.range(0))), qt::OmmText::kJson));
}
BENCHMARK(BM_ReadOmmJson)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ReadOmmCsv(benchmark::State& bench) {
  ReadSets(bench, qt::OmmCatalogue(qt::CatalogueLines(static_cast<int>(bench.range(0))), qt::OmmText::kCsv));
}
BENCHMARK(BM_ReadOmmCsv)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ReadOmmXml(benchmark::State& bench) {
  ReadSets(bench, qt::OmmCatalogue(qt::CatalogueLines(static_cast<int>(bench.range(0))), qt::OmmText::kXml));
}
BENCHMARK(BM_ReadOmmXml)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
