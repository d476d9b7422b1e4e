// The satellite select file as it comes from outside: counted at the start and by /S, and
// read into entries for the selective output.
#include "analysis/select_entries.h"
#include "core/select_file.h"
#include "fuzz_target.h"
#include "services/load_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  fuzz::ResetScratchFolder();
  fuzz::WriteFile("WANTED.SEL", fuzz::AsText(data, size));
  fuzz::Run run;
  run.state.config.select_file = "WANTED.SEL";
  run.Guarded([&] { CountSelectFile(run.state.options, run.state.config, run.state.run); });
  run.Guarded([&] {
    const SelectCount count = CountSelectLines("WANTED.SEL", kTableCapacity);
    if (count.lines < 0 || count.lines > kTableCapacity) __builtin_trap();
  });
  run.Guarded([&] {
    SelectEntries read = LoadSelectEntries(run.state.config, run.state.run, run.screen, kTableCapacity);
    for (const std::string& entry : read.entries) {
      if (entry.size() != static_cast<std::size_t>(kSelectEntryWidth)) __builtin_trap();
    }
  });
  return 0;
}
