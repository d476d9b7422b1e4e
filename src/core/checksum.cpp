#include "core/checksum.h"

#include <algorithm>
#include <cstring>

namespace quarvo {

int ComputeCheckDigit(std::string_view line, int plus_value) {
  // Digits count their value, "-" 1 and "+" `plus_value`, all else 0. The 68 columns are
  // taken 16 at a time, each lane adding up its own digits, minus and plus signs (at most
  // 5 x 9, so a byte holds them); the padding after column 68 is NULs, which count 0.
  using Lanes = unsigned char __attribute__((vector_size(16)));
  constexpr std::size_t kColumns = 68;
  constexpr std::size_t kPadded = 80;
  unsigned char padded[kPadded] = {};
  std::memcpy(padded, line.data(), std::min(line.size(), kColumns));
  Lanes digits = {}, minus = {}, plus = {};
  for (std::size_t at = 0; at < kPadded; at += sizeof(Lanes)) {
    Lanes c;
    std::memcpy(&c, padded + at, sizeof c);
    const Lanes value = c - '0';
    digits += value & reinterpret_cast<Lanes>(value <= 9);
    minus += reinterpret_cast<Lanes>(c == '-') & 1;
    plus += reinterpret_cast<Lanes>(c == '+') & 1;
  }
  long long sum = 0, pluses = 0;
  for (std::size_t i = 0; i < sizeof(Lanes); ++i) {
    sum += digits[i] + minus[i];
    pluses += plus[i];
  }
  sum += static_cast<long long>(plus_value) * pluses;
  // The remainder of a negative sum (a negative value of "+") is taken as the C++ "%" does.
  return static_cast<int>(sum % 10);
}

int StoredCheckDigit(std::string_view line) {
  if (line.size() < 69) return 0;
  char c = line[68];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace quarvo
