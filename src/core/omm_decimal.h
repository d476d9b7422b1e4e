#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The numbers of an OMM record as decimal digits, the way its text writes them, so that a
// value is rounded into the two-line columns exactly as written (no binary fraction in
// between) and a digit that does not fit is known as lost.
namespace quarvo::omm_decimal {

// A number as its digits: the value is `digits` times ten to `exponent`, negative when
// `negative` (zero has no digits).
struct Decimal {
  // More significant digits than any column holds by far; those beyond are only noted.
  static constexpr int kMostDigits = 24;
  bool negative = false;
  char digits[kMostDigits];  // the significant digits, without leading zeros (`length` of them)
  int length = 0;
  bool more = false;  // digits other than 0 follow beyond kMostDigits
  int exponent = 0;   // of the last digit held
  bool is_zero() const { return length == 0 && !more; }
};

// Reads a number as JSON, XML, KVN and CSV write one: a sign, digits with at most one point
// ("1.6", ".1845686", "5."), and an exponent ("E-7", "e+05"); blanks around it are allowed.
// Nothing for any other text ("", "NaN", "1,5", "0x10").
std::optional<Decimal> Parse(std::string_view text);
// The same into `value`, made in the caller's place; false (and `value` of no meaning) for a
// text that is no number.
bool Parse(std::string_view text, Decimal& value);

// A value rounded to a count of its decimals, half away from zero.
struct Rounded {
  std::uint64_t units = 0;  // the magnitude in units of the last decimal kept
  bool overflow = false;    // more than 18 digits: far beyond any column
  bool lost = false;        // a digit other than 0 was dropped
};
Rounded Round(const Decimal& value, int decimals);

// A value in the two-line exponent form: a five-digit mantissa with the point assumed in
// front of it and a one-digit power of ten, 0.29408E-3 as 29408 and -3.
struct MantissaForm {
  int mantissa = 0;  // 0 to 99999
  int exponent = 0;  // -9 to 9
  bool lost = false;
  bool fits = true;  // false when the value is 1E9 or more
};
// Values below 1E-10 become zero with exponent 0; smaller exponents than -9 keep -9 with
// leading zeros in the mantissa.
MantissaForm ToMantissaForm(const Decimal& value);

// The value as a binary number, for the size of a change.
double ToDouble(const Decimal& value);

}  // namespace quarvo::omm_decimal
