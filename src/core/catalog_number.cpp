/*
 * Converts catalog numbers to and from the five columns of an element line: plain digits below
 * 100000, a letter and four digits from there on. Reading takes more than writing produces, as
 * blanks around the number and missing leading zeros are accepted; both return no value for what
 * they cannot convert.
 */
#include "core/catalog_number.h"

#include <cstddef>

namespace quarvo {

namespace {

// The Alpha-5 letters in order, A = 10 to Z = 33 ten-thousands; I and O are left out, as
// they read as 1 and 0.
constexpr std::string_view kAlpha5Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr long kFirstAlpha5 = 10;
constexpr long kAlpha5Step = 10000;

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

long DigitsValue(std::string_view digits) {
  long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<std::string> CatalogColumns(long number) {
  if (number < 0 || number > kMaxCatalogNumber) return std::nullopt;
  std::string digits = std::to_string(number % kAlpha5Step);
  if (number < 10 * kAlpha5Step) {
    digits = std::to_string(number);
    return std::string(5 - digits.size(), '0') + digits;
  }
  // 100000 gives index 0 and "A0000", 339999 gives index 23 and "Z9999"; a larger number would
  // index past the letters, which the limit above has to prevent.
  const char letter = kAlpha5Letters[static_cast<std::size_t>(number / kAlpha5Step - kFirstAlpha5)];
  return letter + std::string(4 - digits.size(), '0') + digits;
}

std::optional<long> CatalogNumberOf(std::string_view columns) {
  const std::size_t first = columns.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view text = columns.substr(first, columns.find_last_not_of(' ') - first + 1);
  if (AllDigits(text)) return DigitsValue(text);
  const std::size_t letter = kAlpha5Letters.find(text.front());
  if (letter == std::string_view::npos || text.size() != 5 || !AllDigits(text.substr(1))) return std::nullopt;
  return (kFirstAlpha5 + static_cast<long>(letter)) * kAlpha5Step + DigitsValue(text.substr(1));
}

}  // namespace quarvo
