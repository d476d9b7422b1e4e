// SATNAME.DAT as it comes from outside, read by the repair for sets whose name line is
// missing, empty, too long or a placeholder.
#include "core/format_repair.h"
#include "core/satellite_names.h"
#include "fuzz_target.h"

namespace {

// Four sets the repair must name: no name line, an empty one, a placeholder and a name too
// long to be one.
constexpr std::string_view kNamelessSets =
    "1 25544U 98067A   18020.50000000  .00002182  00000-0  40864-4 0  9990\r\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\r\n"
    "\r\n"
    "1 07530U 74089B   18020.50000000 -.00000035  00000-0  10000-3 0  9990\r\n"
    "2 07530 101.7000 120.0000 0012000 200.0000 160.0000 12.53600000 10005\r\n"
    "No SatName Chk Input\r\n"
    "1 14129U 83058B   18020.50000000 -.00000030  00000-0  10000-3 0  9990\r\n"
    "2 14129  26.0000 100.0000 6000000 100.0000 300.0000  2.05870000 10000\r\n"
    "A NAME LINE FAR TOO LONG TO BE THE NAME OF ANY SATELLITE AT ALL IN THE FILE\r\n"
    "1 22825U 93061C   18020.50000000 -.00000030  00000-0  10000-3 0  9990\r\n"
    "2 22825  98.0000 100.0000 0010000 100.0000 300.0000 14.30000000 10000\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  fuzz::ResetScratchFolder();
  fuzz::WriteFile("INPUT.TLE", kNamelessSets);
  fuzz::WriteFile("SATNAME.DAT", fuzz::AsText(data, size));
  fuzz::Run run;
  run.Guarded([&] {
    const SatelliteNames names = SatelliteNames::Read();
    const RepairResult repair = RepairElementFile("INPUT.TLE", names, FilesInUse{});
    if (!repair.name_file_available) __builtin_trap();
  });
  return 0;
}
