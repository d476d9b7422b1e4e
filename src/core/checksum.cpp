#include "core/checksum.h"

#include <cstdint>
#include <cstring>

#include "core/element_columns.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quarvo {

namespace {

using Lanes = unsigned char __attribute__((vector_size(16)));

// The sum of the sixteen bytes of `lanes` (each at most 255): with SSE2 one instruction adds
// each half's eight bytes; otherwise pairs of bytes are added into 16-bit lanes, and those
// by one multiplication.
unsigned LaneSum(Lanes lanes) {
#if defined(__SSE2__)
  const __m128i sums = _mm_sad_epu8(reinterpret_cast<__m128i>(lanes), _mm_setzero_si128());
  return static_cast<unsigned>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
#else
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF00FFULL;
  unsigned sum = 0;
  for (std::uint64_t half : halves) {
    const std::uint64_t pairs = (half & kLowBytes) + ((half >> 8) & kLowBytes);
    sum += static_cast<unsigned>((pairs * 0x0001000100010001ULL) >> 48);
  }
  return sum;
#endif
}

}  // namespace

int ComputeCheckDigit(std::string_view line, int plus_value) {
  // Digits count their value, "-" 1 and "+" `plus_value`, all else 0. Columns 1-64 are
  // taken 16 at a time, each lane adding up its own digits and minus signs (4 x 9 at most)
  // and its plus signs; the columns after them up to the check digit one by one. A shorter
  // line is padded with NULs, which count 0.
  constexpr std::size_t kColumns = nasa::kCheckDigitColumn - 1;
  constexpr std::size_t kInLanes = 64;
  unsigned char padded[kColumns];
  const unsigned char* columns = reinterpret_cast<const unsigned char*>(line.data());
  if (line.size() < kColumns) {
    std::memset(padded, 0, sizeof padded);
    if (!line.empty()) std::memcpy(padded, line.data(), line.size());
    columns = padded;
  }
  Lanes counted = {}, plus = {};
  for (std::size_t at = 0; at < kInLanes; at += sizeof(Lanes)) {
    Lanes c;
    std::memcpy(&c, columns + at, sizeof c);
    const Lanes value = c - '0';
    counted += (value & reinterpret_cast<Lanes>(value <= 9)) + (reinterpret_cast<Lanes>(c == '-') & 1);
    plus += reinterpret_cast<Lanes>(c == '+') & 1;
  }
  long long sum = LaneSum(counted);
  long long pluses = LaneSum(plus);
  for (std::size_t i = kInLanes; i < kColumns; ++i) {
    const unsigned char c = columns[i];
    if (c >= '0' && c <= '9') sum += c - '0';
    if (c == '-') ++sum;
    if (c == '+') ++pluses;
  }
  sum += static_cast<long long>(plus_value) * pluses;
  // The remainder of a negative sum (a negative value of "+") is taken as the C++ "%" does.
  return static_cast<int>(sum % 10);
}

int StoredCheckDigit(std::string_view line) {
  constexpr std::size_t kAt = nasa::kCheckDigitColumn - 1;
  if (line.size() <= kAt) return 0;
  char c = line[kAt];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace quarvo
