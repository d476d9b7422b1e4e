#include "amsat/amsat_field_rules.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/catalog_number.h"
#include "core/element_columns.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

std::string PadBack(std::string value, std::size_t width, char fill) {
  if (value.size() < width) value.append(width - value.size(), fill);
  return value;
}

// Character `position` (from 1) is `c`.
bool At(std::string_view value, int position, char c) {
  return position <= static_cast<int>(value.size()) && value[position - 1] == c;
}

// NumberPart as a part of the value itself.
std::string_view NumberView(std::string_view value) {
  std::size_t start = 0;
  while (start < value.size() && value[start] == ' ') ++start;
  value.remove_prefix(start);
  return value.substr(0, value.find(' '));
}

// Puts text into the columns of one field from the left, as Left(text, width) would cut it:
// what goes beyond the last column is dropped.
class ColumnWriter {
 public:
  ColumnWriter(char* columns, std::size_t width) : columns_(columns), width_(width) {}

  void Append(std::string_view text) {
    const std::size_t n = std::min(text.size(), width_ - used_);
    if (n > 0) std::memcpy(columns_ + used_, text.data(), n);
    used_ += n;
  }
  void Append(char c) { Fill(1, c); }
  void Fill(std::size_t count, char c) {
    const std::size_t n = std::min(count, width_ - used_);
    std::memset(columns_ + used_, c, n);
    used_ += n;
  }
  void FillToEnd(char c) { Fill(width_ - used_, c); }
  std::size_t written() const { return used_; }

 private:
  char* columns_;
  std::size_t width_;
  std::size_t used_ = 0;
};

// The widths of the fields the values go into.
constexpr std::size_t Width(LineField field) { return static_cast<std::size_t>(field.width); }
constexpr std::size_t kCatalogWidth = Width(nasa::kCatalogNumber);
constexpr std::size_t kElementSetWidth = Width(nasa::kShownSetNumber);
constexpr std::size_t kRevolutionWidth = Width(nasa::kRevolutionNumber);
constexpr std::size_t kEpochWidth = Width(nasa::kEpoch);
constexpr std::size_t kAngleWidth = Width(nasa::kInclination);  // each angle alike
constexpr std::size_t kAnglePoint = nasa::kInclination.point_offset();
constexpr std::size_t kEccentricityWidth = Width(nasa::kEccentricity);
constexpr std::size_t kMeanMotionWidth = Width(nasa::kMeanMotion);
constexpr std::size_t kDecayRateWidth = Width(nasa::kFirstDerivative);

// A whole number with `fill` in front up to the width; an empty one gives no text when
// `empty_stays` is set.
std::size_t PutWholeNumber(std::string_view value, char* columns, std::size_t width, char fill, bool empty_stays) {
  const std::string_view number = NumberView(value);
  if (number.empty() && empty_stays) return 0;
  ColumnWriter out(columns, width);
  if (number.size() < width) out.Fill(width - number.size(), fill);
  out.Append(number);
  return out.written();
}

bool IsSign(char c) { return c == '-' || c == '+'; }

// A sign and a point in front: the sign column and the point of the NASA field.
bool StartsSignPoint(std::string_view v) { return v.size() >= 2 && IsSign(v[0]) && v[1] == '.'; }

// A decay rate that is not plain digits, signs and points, as its rule writes it: an
// exponent form ("1.2345E-04") written out behind the point, anything else as read. A sign
// in front ("-", or "+" as some files have it) is put back in front of the point.
std::string DecayRateText(std::string_view value) {
  const std::string as_read = ToUpper(NumberPart(value));
  std::string v = as_read;
  const char sign = !v.empty() && IsSign(v[0]) ? v[0] : '\0';
  if (sign != '\0') v.erase(0, 1);
  if (std::size_t point = v.find('.'); point != std::string::npos && point < 4) v.erase(point, 1);

  std::string result = as_read;
  if (std::size_t e = v.find("E-"); e != std::string::npos) {
    // The digits before the E behind the point, shifted right by the exponent.
    const long long exponent = ToInteger(ParseNumber(Mid(v, static_cast<int>(e) + 3, 2)));
    result = std::string(".").append(exponent > 1 ? static_cast<std::size_t>(exponent - 1) : 0, '0').append(v, 0, e);
    if (sign != '\0') result.insert(0, 1, sign);
  }
  if (StartsSignPoint(result)) {
    result = PadBack(result, kDecayRateWidth, '0');
  } else if (result.starts_with(".")) {
    result = std::string(" ").append(PadBack(result, kDecayRateWidth, '0'));
  }
  return Left(result, static_cast<int>(kDecayRateWidth));
}

