// The element file as it comes from outside: the check-and-repair load of the start, the
// repair on its own and the plain set reader the features use. Each must end on its own
// terms (sets loaded, a message, the too-many-sets screen) and never write over the input.
#include "core/element_file_loader.h"
#include "core/element_file_reader.h"
#include "core/format_repair.h"
#include "core/satellite_names.h"
#include "fuzz_target.h"
#include "services/load_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  const std::string_view input = fuzz::AsText(data, size);

  fuzz::ResetScratchFolder();
  fuzz::WriteFile("INPUT.TLE", input);
  {
    fuzz::Run run;
    run.state.config.input_file = "INPUT.TLE";
    SetsRead loaded;
    run.Guarded([&] {
      loaded = LoadElementFile(run.state.options, run.state.config, run.state.run, run.state.files, run.state.table,
                               run.screen)
                   .sets;
    });
    if (loaded && (*loaded < 0 || *loaded > kTableCapacity)) __builtin_trap();
    if (fuzz::ReadFile("INPUT.TLE") != input) __builtin_trap();
  }

  fuzz::ResetScratchFolder();
  fuzz::WriteFile("INPUT.TLE", input);
  {
    fuzz::Run run;
    run.Guarded([&] {
      const RepairResult repair = RepairElementFile("INPUT.TLE", SatelliteNames::Read(), FilesInUse{});
      if (repair.failed_lines < 0) __builtin_trap();
    });
    if (fuzz::ReadFile("INPUT.TLE") != input) __builtin_trap();
  }

  {
    fuzz::Run run;
    run.Guarded([&] {
      SetReadResult result = ReadElementSets("INPUT.TLE", run.state.table);
      if (result.leftover_lines < 0 || result.leftover_lines > 2) __builtin_trap();
      (void)ReadProblemText("INPUT.TLE", result);
    });
    run.Guarded([&] {
      const LoadResult loaded = LoadElementSets("INPUT.TLE", run.state.table);
      if (loaded.sets != run.state.table.count() || loaded.sets > kTableCapacity) __builtin_trap();
    });
  }
  return 0;
}
