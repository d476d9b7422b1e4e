// Numbers read from element columns, the configuration file, the command line and typed
// answers: any text reads as some number, and the number turns back into text. A column
// read with its point in place (ParseFixedPoint) reads as ParseNumber reads it, wherever
// the point is looked for; a difference stops the run.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fuzz_target.h"
#include "text/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  const std::string_view text = fuzz::AsText(data, size);
  const double value = ParseNumber(text);
  for (std::size_t point = 0; point <= text.size() && point < 18; ++point) {
    const double fixed = ParseFixedPoint(text, point);
    if (std::memcmp(&fixed, &value, sizeof value) != 0 && !(std::isnan(fixed) && std::isnan(value))) std::abort();
  }
  (void)IsWholeNumber(text);
  (void)NumberText(value);
  (void)NumberText(static_cast<float>(value));
  (void)FormatUsing("+###.##", value);
  (void)FormatUsing("####", static_cast<float>(value));
  if (std::isfinite(value) && std::fabs(value) < 9.0e18) {
    (void)ToInteger(value);
    (void)Floor(value);
  }
  return 0;
}
