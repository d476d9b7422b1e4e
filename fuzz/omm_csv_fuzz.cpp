// An OMM CSV file as it comes from outside: its records read and each made into a set.
#include "core/omm_csv_reader.h"
#include "fuzz_target.h"
#include "omm_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarvo::fuzz::CheckOmmParse(quarvo::ReadOmmCsv(quarvo::fuzz::AsText(data, size)));
  return 0;
}
