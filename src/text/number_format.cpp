#include "text/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "text/text.h"

namespace quarvo {
namespace {

// Significant digits of single and double precision values.
constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 16;

// The powers of ten that are exact doubles.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A non-negative decimal value 0.d1d2d3... times ten to the power of `point`: `point` is the
// number of digits before the decimal point (negative for values below .1).
struct Decimal {
  std::string digits;  // no leading or trailing zeros; empty for zero
  int point = 0;

  char DigitAt(int index) const { return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0'; }
};

void DropTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The decimal digits of `magnitude` (a finite value >= 0): the shortest that read back as
// exactly the value, or with `exact` its exact expansion (every float and double has a finite
// one: at most 112 significant digits for a float, 767 for a double).
template <typename T>
Decimal DecimalWithDigits(T magnitude, int after_point) {
  char buffer[800];
  auto [end, ec] =
      after_point >= 0
          ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, after_point)
          : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  Decimal d;
  if (ec != std::errc() || magnitude == 0) return d;
  const char* p = buffer;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') d.digits += *p;
  }
  int exponent = 0;
  if (p != end) {
    ++p;
    if (p != end && *p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  d.point = exponent + 1;
  DropTrailingZeros(d);
  return d;
}

template <typename T>
Decimal DecimalOf(T magnitude, bool exact) {
  constexpr int kExactDigits = sizeof(T) == sizeof(float) ? 120 : 770;
  return DecimalWithDigits(magnitude, exact ? kExactDigits : -1);
}

// Keeps the first `keep` digits, rounding an exact half away from zero.
void RoundToDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d = Decimal{};
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits.assign(1, '1');
      d.point += 1;
    } else {
      ++d.digits.back();
    }
  }
  DropTrailingZeros(d);
}

// The digits NumberText writes for `magnitude` with at most `precision` significant digits:
// the shortest digits that read back as the value when there are no more than that (so 99.96
// stays 99.96), else the exact value rounded to `precision` digits, an exact half away from
// zero. Rounding the shortest digits instead would round twice and could end one too high.
template <typename T>
Decimal RoundedDecimal(T magnitude, int precision) {
  Decimal d = DecimalOf(magnitude, false);
  if (static_cast<int>(d.digits.size()) <= precision) return d;
  // The value correctly rounded to 24 more digits rounds the same way as its exact digits,
  // unless those 24 digits read as an exact half (a 5 and zeros): only then is the exact
  // expansion (up to 767 digits) worked out.
  constexpr int kGuardDigits = 24;
  d = DecimalWithDigits(magnitude, precision + kGuardDigits - 1);
  const bool looks_like_half =
      static_cast<int>(d.digits.size()) == precision + 1 && d.digits[static_cast<std::size_t>(precision)] == '5';
  if (looks_like_half) d = DecimalOf(magnitude, true);
  RoundToDigits(d, precision);
  return d;
}

