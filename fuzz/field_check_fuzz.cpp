// What a user types into the set editor's fields: the first byte picks the field, the rest
// is the entry, checked and placed into a copy of a real set as the field editor does.
#include "editor/set_fields.h"
#include "fuzz_target.h"

namespace {

constexpr std::string_view kName = "ISS (ZARYA)";
constexpr std::string_view kLine1 = "1 25544U 98067A   18020.50000000  .00002182  00000-0  40864-4 0  9990";
constexpr std::string_view kLine2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  if (size == 0) return 0;
  const auto parameter = static_cast<Parameter>(data[0] % 12);
  std::string_view entry = fuzz::AsText(data + 1, size - 1);
  (void)DateTimeToEpoch(entry);

  // The field editor hands over a non-empty entry no longer than the current value.
  const std::string current = CurrentValue(parameter, kLine1, kLine2);
  if (entry.size() > current.size()) entry = entry.substr(0, current.size());
  if (entry.empty()) return 0;
  const SetCopy copy{std::string(kName), std::string(kLine1), std::string(kLine2)};
  const EntryOutcome outcome = ApplyEntry(parameter, entry, copy);
  if (outcome.placed && (outcome.copy.line1.size() != kLine1.size() || outcome.copy.line2.size() != kLine2.size())) {
    __builtin_trap();
  }
  return 0;
}
