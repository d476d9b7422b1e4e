// Reading a catalogue of 1000 and 30,000 sets written as OMM JSON, CSV and XML, each beside
// reading the same sets as two-line text: the reads the features make of their input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/element_file_reader.h"
#include "core/omm_csv_reader.h"
#include "core/omm_json_reader.h"
#include "core/omm_xml_reader.h"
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

// The reader of a form alone, without the conversion of its records into sets: the part of
// the time above that is the parser's and the records' own.
template <quarvo::OmmParse (*kRead)(std::string_view)>
void ParseRecords(benchmark::State& bench, qt::OmmText form) {
  const int sets = static_cast<int>(bench.range(0));
  const std::string text = qt::OmmCatalogue(qt::CatalogueLines(sets), form);
  for (auto _ : bench) {
    const quarvo::OmmParse parse = kRead(text);
    benchmark::DoNotOptimize(parse.records.data());
    if (static_cast<int>(parse.records.size()) != sets) bench.SkipWithError("not every record was read");
  }
  bench.SetItemsProcessed(bench.iterations() * sets);
  bench.counters["bytes_a_set"] = static_cast<double>(text.size()) / sets;
}

void BM_ParseOmmJson(benchmark::State& bench) { ParseRecords<quarvo::ReadOmmJson>(bench, qt::OmmText::kJson); }
BENCHMARK(BM_ParseOmmJson)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ParseOmmCsv(benchmark::State& bench) { ParseRecords<quarvo::ReadOmmCsv>(bench, qt::OmmText::kCsv); }
BENCHMARK(BM_ParseOmmCsv)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ParseOmmXml(benchmark::State& bench) { ParseRecords<quarvo::ReadOmmXml>(bench, qt::OmmText::kXml); }
BENCHMARK(BM_ParseOmmXml)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