// A decimal number as the AMSAT form writes one: an optional sign, digits with at most one
// point among them (at least one digit), and, where `exponent` allows, "E" with an optional
// sign and one or two digits. Its value, or none for any other text.
std::optional<double> DecimalValue(std::string_view text, bool exponent = false) {
  std::size_t at = 0;
  if (at < text.size() && IsSign(text[at])) ++at;
  std::size_t digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      ++digits;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && exponent && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t e = at + 1;
    if (e < text.size() && IsSign(text[e])) ++e;
    const std::size_t exponent_digits = text.size() - e;
    if (exponent_digits < 1 || exponent_digits > 2 || !IsDigit(text[e]) || !IsDigit(text.back())) return std::nullopt;
    at = text.size();
  }
  if (at != text.size()) return std::nullopt;
  return ParseNumber(text);
}

constexpr const char* kNotANumber = "is not a number";
constexpr const char* kTooWide = "does not fit its columns";

// The places in front of the point (or of the end, without one), signs and leading zeros
// aside.
std::size_t WholePlaces(std::string_view number) {
  if (!number.empty() && IsSign(number[0])) number.remove_prefix(1);
  number = number.substr(0, number.find('.'));
  const std::size_t first = number.find_first_not_of('0');
  return first == std::string_view::npos ? 0 : number.size() - first;
}

const char* WholeNumberFault(std::string_view value, std::size_t places) {
  const std::string_view number = NumberView(value);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return kNotANumber;
  return WholePlaces(number) > places ? kTooWide : nullptr;
}

const char* DegreesFault(std::string_view value, double most, const char* outside) {
  const std::optional<double> degrees = DecimalValue(NumberView(value));
  if (!degrees) return kNotANumber;
  return *degrees < 0 || *degrees > most ? outside : nullptr;
}

}  // namespace

const char* CatalogFault(std::string_view value) {
  const std::string_view number = NumberView(value);
  if (number.empty()) return kNotANumber;
  if (number.find_first_not_of("0123456789") == std::string_view::npos) {
    return WholePlaces(number) > 6 || *CatalogNumberOf(number) > kMaxCatalogNumber ? "lies outside 0 to 339999"
                                                                                   : nullptr;
  }
  return number.size() == 5 && CatalogNumberOf(number) ? nullptr : kNotANumber;  // Alpha-5 as it stands
}

const char* EpochFault(std::string_view value) {
  const std::string_view number = NumberView(value);
  if (!DecimalValue(number) || IsSign(number[0])) return kNotANumber;
  return number.size() > Width(nasa::kEpoch) ? kTooWide : nullptr;
}

const char* ElementSetFault(std::string_view value) {
  return NumberView(value).empty() ? nullptr : WholeNumberFault(value, Width(nasa::kShownSetNumber));
}

const char* InclinationFault(std::string_view value) { return DegreesFault(value, 180, "lies outside 0 to 180"); }

const char* AngleFault(std::string_view value) { return DegreesFault(value, 360, "lies outside 0 to 360"); }

const char* EccentricityFault(std::string_view value) {
  const std::string_view number = NumberView(value);
  const std::optional<double> eccentricity = DecimalValue(number);
  if (!eccentricity || IsSign(number[0])) return number.starts_with('-') ? "lies outside 0 to below 1" : kNotANumber;
  // Seven digits without a point are the columns themselves, the point assumed in front.
  if (number.find('.') == std::string_view::npos) return number.size() > kEccentricityWidth ? kTooWide : nullptr;
  return *eccentricity >= 1 ? "lies outside 0 to below 1" : nullptr;
}

const char* MeanMotionFault(std::string_view value) {
  const std::string_view number = NumberView(value);
  const std::optional<double> motion = DecimalValue(number);
  if (!motion) return kNotANumber;
  if (*motion <= 0) return "is not above 0";
  return WholePlaces(number) > static_cast<std::size_t>(nasa::kMeanMotion.point - 1) ? kTooWide : nullptr;
}

const char* DecayRateFault(std::string_view value) {
  const std::string_view number = NumberView(value);
  const std::optional<double> rate = DecimalValue(number, true);
  if (!rate) return kNotANumber;
  // The ten columns hold a sign, the point and eight decimals: less than 1 either way.
  return *rate <= -1 || *rate >= 1 ? kTooWide : nullptr;
}

const char* RevolutionFault(std::string_view value) {
  return NumberView(value).empty() ? nullptr : WholeNumberFault(value, Width(nasa::kRevolutionNumber));
}

std::string NumberPart(std::string_view value) { return std::string(NumberView(value)); }

// The text form of each rule: what its Put form writes into a field's columns.
template <std::size_t kWidth>
std::string ColumnsText(std::size_t (*put)(std::string_view, char*), std::string_view value) {
  char columns[kWidth];
  return std::string(columns, put(value, columns));
}

std::string CatalogColumns(std::string_view value) { return ColumnsText<kCatalogWidth>(PutCatalogColumns, value); }
std::string ElementSetColumns(std::string_view value) {
  return ColumnsText<kElementSetWidth>(PutElementSetColumns, value);
}
std::string RevolutionColumns(std::string_view value) {
  return ColumnsText<kRevolutionWidth>(PutRevolutionColumns, value);
}