std::string WithoutLeadingBlank(std::string text) {
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// How a real that needs more places than its precision has is written.
enum class Notation { kExponentWhenLong, kPlainAlways };

// A real with at most `precision` significant digits; `letter` marks the exponent.
template <typename T>
std::string RealText(T value, int precision, char letter, Notation notation = Notation::kExponentWhenLong) {
  const std::string sign = value < 0 ? "-" : " ";
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return sign + "INF";
  const Decimal d = RoundedDecimal(std::fabs(value), precision);
  if (d.digits.empty()) return " 0";
  const int count = static_cast<int>(d.digits.size());
  const int after_point = count - d.point;
  if (notation == Notation::kPlainAlways || (d.point <= precision && after_point <= precision)) {
    if (d.point <= 0) return sign + "." + std::string(-d.point, '0') + d.digits;
    if (after_point <= 0) return sign + d.digits + std::string(-after_point, '0');
    return sign + d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
  }
  std::string text = sign + d.digits.substr(0, 1);
  if (count > 1) {
    text += '.';
    text += d.digits.substr(1);
  }
  const int exponent = d.point - 1;
  std::string exponent_digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (exponent_digits.size() < 2) exponent_digits.insert(exponent_digits.begin(), '0');
  return text + letter + (exponent < 0 ? "-" : "+") + exponent_digits;
}

// The layout of a numeric format such as "###.####" or "+###.##".
struct NumberField {
  bool plus = false;  // the sign is always written, "+" or "-"
  int before = 0;     // digit positions before the point
  bool point = false;
  int after = 0;  // digit positions after the point
};

NumberField ReadNumberField(std::string_view format) {
  NumberField field;
  if (!format.empty() && format.front() == '+') field.plus = true;
  for (char c : format) {
    if (c == '.' && !field.point) {
      field.point = true;
    } else if (c == '#') {
      (field.point ? field.after : field.before) += 1;
    }
  }
  return field;
}

// The digits of a whole number's magnitude.
Decimal IntegerDecimal(long long value) {
  std::string digits = std::to_string(value);
  if (!digits.empty() && digits.front() == '-') digits.erase(0, 1);
  Decimal d;
  if (digits == "0") return d;
  d.point = static_cast<int>(digits.size());
  d.digits = digits;
  DropTrailingZeros(d);
  return d;
}

// A numeric format applied to the decimal digits `d` of the value's magnitude. A value that
// does not fit is "%" and `number_text()` (the value's NumberText) without its leading blank.
template <typename NumberTextOf>
std::string FormatDigits(std::string_view format, Decimal d, bool negative, NumberTextOf number_text) {
  const NumberField field = ReadNumberField(format);
  const std::string sign = negative ? "-" : (field.plus ? "+" : "");
  auto overflow = [&] { return std::string("%").append(WithoutLeadingBlank(number_text())); };

  RoundToDigits(d, d.point + field.after);
  std::string integer;
  for (int i = 0; !d.digits.empty() && i < d.point; ++i) integer += d.DigitAt(i);
  std::string fraction;
  if (field.point) {
    fraction = ".";
    for (int i = 0; i < field.after; ++i) fraction += d.DigitAt(d.point + i);
  }

  const std::size_t width = field.before + (field.plus ? 1 : 0);
  std::string body = sign + integer;
  if (body.size() > width) return overflow();
  if (integer.empty()) {
    // A value below 1 shows 0 in the units position when there is room for it.
    if (body.size() + 1 <= width) {
      body += '0';
    } else if (!field.point) {
      return overflow();
    }
  }
  return Blanks(static_cast<int>(width - body.size())) + body + fraction;
}

// A real in a numeric format, rounded from its shortest digits in its own precision, so a
// value is rounded as it is written (1.00005 gives 1.0001 although its binary value lies
// just below) and a single is not rounded by the noise digits it gets as a double.
// FormatDigits over the shortest digits of a finite value, worked in buffers: the element
// values of every set go through it. False for a value that does not fit, which the general
// path then writes.
template <typename T>
bool FormatRealQuickly(std::string_view format, T value, std::string& out) {
  const NumberField field = ReadNumberField(format);
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
  if (ec != std::errc()) return false;
  char digits[48];
  int count = 0;
  const char* p = text;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  int exponent = 0;
  if (p != end) {
    ++p;
    if (p != end && *p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  int point = exponent + 1;
  while (count > 0 && digits[count - 1] == '0') --count;
  if (count == 0) point = 0;

  // Rounded to the field's decimals, an exact half away from zero.
  const int keep = point + field.after;
  if (keep < count) {
    if (keep < 0) {
      count = 0;
      point = 0;
    } else {
      const bool up = digits[keep] >= '5';
      count = keep;
      if (up) {
        while (count > 0 && digits[count - 1] == '9') --count;
        if (count == 0) {
          digits[0] = '1';
          count = 1;
          point += 1;
        } else {
          ++digits[count - 1];
        }
      }
      while (count > 0 && digits[count - 1] == '0') --count;
    }
  }
  auto digit_at = [&](int index) { return index >= 0 && index < count ? digits[index] : '0'; };

  const int width = field.before + (field.plus ? 1 : 0);
  const int sign = value < 0 || field.plus ? 1 : 0;
  const int integer = count > 0 ? std::max(point, 0) : 0;
  int body = sign + integer;
  if (body > width) return false;
  const bool units_zero = integer == 0 && body + 1 <= width;
  if (integer == 0 && !units_zero && !field.point) return false;
  if (units_zero) ++body;

  const int length = width + (field.point ? 1 + field.after : 0);
  out.assign(static_cast<std::size_t>(length), ' ');
  char* at = out.data() + (width - body);
  if (sign) *at++ = value < 0 ? '-' : '+';
  for (int i = 0; i < integer; ++i) *at++ = digit_at(i);
  if (units_zero) *at++ = '0';
  if (field.point) {
    *at++ = '.';
    for (int i = 0; i < field.after; ++i) *at++ = digit_at(point + i);
  }
  return true;
}

// A single in a format with decimals, without its shortest digits: the value times 10^after
// is exact in double precision (24 bits times at most 17), and the shortest digits lie within
// one unit in the last place of the value, so when no half-way point of the last decimal lies
// that close, rounding the shortest digits gives the nearest decimal of the value itself.
// False when one does, or when the value does not fit: the general path writes it.
bool FormatSingleQuickly(std::string_view format, float value, std::string& out) {
  const NumberField field = ReadNumberField(format);
  if (!field.point || field.after > 7 || !(std::fabs(value) < 1e7f)) return false;
  const float magnitude = std::fabs(value);
  const double scaled = static_cast<double>(magnitude) * kExactPowers[field.after];
  const double ulp = static_cast<double>(std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude);
  const double below = std::floor(scaled);
  const double fraction = scaled - below;
  if (std::fabs(fraction - 0.5) <= ulp * kExactPowers[field.after]) return false;
  const unsigned long long rounded = static_cast<unsigned long long>(below) + (fraction > 0.5 ? 1 : 0);
  const unsigned long long unit = static_cast<unsigned long long>(kExactPowers[field.after]);
  const unsigned long long whole = rounded / unit;

  char integer[24];
  int integer_length = 0;
  if (whole > 0)
    integer_length = static_cast<int>(std::to_chars(integer, integer + sizeof integer, whole).ptr - integer);
  const int width = field.before + (field.plus ? 1 : 0);
  const int sign = value < 0 || field.plus ? 1 : 0;
  int body = sign + integer_length;
  if (body > width) return false;
  const bool units_zero = integer_length == 0 && body + 1 <= width;
  if (units_zero) ++body;

  out.assign(static_cast<std::size_t>(width + 1 + field.after), ' ');
  char* at = out.data() + (width - body);
  if (sign) *at++ = value < 0 ? '-' : '+';
  for (int i = 0; i < integer_length; ++i) *at++ = integer[i];
  if (units_zero) *at++ = '0';
  *at++ = '.';
  unsigned long long decimals = rounded % unit;
  for (int i = field.after - 1; i >= 0; --i) {
    at[i] = static_cast<char>('0' + decimals % 10);
    decimals /= 10;
  }
  return true;
}

template <typename T>
std::string FormatReal(std::string_view format, T value) {
  if (!std::isfinite(value)) return std::string("%").append(WithoutLeadingBlank(NumberText(value)));
  if (std::string out; FormatRealQuickly(format, value, out)) return out;
  return FormatDigits(format, DecimalOf(std::fabs(value), false), value < 0, [&] { return NumberText(value); });
}

bool IsIgnoredInNumber(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Reads the number at the start of `text`, blanks, tabs and line feeds apart.
struct NumberScan {
  double value = 0;
  bool has_digits = false;   // at least one digit before the exponent
  bool read_to_end = false;  // nothing but ignored characters follows the number
};

// Digits of the mantissa before its point, counted from the first non-zero digit; negative
// for the zeros that follow the point before the first non-zero digit.
long MantissaMagnitude(std::string_view mantissa) {
  const std::size_t point_at = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  return first < point_at ? static_cast<long>(point_at - first) : -static_cast<long>(first - point_at - 1);
}

// The shape of nearly every number read (element columns, typed answers): blanks, a sign,
// at most 15 significant digits with a point, blanks to the end. A mantissa of at most 15
// digits and a power of ten up to 10^22 are exact doubles, so one division gives the
// correctly rounded value, as the general reading does. False for any other text.
bool ScanPlainNumber(std::string_view text, NumberScan& scan) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end && *at == ' ') ++at;
  bool negative = false;
  if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
  // The digits before the point and after it, into one whole number.
  unsigned long long whole = 0;
  auto digits = [&] {
    const char* const from = at;
    for (unsigned digit; at < end && (digit = static_cast<unsigned char>(*at) - static_cast<unsigned>('0')) <= 9;
         ++at) {
      whole = whole * 10 + digit;
    }
    return static_cast<int>(at - from);
  };
  const int before_point = digits();
  int after_point = 0;
  if (at < end && *at == '.') {
    ++at;
    after_point = digits();
  }
  const int count = before_point + after_point;
  // Up to 19 digits cannot wrap; below 10^15 the value has at most 15 significant ones.
  if (count == 0 || count > 19 || whole >= 1000000000000000ULL || after_point > 22) return false;
  while (at < end && *at == ' ') ++at;
  if (at < end) return false;
  scan.value = static_cast<double>(whole) / kExactPowers[after_point];
  if (negative) scan.value = -scan.value;
  scan.has_digits = true;
  scan.read_to_end = true;
  return true;
}

NumberScan ScanNumber(std::string_view text) {
  if (NumberScan plain; ScanPlainNumber(text, plain)) return plain;
  std::size_t pos = 0;
  auto peek = [&]() -> char {
    while (pos < text.size() && IsIgnoredInNumber(text[pos])) ++pos;
    return pos < text.size() ? text[pos] : '\0';
  };
  auto at_end = [&] {
    peek();
    return pos >= text.size();
  };

  NumberScan scan;
  bool negative = false;
  if (peek() == '+' || peek() == '-') {
    negative = text[pos] == '-';
    ++pos;
  }
  bool point = false;
  peek();
  const std::size_t mantissa_begin = pos;
  // The mantissa's digits as a whole number too, while they fit: most numbers read (element
  // columns, typed answers) have few digits and are computed from it directly.
  unsigned long long whole = 0;
  int significant = 0;  // digits in `whole`, leading zeros not counted
  int after_point = 0;  // digits after the point
  for (char c = peek(); IsDigit(c) || (c == '.' && !point); c = peek()) {
    if (c == '.') {
      point = true;
    } else {
      scan.has_digits = true;
      if (point) ++after_point;
      if (significant > 0 || c != '0') ++significant;
      if (significant <= 19) whole = whole * 10 + static_cast<unsigned>(c - '0');
    }
    ++pos;
  }
  const std::size_t mantissa_end = pos;
  if (!scan.has_digits) {
    scan.read_to_end = at_end();
    return scan;
  }

  // An exponent counts only when a digit follows the letter and its optional sign.
  long exponent = 0;
  const char letter = peek();
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
    const std::size_t mark = pos;
    ++pos;
    long exponent_sign = 1;
    if (peek() == '+' || peek() == '-') {
      exponent_sign = text[pos] == '-' ? -1 : 1;
      ++pos;
    }
    if (IsDigit(peek())) {
      for (char c = peek(); IsDigit(c); c = peek()) {
        if (exponent < 100000) exponent = exponent * 10 + (c - '0');
        ++pos;
      }
      exponent *= exponent_sign;
    } else {
      pos = mark;
    }
  }
  scan.read_to_end = at_end();

  // As for a plain number, with the exponent: one multiplication or division of exact
  // doubles gives the correctly rounded value, as from_chars does.
  const long scale = exponent - after_point;
  if (significant <= 15 && scale >= -22 && scale <= 22) {
    const double m = static_cast<double>(whole);
    scan.value = scale >= 0 ? m * kExactPowers[scale] : m / kExactPowers[-scale];
    if (negative) scan.value = -scan.value;
    return scan;
  }

  std::string mantissa;
  for (std::size_t i = mantissa_begin; i < mantissa_end; ++i) {
    if (!IsIgnoredInNumber(text[i])) mantissa += text[i];
  }
  const std::string number = mantissa + "e" + std::to_string(exponent);
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), scan.value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: overflow to infinity, underflow to zero.
    const bool overflow = MantissaMagnitude(mantissa) + exponent > 0;
    scan.value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (negative) scan.value = -scan.value;
  return scan;
}

