#include "amsat/amsat_field_rules.h"

#include "screen/number_format.h"
#include "screen/text.h"

namespace quarvo {

namespace {

// `fill` in front of the value up to `width` characters.
std::string PadFront(std::string value, std::size_t width, char fill) {
  if (value.size() < width) value.insert(0, width - value.size(), fill);
  return value;
}

std::string PadBack(std::string value, std::size_t width, char fill) {
  if (value.size() < width) value.append(width - value.size(), fill);
  return value;
}

// Character `position` (from 1) is `c`.
bool At(std::string_view value, int position, char c) {
  return position <= static_cast<int>(value.size()) && value[position - 1] == c;
}

}  // namespace

std::string NumberPart(std::string_view value) {
  std::string text = TrimLeft(value);
  return text.substr(0, text.find(' '));
}

std::string CatalogColumns(std::string_view value) { return Left(PadFront(NumberPart(value), 5, '0'), 5); }

std::string ElementSetColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (!v.empty()) v = PadFront(v, 3, '0');
  return Left(v, 3);
}

std::string RevolutionColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (!v.empty()) v = PadFront(v, 5, ' ');
  return Left(v, 5);
}

bool HasEpochFormat(std::string_view value) { return At(NumberPart(value), 6, '.'); }

std::string EpochColumns(std::string_view value) { return Left(NumberPart(value), 14); }

std::string AngleColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (!v.empty() && v.find('.') == std::string::npos) v += '.';
  const std::size_t n = v.size();
  // The point goes to the fourth place: one to three digits before it, right-aligned.
  if (At(v, 1, '.')) v.insert(0, 3, ' ');
  if (At(v, 2, '.')) v.insert(0, 2, ' ');
  if (At(v, 3, '.')) v.insert(0, 1, ' ');
  if (At(v, 4, '.') && n >= 4 && n <= 7) v.append(8 - n, '0');
  return Left(v, 8);
}

std::string EccentricityColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (At(v, 1, '.')) v.erase(0, 1);
  v = PadBack(v, 7, '0');
  if (At(v, 2, '.')) v = PadBack(v.substr(2), 7, '0');
  return Left(v, 7);
}

std::string MeanMotionColumns(std::string_view value) {
  std::string v = NumberPart(value);
  if (At(v, 2, '.')) v.insert(0, 1, ' ');
  return Left(v, 11);
}

std::string DecayRateColumns(std::string_view value) {
  const std::string as_read = ToUpper(NumberPart(value));
  std::string v = as_read;
  const bool negative = At(v, 1, '-');
  if (negative) v.erase(0, 1);
  if (std::size_t point = v.find('.'); point != std::string::npos && point < 4) v.erase(point, 1);

  std::string result = as_read;
  if (std::size_t e = v.find("E-"); e != std::string::npos) {
    // The digits before the E behind the point, shifted right by the exponent.
    const long long exponent = ToInteger(ParseNumber(Mid(v, static_cast<int>(e) + 3, 2)));
    result = std::string(".").append(exponent > 1 ? static_cast<std::size_t>(exponent - 1) : 0, '0').append(v, 0, e);
    if (negative) result.insert(0, 1, '-');
  }
  if (result.starts_with("-.")) {
    result = PadBack(result, 10, '0');
  } else if (result.starts_with(".")) {
    result = std::string(" ").append(PadBack(result, 10, '0'));
  }
  return Left(result, 10);
}

}  // namespace quarvo
