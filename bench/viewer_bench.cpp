// The file viewer on a file of 2500 lines (the load limit): opening it, and searching it
// from end to end forwards and back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "screen/keys.h"
#include "services/features.h"
#include "support/harness.h"
#include "tools/file_viewer.h"

namespace {

namespace qt = quarvo::testing;

// 2500 lines of element-file-like text; "Needle" stands only on the last line.
void WriteViewedFile() {
  std::vector<std::string> lines = qt::SampleLines();
  std::vector<std::string> viewed;
  for (std::size_t i = 0; viewed.size() < 2499; ++i) viewed.push_back(lines[i % lines.size()]);
  viewed.push_back("the Needle at the end");
  qt::WriteFile("VIEW.TXT", qt::Crlf(viewed));
}

void BM_ViewerOpensAFileAtTheLimit(benchmark::State& bench) {
  qt::TempDir dir;
  WriteViewedFile();
  qt::Harness h;
  quarvo::Features features;
  for (auto _ : bench) {
    h.Keys({quarvo::keys::kEsc});
    quarvo::ViewFile(h.state.config, h.state.run, h.screen, features, "VIEW.TXT");
  }
  if (h.screen.Row(25).find("2500") == std::string::npos) bench.SkipWithError("the file was not shown");
}
BENCHMARK(BM_ViewerOpensAFileAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_ViewerSearchesAFileAtTheLimit(benchmark::State& bench) {
  qt::TempDir dir;
  WriteViewedFile();
  qt::Harness h;
  quarvo::Features features;
  for (auto _ : bench) {
    // Forwards to the last line, then backwards through every line to the first.
    h.Keys({"F"});
    h.TypeLine("needle");
    h.Keys({"R", quarvo::keys::kEsc});
    quarvo::ViewFile(h.state.config, h.state.run, h.screen, features, "VIEW.TXT");
  }
  if (h.screen.Row(25).find("String Not Found") == std::string::npos) bench.SkipWithError("the searches went wrong");
}
BENCHMARK(BM_ViewerSearchesAFileAtTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace
