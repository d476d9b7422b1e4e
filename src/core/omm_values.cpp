#include "core/omm_values.h"

#include <algorithm>
#include <cstdio>

#include "core/catalog_number.h"
#include "text/cp437.h"

namespace quarvo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Digits without their leading zeros, "0" for none.
std::string WholeNumber(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// A whole-number field: blanks around the digits, a blank field reading 0.
std::optional<std::string> IntegerText(std::string_view field) {
  const std::string_view digits = Trimmed(field);
  if (!AllDigits(digits)) return std::nullopt;
  return WholeNumber(digits);
}

// A decimal field with its point, blanks in front: " 51.6444" as 51.6444, "-.00000031" as
// -0.00000031, the decimals kept as they stand.
std::optional<std::string> DecimalText(std::string_view field) {
  const std::string_view text = Trimmed(field);
  if (text.find_first_of("eE") != std::string_view::npos) return std::nullopt;
  return JsonNumberText(text);
}

// The eccentricity's seven digits behind the assumed point; blanks read as zeros, as the
// readers of two-line sets take them.
std::optional<std::string> EccentricityText(std::string_view field) {
  std::string digits(field);
  std::replace(digits.begin(), digits.end(), ' ', '0');
  if (digits.empty() || !AllDigits(digits)) return std::nullopt;
  return "0." + digits;
}

// A field in the two-line exponent form: a sign, five digits behind the assumed point, the
// exponent's sign and digit (" 29408-3" is 0.29408E-3). A zero, whatever its exponent, is 0.
std::optional<std::string> ExponentText(std::string_view field) {
  if (Trimmed(field).empty()) return "0";
  if (field.size() != 8) return std::nullopt;
  const char sign = field[0];
  std::string mantissa(field.substr(1, 5));
  std::replace(mantissa.begin(), mantissa.end(), ' ', '0');
  const char exponent_sign = field[6] == ' ' ? '+' : field[6];
  const char exponent = field[7];
  if ((sign != ' ' && sign != '+' && sign != '-') || !AllDigits(mantissa) ||
      (exponent_sign != '+' && exponent_sign != '-') || !IsDigit(exponent)) {
    return std::nullopt;
  }
  if (mantissa == "00000") return "0";
  return std::string(sign == '-' ? "-" : "") + "0." + mantissa + "E" + exponent_sign + exponent;
}

// Days from 1970-01-01 to a civil date, and the date of a day number (proleptic Gregorian).
long DaysFromCivil(long year, int month, int day) {
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long year_of_era = year - era * 400;
  const long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

void CivilFromDays(long days, long& year, int& month, int& day) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long day_of_era = days - era * 146097;
  const long year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long mp = (5 * day_of_year + 2) / 153;
  day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = year_of_era + era * 400 + (month <= 2);
}

// A two-digit year of a set: 57 to 99 are 1957 to 1999, 00 to 56 are 2000 to 2056.
long FullYear(int two_digits) { return two_digits >= 57 ? 1900 + two_digits : 2000 + two_digits; }

// The epoch YYDDD.DDDDDDDD as ISO-8601 UTC. A hundred-millionth of a day is 864
// microseconds, so the time of day is exact to the microsecond.
std::optional<std::string> EpochText(std::string_view field) {
  if (field.size() != 14 || field[5] != '.') return std::nullopt;
  std::string year_digits(field.substr(0, 2));
  std::string day_digits(field.substr(2, 3));
  std::string fraction(field.substr(6));
  std::replace(year_digits.begin(), year_digits.end(), ' ', '0');
  std::replace(day_digits.begin(), day_digits.end(), ' ', '0');
  std::replace(fraction.begin(), fraction.end(), ' ', '0');
  if (!AllDigits(year_digits) || !AllDigits(day_digits) || !AllDigits(fraction)) return std::nullopt;
  const long year = FullYear(std::stoi(year_digits));
  long date_year = 0;
  int month = 0, day = 0;
  CivilFromDays(DaysFromCivil(year, 1, 1) + std::stol(day_digits) - 1, date_year, month, day);
  const long long microseconds = std::stoll(fraction) * 864;
  const long long seconds = microseconds / 1000000;
  char text[40];
  std::snprintf(text, sizeof text, "%04ld-%02d-%02dT%02lld:%02lld:%02lld.%06lld", date_year, month, day, seconds / 3600,
                seconds / 60 % 60, seconds % 60, microseconds % 1000000);
  return std::string(text);
}

// The designator 58002B as 1958-002B: the launch year, the launch number and the piece. A
// blank designator is empty; one not in that form is written as it stands.
std::string ObjectIdText(std::string_view field) {
  const std::string_view text = Trimmed(field);
  if (text.size() < 5 || !AllDigits(text.substr(0, 5))) return std::string(text);
  const int year = (text[0] - '0') * 10 + (text[1] - '0');
  return std::to_string(FullYear(year)) + "-" + std::string(text.substr(2));
}

std::optional<std::string> CatalogText(std::string_view field) {
  const std::optional<long> number = CatalogNumberOf(field);
  if (!number) return std::nullopt;
  return std::to_string(*number);
}

std::string NameText(std::string_view name) { return cp437::ToUtf8(name.substr(0, name.find_last_not_of(' ') + 1)); }

// How one of the seventeen is made from the set's fields.
struct SetKeyword {
  std::string_view keyword;
  LineField field;  // where it stands; line 0 for the name
  bool number;
  std::optional<std::string> (*text)(std::string_view field);
};

std::optional<std::string> NameValue(std::string_view name) { return NameText(name); }
std::optional<std::string> ObjectIdValue(std::string_view field) { return ObjectIdText(field); }
std::optional<std::string> ClassificationValue(std::string_view field) {
  return field == " " ? std::string("U") : std::string(field);
}

const SetKeyword kSetKeywords[] = {
    {omm::kObjectName, {}, false, NameValue},
    {omm::kObjectId, nasa::kDesignator, false, ObjectIdValue},
    {omm::kEpoch, nasa::kEpoch, false, EpochText},
    {omm::kMeanMotion, nasa::kMeanMotion, true, DecimalText},
    {omm::kEccentricity, nasa::kEccentricity, true, EccentricityText},
    {omm::kInclination, nasa::kInclination, true, DecimalText},
    {omm::kRaOfAscNode, nasa::kRaOfNode, true, DecimalText},
    {omm::kArgOfPericenter, nasa::kArgOfPerigee, true, DecimalText},
    {omm::kMeanAnomaly, nasa::kMeanAnomaly, true, DecimalText},
    {omm::kEphemerisType, nasa::kEphemerisType, true, IntegerText},
    {omm::kClassificationType, nasa::kClassification, false, ClassificationValue},
    {omm::kNoradCatId, nasa::kCatalogNumber, true, CatalogText},
    {omm::kElementSetNo, nasa::kElementSetNumber, true, IntegerText},
    {omm::kRevAtEpoch, nasa::kRevolutionNumber, true, IntegerText},
    {omm::kBstar, nasa::kDragTerm, true, ExponentText},
    {omm::kMeanMotionDot, nasa::kFirstDerivative, true, DecimalText},
    {omm::kMeanMotionDdot, nasa::kSecondDerivative, true, ExponentText},
};
static_assert(std::size(kSetKeywords) == std::size(kOmmSetKeywords));

std::string_view FieldText(const ElementSet& set, const SetKeyword& keyword) {
  return keyword.field.line == 0 ? std::string_view(set.name) : set.Field(keyword.field);
}

// The field reads as it did when the set was made from its record.
bool AsMade(const ElementSet& set, const OmmRecord& record, const SetKeyword& keyword) {
  if (keyword.field.line == 0) return set.name == record.name;
  const std::string_view made = FieldOf(keyword.field.line == 1 ? record.line1 : record.line2, keyword.field);
  return set.Field(keyword.field) == made;
}

// The record's lines of the two-line set, which some services carry beside the values.
std::optional<std::string> RecordLine(const ElementSet& set, std::string_view keyword) {
  auto trimmed = [](std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(' ') + 1)); };
  if (keyword == "TLE_LINE0") return "0 " + NameText(set.name);
  if (keyword == "TLE_LINE1") return trimmed(set.line1);
  if (keyword == "TLE_LINE2") return trimmed(set.line2);
  return std::nullopt;
}

