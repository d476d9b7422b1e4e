#include "amsat/amsat_writer.h"

#include "amsat/amsat_format.h"
#include "core/element_set.h"
#include "screen/number_format.h"
#include "screen/text.h"

namespace quarvo {

namespace {

// An angle of line 2 read as a number and written with four decimals.
std::string Degrees(std::string_view line2, int from, int to) {
  const float value = static_cast<float>(ParseNumber(Columns(line2, from, to)));
  return FormatUsing("###.####", value) + " deg";
}

}  // namespace

std::vector<std::string> AmsatLines(std::string_view name_line, std::string_view line1, std::string_view line2) {
  const std::string l1 = FitWidth(line1, kLineWidth);
  const std::string l2 = FitWidth(line2, kLineWidth);
  const std::string values[kAmsatFieldCount] = {
      TrimRight(name_line),
      Columns(l1, 3, 7),
      Columns(l1, 19, 32),
      Columns(l1, 66, 68),
      Degrees(l2, 9, 16),
      Degrees(l2, 18, 25),
      "0." + Columns(l2, 27, 33),
      Degrees(l2, 35, 42),
      Degrees(l2, 44, 51),
      Columns(l2, 53, 63) + " rev/day",
      Columns(l1, 34, 43) + " rev/day^2",
      Columns(l2, 64, 68),
  };
  std::vector<std::string> lines;
  lines.reserve(kAmsatFieldCount + 1);
  for (int i = 0; i < kAmsatFieldCount; ++i) lines.push_back(std::string(kAmsatFields[i].label) + values[i]);
  lines.emplace_back();
  return lines;
}

}  // namespace quarvo
