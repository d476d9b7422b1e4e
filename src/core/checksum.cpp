#include "core/checksum.h"

#include <algorithm>

namespace quarvo {

namespace {

// What each character counts, with "+" counting `plus`: digits their value, "-" 1, all else 0.
struct CharacterValues {
  unsigned char value[256] = {};
  constexpr explicit CharacterValues(int plus) {
    for (int digit = 0; digit <= 9; ++digit) value['0' + digit] = static_cast<unsigned char>(digit);
    value[static_cast<unsigned char>('-')] = 1;
    value[static_cast<unsigned char>('+')] = static_cast<unsigned char>(plus);
  }
};

constexpr CharacterValues kPlusZero(0);
constexpr CharacterValues kPlusTwo(2);

}  // namespace

int ComputeCheckDigit(std::string_view line, int plus_value) {
  std::size_t last = std::min<std::size_t>(line.size(), 68);
  const unsigned char* values = plus_value == 2 ? kPlusTwo.value : kPlusZero.value;
  int sum = 0;
  for (std::size_t i = 0; i < last; ++i) sum += values[static_cast<unsigned char>(line[i])];
  // Any other value of the plus sign is counted on its own.
  if (plus_value != 0 && plus_value != 2) {
    sum += plus_value * static_cast<int>(std::count(line.begin(), line.begin() + last, '+'));
  }
  return sum % 10;
}

int StoredCheckDigit(std::string_view line) {
  if (line.size() < 69) return 0;
  char c = line[68];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace quarvo
