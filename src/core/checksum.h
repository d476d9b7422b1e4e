#pragma once

#include <string_view>

namespace quarvo {

// The value of "+" in a checksum: 0, or 2 after /Z.
inline constexpr int kPlusValueDefault = 0;
inline constexpr int kPlusValueZ = 2;

// The modulo-10 check digit of columns 1 to 68 of a data line: digits count their value,
// "-" counts 1, "+" counts `plus_value`, everything else 0.
int ComputeCheckDigit(std::string_view line, int plus_value);
// Column 69 read as a number: a digit gives its value, any other character 0.
int StoredCheckDigit(std::string_view line);
inline bool PassesChecksum(std::string_view line, int plus_value) {
  return ComputeCheckDigit(line, plus_value) == StoredCheckDigit(line);
}

}  // namespace quarvo
