// Checksums over a full table: the check digit of the 2000 data lines of 1000 sets, and a
// verification plus a correction of a file of 1000 and of 30,000 sets on the in-memory screen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "checksums/correct_checksums.h"
#include "checksums/verify_checksums.h"
#include "core/checksum.h"
#include "core/element_set.h"
#include "support/catalogue.h"
#include "support/harness.h"
#include "text/text.h"

namespace {

// 1000 sets made from the sample sets, the first `broken` of them with a wrong line 1 digit
// (16 at most, so the listing needs no key).
std::vector<std::string> ThousandSets(int broken) {
  std::vector<std::string> sample = quarvo::testing::SampleLines();
  std::vector<std::string> lines;
  lines.reserve(3000);
  for (std::size_t i = 0; lines.size() < 3000; i = (i + 3) % sample.size()) {
    lines.push_back(sample[i]);
    lines.push_back(sample[i + 1]);
    lines.push_back(sample[i + 2]);
  }
  for (int set = 0; set < broken; ++set) {
    std::string& line = lines[static_cast<std::size_t>(set) * 3 + 1];
    line[68] = static_cast<char>('0' + (line[68] - '0' + 1) % 10);
  }
  return lines;
}

void BM_ComputeCheckDigit2000Lines(benchmark::State& bench) {
  std::vector<std::string> lines = ThousandSets(0);
  std::vector<std::string> data;
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    data.push_back(quarvo::FitWidth(lines[i + 1], quarvo::kLineWidth));
    data.push_back(quarvo::FitWidth(lines[i + 2], quarvo::kLineWidth));
  }
  for (auto _ : bench) {
    int sum = 0;
    for (const auto& line : data) sum += quarvo::ComputeCheckDigit(line, 0);
    benchmark::DoNotOptimize(sum);
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<long long>(data.size()));
}
BENCHMARK(BM_ComputeCheckDigit2000Lines);

// The sets of the argument, the first ten with a wrong line 1 digit.
void BM_VerifyAndCorrect(benchmark::State& bench) {
  quarvo::testing::TempDir dir;
  const int sets = static_cast<int>(bench.range(0));
  std::vector<std::string> lines = quarvo::testing::CatalogueLines(sets);
  for (std::size_t i = 1; i < 30; i += 3) lines[i][68] = static_cast<char>('0' + (lines[i][68] - '0' + 1) % 10);
  quarvo::testing::WriteFile("ELEMENTS.TLE", quarvo::testing::Crlf(lines));
  quarvo::testing::Harness h;
  h.state.config.input_file = "ELEMENTS.TLE";
  h.options.max_sets = sets;
  for (auto _ : bench) {
    const quarvo::ChecksumOutcome verified =
        quarvo::VerifyChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    const quarvo::ChecksumOutcome corrected =
        quarvo::CorrectChecksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    benchmark::DoNotOptimize(verified.failures + corrected.failures);
  }
  if (!h.state.run.job_failure.empty()) bench.SkipWithError("the check digits were not corrected");
  bench.SetItemsProcessed(bench.iterations() * sets);
}
BENCHMARK(BM_VerifyAndCorrect)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