long long ToWhole(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 9223372036854775808.0) return LLONG_MAX;
  if (whole < -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(whole);
}

}  // namespace

std::string NumberText(long long value) {
  std::string text = value < 0 ? "" : " ";
  text += std::to_string(value);
  return text;
}

std::string NumberText(float value) { return RealText(value, kSinglePrecision, 'E'); }

std::string NumberText(double value) { return RealText(value, kDoublePrecision, 'D'); }

std::string PlainDecimalText(double value) { return RealText(value, kDoublePrecision, 'D', Notation::kPlainAlways); }

std::string FormatUsing(std::string_view format, long long value) {
  // The common case, a whole number that fits the field, is written straight away; the
  // general path gives the same text for it. Zero is its one digit where the field has a
  // place before the point (without one it is written as the point and zeros).
  const NumberField field = ReadNumberField(format);
  if (value != LLONG_MIN && (value != 0 || field.before > 0)) {
    char digits[24];
    std::size_t length = 0;
    if (value < 0) {
      digits[length++] = '-';
    } else if (field.plus) {
      digits[length++] = '+';
    }
    auto [end, ec] = std::to_chars(digits + length, digits + sizeof digits, value < 0 ? -value : value);
    length = static_cast<std::size_t>(end - digits);
    const std::size_t width = static_cast<std::size_t>(field.before + (field.plus ? 1 : 0));
    if (ec == std::errc() && length <= width) {
      std::string text(width - length, ' ');
      text.append(digits, length);
      if (field.point) {
        text += '.';
        text.append(static_cast<std::size_t>(field.after), '0');
      }
      return text;
    }
  }
  return FormatDigits(format, IntegerDecimal(value), value < 0, [&] { return NumberText(value); });
}

