#pragma once

#include <string_view>

#include "core/element_set.h"

namespace quarvo {

// The value of "+" in a checksum: 0, or 2 after /Z.
inline constexpr int kPlusValueDefault = 0;
inline constexpr int kPlusValueZ = 2;

// The modulo-10 check digit of the columns of a data line before its check digit: digits
// count their value, "-" counts 1, "+" counts `plus_value`, everything else 0.
int ComputeCheckDigit(std::string_view line, int plus_value);
// The check digit column read as a number: a digit gives its value, any other character 0.
int StoredCheckDigit(std::string_view line);
// Writes `digit` (0 to 9) into the check digit column.
inline void PutCheckDigit(SetLine& line, int digit) {
  line[nasa::kCheckDigitColumn - 1] = static_cast<char>('0' + digit);
}
inline bool PassesChecksum(std::string_view line, int plus_value) {
  return ComputeCheckDigit(line, plus_value) == StoredCheckDigit(line);
}

}  // namespace quarvo
