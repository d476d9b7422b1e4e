#include "core/checksum.h"

#include <algorithm>

namespace quarvo {

int ComputeCheckDigit(std::string_view line, int plus_value) {
  int sum = 0;
  std::size_t last = std::min<std::size_t>(line.size(), 68);
  for (std::size_t i = 0; i < last; ++i) {
    char c = line[i];
    if (c == '-') {
      sum += 1;
    } else if (c == '+') {
      sum += plus_value;
    } else if (c >= '0' && c <= '9') {
      sum += c - '0';
    }
  }
  return sum % 10;
}

int StoredCheckDigit(std::string_view line) {
  if (line.size() < 69) return 0;
  char c = line[68];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace quarvo