constexpr std::string_view kUserDefinedPrefix = "USER_DEFINED_";

// The further keywords whose values are texts, however they read: the message's version,
// header and metadata, and the texts Space-Track adds.
constexpr std::string_view kTextKeywords[] = {
    omm::kCcsdsOmmVers, "COMMENT",      "CREATION_DATE",   "ORIGINATOR",     "MESSAGE_ID",
    omm::kCenterName,   omm::kRefFrame, "REF_FRAME_EPOCH", omm::kTimeSystem, omm::kMeanElementTheory,
    "OBJECT_TYPE",      "RCS_SIZE",     "COUNTRY_CODE",    "LAUNCH_DATE",    "SITE",
    "DECAY_DATE",       "TLE_LINE0",    "TLE_LINE1",       "TLE_LINE2"};

// Whether a further keyword's value is a number: its text is one as JSON writes numbers,
// and the keyword is none of those whose values are texts.
bool LooksNumeric(std::string_view keyword, std::string_view text) {
  if (std::find(std::begin(kTextKeywords), std::end(kTextKeywords), keyword) != std::end(kTextKeywords)) return false;
  const std::optional<std::string> number = JsonNumberText(text);
  return number && *number == text;
}

}  // namespace

bool IsOmmSetKeyword(std::string_view keyword) {
  return std::find(std::begin(kOmmSetKeywords), std::end(kOmmSetKeywords), keyword) != std::end(kOmmSetKeywords);
}

