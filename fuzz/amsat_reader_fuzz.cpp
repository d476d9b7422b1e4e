// An AMSAT element file as it comes from outside: read set by set, and converted as /C
// converts it, the file itself left as it was. Reading always moves on, so a file of any
// content ends.
#include "amsat/amsat_reader.h"
#include "amsat/convert_amsat_file.h"
#include "files/file_system.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  fuzz::ResetScratchFolder();
  fuzz::WriteFile("AMSAT.TXT", fuzz::AsText(data, size));
  std::vector<std::string> lines;
  if (fs::ReadAllLines("AMSAT.TXT", lines) != fs::kOk) return 0;
  AmsatSetReader reader(lines);
  // Each set read uses at least one line.
  for (std::size_t reads = 0;; ++reads) {
    if (reads > lines.size() + 1) __builtin_trap();
    const AmsatRead read = reader.Next();
    if (read.outcome == AmsatOutcome::kEnd) break;
    if (read.outcome == AmsatOutcome::kSet && (read.set.line1.size() != static_cast<std::size_t>(kLineWidth) ||
                                               read.set.line2.size() != static_cast<std::size_t>(kLineWidth))) {
      __builtin_trap();
    }
  }

  fuzz::Run run;
  run.options.auto_conversion = true;
  run.state.config.input_file = "AMSAT.TXT";
  run.state.config.output_file = "OUTPUT.TLE";
  run.Guarded(
      [&] { ConvertAmsatFile(run.state.options, run.state.config, run.state.run, run.state.files, run.screen); });
  if (fuzz::ReadFile("AMSAT.TXT") != fuzz::AsText(data, size)) __builtin_trap();
  return 0;
}
