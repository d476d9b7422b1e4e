// QUARVO.CFG as it comes from outside: whatever its lines hold, the state read from it has
// colours the screen can show and a UTC offset within a day.
#include "core/utc_offset.h"
#include "fuzz_target.h"
#include "screen/cell.h"
#include "services/config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  fuzz::ResetScratchFolder();
  fuzz::WriteFile(kConfigFileName, fuzz::AsText(data, size));
  fuzz::Run run;
  run.Guarded([&] {
    ReadConfig(run.state.options, run.state.config, run.state.run);
    const ColorScheme& c = run.state.config.colors;
    for (const ColorPair& pair : {c.main, c.menu, c.border}) {
      if (!IsForegroundColor(pair.fg) || !IsBackgroundColor(pair.bg)) __builtin_trap();
    }
    if (!IsUtcOffset(run.state.config.utc_offset)) __builtin_trap();
  });
  return 0;
}