std::optional<std::vector<OmmValue>> OmmValuesOf(const ElementSet& set) {
  std::vector<OmmValue> own;
  own.reserve(std::size(kSetKeywords));
  for (const SetKeyword& keyword : kSetKeywords) {
    const std::string* kept = set.omm && AsMade(set, *set.omm, keyword) ? set.omm->Find(keyword.keyword) : nullptr;
    std::optional<std::string> value = kept ? std::optional<std::string>(*kept) : keyword.text(FieldText(set, keyword));
    if (!value) return std::nullopt;
    own.push_back({std::string(keyword.keyword), std::move(*value), keyword.number});
  }
  if (!set.omm) return own;

  std::vector<OmmValue> values;
  values.reserve(set.omm->items.size() + own.size());
  for (const OmmRecord::Item& item : set.omm->items) {
    if (FindOmmValue(values, item.keyword) && item.keyword != "COMMENT") continue;
    if (const OmmValue* value = FindOmmValue(own, item.keyword)) {
      values.push_back(*value);
    } else if (std::optional<std::string> line = RecordLine(set, item.keyword)) {
      values.push_back({item.keyword, *line, false});
    } else {
      // A user-defined parameter by its own name, as CSV and JSON write it; the CCSDS forms
      // put it among their user-defined parameters again.
      std::string keyword = item.keyword;
      if (keyword.starts_with(kUserDefinedPrefix) && keyword.size() > kUserDefinedPrefix.size()) {
        keyword.erase(0, kUserDefinedPrefix.size());
      }
      const bool number = LooksNumeric(keyword, item.value);
      values.push_back({std::move(keyword), item.value, number});
    }
  }
  for (OmmValue& value : own) {
    if (!FindOmmValue(values, value.keyword)) values.push_back(std::move(value));
  }
  return values;
}

const OmmValue* FindOmmValue(const std::vector<OmmValue>& values, std::string_view keyword) {
  for (const OmmValue& value : values)
    if (value.keyword == keyword) return &value;
  return nullptr;
}

std::optional<std::string> JsonNumberText(std::string_view text) {
  std::string_view rest = text;
  std::string number;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    if (rest.front() == '-') number = "-";
    rest.remove_prefix(1);
  }
  const std::size_t mark = rest.find_first_of("eE");
  const std::string_view mantissa = rest.substr(0, mark);
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  if (!AllDigits(whole) || !AllDigits(decimals) || whole.size() + decimals.size() == 0) return std::nullopt;
  number += WholeNumber(whole);
  if (!decimals.empty()) number += "." + std::string(decimals);
  if (mark != std::string_view::npos) {
    std::string_view exponent = rest.substr(mark + 1);
    std::string exponent_sign;
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
      exponent_sign = exponent.front();
      exponent.remove_prefix(1);
    }
    if (exponent.empty() || !AllDigits(exponent)) return std::nullopt;
    number += rest[mark] + exponent_sign + std::string(exponent);
  }
  return number;
}

}  // namespace quarvo
