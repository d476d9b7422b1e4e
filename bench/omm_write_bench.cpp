// Writing 1000 and 30,000 sets as an element file in each form: the two-line form, and OMM
// in CSV, JSON, XML and KVN, whose values each set's fields become.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/element_file_writer.h"
#include "support/catalogue.h"
#include "support/harness.h"

namespace {

namespace qt = quarvo::testing;

void BM_WriteElementFile(benchmark::State& bench) {
  const auto format = static_cast<quarvo::ElementFormat>(bench.range(0));
  const int sets = static_cast<int>(bench.range(1));
  qt::TempDir dir;
  const std::vector<std::string> lines = qt::CatalogueLines(sets);
  std::vector<quarvo::ElementSet> table;
  table.reserve(static_cast<std::size_t>(sets));
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
    table.push_back(quarvo::ElementSet::From(lines[i], lines[i + 1], lines[i + 2]));
  }
  for (auto _ : bench) {
    if (quarvo::WriteElementFile("OUT", table, format) != 0) bench.SkipWithError("the file was not written");
  }
  bench.SetItemsProcessed(bench.iterations() * sets);
}
// Named BM_WriteElementFile/FORM/SETS, FORM the ElementFormat's number (0 NASA, 2 CSV,
// 3 JSON, 4 XML, 5 KVN), so that bench-ratios.py sets the two sizes side by side.
BENCHMARK(BM_WriteElementFile)
    ->ArgsProduct({{static_cast<int>(quarvo::ElementFormat::kNasa), static_cast<int>(quarvo::ElementFormat::kCsv),
                    static_cast<int>(quarvo::ElementFormat::kJson), static_cast<int>(quarvo::ElementFormat::kXml),
                    static_cast<int>(quarvo::ElementFormat::kKvn)},
                   {1000, 30000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
