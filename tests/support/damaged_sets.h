#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace quarvo::testing {

// The real sample sets damaged the way element files met in use are, their values left as
// they were: a wrong check digit on line 1 of every fourth set and on line 2 of every sixth,
// a plus sign for the blank in front of every fifth positive first derivative (column 34),
// and the zero second derivative of every third set written " 00000+0" (the old form of the
// exponent's sign, which leaves that line's check digit wrong by one).
inline std::vector<std::string> DamagedSampleLines() {
  std::vector<std::string> lines = SampleLines();
  auto break_digit = [](std::string& line) {
    const int digit = line[68] >= '0' && line[68] <= '9' ? line[68] - '0' : 0;
    line[68] = static_cast<char>('0' + (digit + 1) % 10);
  };
  for (std::size_t set = 0; set * 3 + 2 < lines.size(); ++set) {
    std::string& line1 = lines[set * 3 + 1];
    std::string& line2 = lines[set * 3 + 2];
    if (set % 5 == 0 && line1[33] == ' ') line1[33] = '+';
    if (set % 3 == 0 && line1.compare(44, 8, " 00000-0") == 0) line1[50] = '+';
    if (set % 4 == 0) break_digit(line1);
    if (set % 6 == 0) break_digit(line2);
  }
  return lines;
}

}  // namespace quarvo::testing
