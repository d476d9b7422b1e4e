#include "core/omm_decimal.h"

#include <cmath>
#include <cstdlib>

#include "core/omm_parse.h"

namespace quarvo::omm_decimal {

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// The exponent of a number is kept within this, so that no sum of exponents overflows;
// a value this far from 1 is no orbit's.
constexpr int kExponentLimit = 100000;

}  // namespace

std::optional<Decimal> Parse(std::string_view text) {
  std::optional<Decimal> value(std::in_place);
  if (!Parse(text, *value)) value.reset();
  return value;
}

// The digits are stored one by one into the caller's value: a value made here and copied
// out would be read back whole before its last digits were stored. The count of digits and
// the flags stay local until the end, as each digit stored might otherwise be taken to
// change them.
bool Parse(std::string_view text, Decimal& value) {
  text = TrimOmmValue(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  char* const digits = value.digits;
  int length = 0;
  bool more = false;
  bool any_digit = false;
  bool point = false;
  long decimals = 0;  // digits held after the point
  long beyond = 0;    // digits before the point not held
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigitChar(c)) {
      any_digit = true;
      if (length == 0 && c == '0') {
        if (point) ++decimals;
      } else if (length < Decimal::kMostDigits) {
        digits[length++] = c;
        if (point) ++decimals;
      } else {
        if (c != '0') more = true;
        if (!point) ++beyond;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return false;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
      negative_exponent = text[i] == '-';
      ++i;
    }
    if (i == text.size()) return false;
    for (; i < text.size() && IsDigitChar(text[i]); ++i) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative_exponent) exponent = -exponent;
  }
  if (i != text.size()) return false;
  // Trailing zeros of the digits go into the exponent: 1.500 is 15 times 10 to -1.
  long shift = exponent - decimals + beyond;
  while (!more && length > 0 && digits[length - 1] == '0') {
    --length;
    ++shift;
  }
  value.negative = negative;
  value.length = length;
  value.more = more;
  if (length == 0) {
    value.exponent = 0;
    return true;
  }
  if (shift > kExponentLimit || shift < -kExponentLimit) return false;
  value.exponent = static_cast<int>(shift);
  return true;
}

Rounded Round(const Decimal& value, int decimals) {
  Rounded rounded;
  if (value.is_zero()) return rounded;
  constexpr int kMostDigits = 18;
  const long shift = static_cast<long>(value.exponent) + decimals;  // places the digits move left
  const long length = value.length;
  if (length + shift > kMostDigits) {
    rounded.overflow = true;
    return rounded;
  }
  // The digits kept are the first length + shift (all of them when shift >= 0).
  const long kept = shift >= 0 ? length : length + shift;
  std::uint64_t units = 0;
  for (long d = 0; d < kept; ++d) units = units * 10 + static_cast<std::uint64_t>(value.digits[d] - '0');
  for (long s = 0; s < shift; ++s) units *= 10;
  if (kept < length) {
    // Digits dropped: the value never ends in a zero digit, so something other than 0 goes.
    rounded.lost = true;
    const char first_dropped = kept >= 0 ? value.digits[kept] : '0';
    if (first_dropped >= '5') ++units;
  }
  if (value.more) rounded.lost = true;
  rounded.units = units;
  return rounded;
}

MantissaForm ToMantissaForm(const Decimal& value) {
  MantissaForm form;
  if (value.is_zero()) return form;
  constexpr int kMantissaDigits = 5;
  constexpr int kLowestExponent = -9;
  constexpr int kHighestExponent = 9;
  // The value is 0.d1d2... times ten to `power`.
  int power = value.exponent + value.length;
  if (power < kLowestExponent) power = kLowestExponent;
  Decimal mantissa = value;
  mantissa.exponent = value.exponent - power;
  Rounded rounded = Round(mantissa, kMantissaDigits);
  if (rounded.units >= 100000) {  // 0.999996 rounds to 1.00000: 0.10000 one power up
    rounded.units /= 10;
    ++power;
  }
  form.lost = rounded.lost;
  if (power > kHighestExponent) {
    form.fits = false;
    return form;
  }
  form.mantissa = static_cast<int>(rounded.units);
  form.exponent = form.mantissa == 0 ? 0 : power;
  return form;
}

double ToDouble(const Decimal& value) {
  if (value.is_zero()) return 0.0;
  std::string text;
  if (value.negative) text.push_back('-');
  text.append(value.digits, static_cast<std::size_t>(value.length));
  text.push_back('e');
  text.append(std::to_string(value.exponent));
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace quarvo::omm_decimal
