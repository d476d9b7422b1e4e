// The command-line tail as a script or a user types it: split into words and applied
// switch by switch, as the start does.
#include "fuzz_target.h"
#include "program/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  fuzz::ResetScratchFolder();
  fuzz::Run run;
  std::vector<std::string> words = SplitCommandLine(fuzz::AsText(data, size));
  if (words.size() > static_cast<std::size_t>(kMaxCommandWords)) __builtin_trap();
  for (const std::string& word : words) {
    if (word.empty()) __builtin_trap();
  }
  run.Guarded([&] {
    ApplySwitches(run.options, run.state, run.screen, words);
    TakeSwitches(run.state);
    SettleOutputFormat(run.state);
  });
  return 0;
}