std::string CountField(std::string_view format, long long value, int room) {
  std::string text = FormatUsing(format, value);
  if (!text.empty() && text.front() == '%') text.erase(0, 1);
  if (room > 0 && static_cast<int>(text.size()) > room) return std::string(static_cast<std::size_t>(room), '*');
  return text;
}

std::string CountField(std::string_view format, long long value, long long widest, int room) {
  std::string text = CountField(format, value, room);
  const std::size_t width = CountField(format, widest, room).size();
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string FormatUsing(std::string_view format, float value) {
  // A whole value of at most 7 digits has the digits of the integer it is, and its NumberText
  // is the integer's.
  if (value == std::floor(value) && std::fabs(value) < 1e7f) {
    return FormatUsing(format, static_cast<long long>(value));
  }
  if (std::string out; FormatSingleQuickly(format, value, out)) return out;
  return FormatReal(format, value);
}

std::string FormatUsing(std::string_view format, double value) {
  // A whole value below 10^15 has the digits of the integer it is, and its NumberText is the
  // integer's, so the integer path writes the same text.
  if (value == std::floor(value) && std::fabs(value) < 1e15) return FormatUsing(format, static_cast<long long>(value));
  return FormatReal(format, value);
}

std::string FormatUsing(std::string_view format, std::string_view text) {
  if (format.empty() || format.front() != '\\') return std::string(text);
  const std::size_t closing = format.find('\\', 1);
  const std::size_t width = closing == std::string_view::npos ? format.size() : closing + 1;
  return FitWidth(text, static_cast<int>(width));
}

double ParseNumber(std::string_view text) { return ScanNumber(text).value; }

double ParseFixedPoint(std::string_view text, std::size_t point) {
  if (point >= text.size() || text[point] != '.' || text.size() > 16) return ParseNumber(text);
  auto digit_at = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0'; };
  std::size_t i = 0;
  while (i < point && text[i] == ' ') ++i;
  // At most 15 digits: the whole number and the power of ten are exact, and one division
  // gives the correctly rounded value, as ParseNumber's reading does.
  unsigned long long whole = 0;
  for (; i < point; ++i) {
    if (digit_at(i) > 9) return ParseNumber(text);
    whole = whole * 10 + digit_at(i);
  }
  i = point + 1;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight decimals at once, as the mean motion and the decay rate have them, where the
    // machine keeps the first character in the lowest byte.
    if (text.size() - i == 8) {
      std::uint64_t chars;
      std::memcpy(&chars, text.data() + i, sizeof chars);
      // Each byte '0' to '9': its high half 3, and still 3 with 6 added.
      constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
      if (((chars & kHigh) | (((chars + 0x0606060606060606u) & kHigh) >> 4)) != 0x3333333333333333u) {
        return ParseNumber(text);
      }
      // Pairs, then fours, then the eight digits as one number.
      std::uint64_t v = chars - 0x3030303030303030u;
      v = v * 10 + (v >> 8);
      constexpr std::uint64_t kPairs = 0x000000FF000000FFu;
      v = ((v & kPairs) * (100 + (1000000ull << 32)) + ((v >> 16) & kPairs) * (1 + (10000ull << 32))) >> 32;
      return static_cast<double>(whole * 100000000u + static_cast<std::uint32_t>(v)) / kExactPowers[8];
    }
  }
  for (; i < text.size(); ++i) {
    if (digit_at(i) > 9) return ParseNumber(text);
    whole = whole * 10 + digit_at(i);
  }
  return static_cast<double>(whole) / kExactPowers[text.size() - point - 1];
}

bool IsWholeNumber(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  if (!scan.read_to_end) return false;
  if (scan.has_digits) return true;
  for (char c : text) {
    if (!IsIgnoredInNumber(c)) return false;
  }
  return true;
}

long long ToInteger(double value) {
  const double below = std::floor(value);
  const double rest = value - below;
  double nearest = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0)) nearest = below + 1;
  return ToWhole(nearest);
}

long long WholeNumberOf(std::string_view text) {
  // Up to 15 digits the number is exactly what the reading gives; longer ones are rounded.
  if (text.empty() || text.size() > 15) return ToInteger(ParseNumber(text));
  long long whole = 0;
  for (char c : text) {
    if (!IsDigit(c)) return ToInteger(ParseNumber(text));
    whole = whole * 10 + (c - '0');
  }
  return whole;
}

long long Floor(double value) { return ToWhole(std::floor(value)); }

}  // namespace quarvo