bool HasEpochFormat(std::string_view value) { return At(NumberView(value), 6, '.'); }

std::string EpochColumns(std::string_view value) { return ColumnsText<kEpochWidth>(PutEpochColumns, value); }
std::string AngleColumns(std::string_view value) { return ColumnsText<kAngleWidth>(PutAngleColumns, value); }
std::string EccentricityColumns(std::string_view value) {
  return ColumnsText<kEccentricityWidth>(PutEccentricityColumns, value);
}
std::string MeanMotionColumns(std::string_view value) {
  return ColumnsText<kMeanMotionWidth>(PutMeanMotionColumns, value);
}
std::string DecayRateColumns(std::string_view value) {
  return ColumnsText<kDecayRateWidth>(PutDecayRateColumns, value);
}

std::size_t PutCatalogColumns(std::string_view value, char* columns) {
  // A number above the five digits' reach goes in the Alpha-5 form.
  const std::string_view number = NumberView(value);
  if (number.size() > kCatalogWidth && number.find_first_not_of("0123456789") == std::string_view::npos) {
    if (const std::optional<long> catalog = CatalogNumberOf(number)) {
      if (const std::optional<std::string> alpha5 = CatalogColumns(*catalog)) {
        std::memcpy(columns, alpha5->data(), kCatalogWidth);
        return kCatalogWidth;
      }
    }
  }
  return PutWholeNumber(value, columns, kCatalogWidth, '0', false);
}

std::size_t PutElementSetColumns(std::string_view value, char* columns) {
  return PutWholeNumber(value, columns, kElementSetWidth, '0', true);
}

std::size_t PutRevolutionColumns(std::string_view value, char* columns) {
  return PutWholeNumber(value, columns, kRevolutionWidth, ' ', true);
}

std::size_t PutEpochColumns(std::string_view value, char* columns) {
  ColumnWriter out(columns, kEpochWidth);
  out.Append(NumberView(value));
  return out.written();
}

std::size_t PutAngleColumns(std::string_view value, char* columns) {
  const std::string_view number = NumberView(value);
  if (number.empty()) return 0;
  // A number without a point has one put behind it; a point among the first four places
  // moves to the fourth, and a number of four to seven characters is then filled with
  // zeros (as AngleColumns does it step by step). A point is looked for within the columns
  // only: one further on, or one put behind a longer number, is cut off with the rest.
  const std::size_t within = std::min(number.size(), kAngleWidth);
  std::size_t point = 0;
  while (point < within && number[point] != '.') ++point;
  const bool add_point = point == number.size();
  const std::size_t length = number.size() + (add_point ? 1 : 0);
  const bool point_placed = point <= kAnglePoint;
  ColumnWriter out(columns, kAngleWidth);
  if (point_placed) out.Fill(kAnglePoint - point, ' ');
  out.Append(number);
  if (add_point) out.Append('.');
  if (point_placed && length >= 4 && length <= 7) out.Fill(kAngleWidth - length, '0');
  return out.written();
}

std::size_t PutEccentricityColumns(std::string_view value, char* columns) {
  std::string_view number = NumberView(value);
  if (!number.empty() && number[0] == '.') number.remove_prefix(1);
  if (number.size() >= 2 && number[1] == '.') number.remove_prefix(2);
  ColumnWriter out(columns, kEccentricityWidth);
  out.Append(number);
  out.FillToEnd('0');
  return out.written();
}

std::size_t PutMeanMotionColumns(std::string_view value, char* columns) {
  const std::string_view number = NumberView(value);
  ColumnWriter out(columns, kMeanMotionWidth);
  if (At(number, 2, '.')) out.Append(' ');
  out.Append(number);
  return out.written();
}

std::size_t PutDecayRateColumns(std::string_view value, char* columns) {
  const std::string_view number = NumberView(value);
  ColumnWriter out(columns, kDecayRateWidth);
  const bool plain =
      std::all_of(number.begin(), number.end(), [](char c) { return IsDigit(c) || c == '.' || c == '-' || c == '+'; });
  if (!plain) {
    out.Append(DecayRateText(value));
  } else if (number.size() >= 3 && IsSign(number[0]) && number[1] == '0' && number[2] == '.') {
    // "-0.00000031": the zero before the point goes, so that the point stands in column 35
    // where the readers of NASA lines look for it, and all eight decimals fit.
    out.Append(number[0]);
    out.Append(number.substr(2));
    out.FillToEnd('0');
  } else if (number.size() >= 2 && number[0] == '0' && number[1] == '.') {
    // "0.00002489": the same without a sign, its column a blank.
    out.Append(' ');
    out.Append(number.substr(1));
    out.FillToEnd('0');
  } else if (StartsSignPoint(number)) {
    out.Append(number);
    out.FillToEnd('0');
  } else if (number.starts_with('.')) {
    out.Append(' ');
    out.Append(number);
    out.FillToEnd('0');
  } else {
    out.Append(number);
  }
  return out.written();
}

}  // namespace quarvo
