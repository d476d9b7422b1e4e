#include "core/omm_values.h"

#include <algorithm>
#include <cstdio>

#include "core/catalog_number.h"
#include "text/cp437.h"

namespace quarvo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// Where the exponent's letter stands, or npos (a loop: find_first_of searches its set of
// characters once for every character of the text).
std::size_t ExponentMark(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == 'e' || text[i] == 'E') return i;
  return std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Appends digits without their leading zeros, "0" for none.
void AppendWholeNumber(std::string& out, std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) {
    out += '0';
  } else {
    out.append(digits.data() + first, digits.size() - first);
  }
}

// Each conversion appends the value of a field to `out`, false when the field holds no
// number where the two-line form has one.

// A whole-number field: blanks around the digits, a blank field reading 0.
bool IntegerText(std::string_view field, std::string& out) {
  const std::string_view digits = Trimmed(field);
  if (!AllDigits(digits)) return false;
  AppendWholeNumber(out, digits);
  return true;
}

// A decimal field with its point, blanks in front: " 51.6444" as 51.6444, "-.00000031" as
// -0.00000031, the decimals kept as they stand.
bool DecimalText(std::string_view field, std::string& out) {
  const std::string_view text = Trimmed(field);
  if (ExponentMark(text) != std::string_view::npos) return false;
  return AppendJsonNumber(out, text);
}

// The eccentricity's seven digits behind the assumed point; blanks read as zeros, as the
// readers of two-line sets take them.
bool EccentricityText(std::string_view field, std::string& out) {
  if (field.empty()) return false;
  const std::size_t start = out.size();
  out += "0.";
  for (char c : field) {
    if (c != ' ' && !IsDigit(c)) {
      out.resize(start);
      return false;
    }
    out += c == ' ' ? '0' : c;
  }
  return true;
}

// A field in the two-line exponent form: a sign, five digits behind the assumed point, the
// exponent's sign and digit (" 29408-3" is 0.29408E-3). A zero, whatever its exponent, is 0.
bool ExponentText(std::string_view field, std::string& out) {
  if (Trimmed(field).empty()) {
    out += '0';
    return true;
  }
  if (field.size() != 8) return false;
  const char sign = field[0];
  char mantissa[5];
  bool zero = true;
  for (std::size_t i = 0; i < 5; ++i) {
    const char c = field[1 + i];
    if (c != ' ' && !IsDigit(c)) return false;
    mantissa[i] = c == ' ' ? '0' : c;
    zero = zero && mantissa[i] == '0';
  }
  const char exponent_sign = field[6] == ' ' ? '+' : field[6];
  const char exponent = field[7];
  if ((sign != ' ' && sign != '+' && sign != '-') || (exponent_sign != '+' && exponent_sign != '-') ||
      !IsDigit(exponent)) {
    return false;
  }
  if (zero) {
    out += '0';
    return true;
  }
  if (sign == '-') out += '-';
  out += "0.";
  out.append(mantissa, 5);
  out += 'E';
  out += exponent_sign;
  out += exponent;
  return true;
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

// The value of digits where blanks read as zeros, or -1 for any other character.
long long DigitsOrBlanks(std::string_view text) {
  long long value = 0;
  for (char c : text) {
    if (c != ' ' && !IsDigit(c)) return -1;
    value = value * 10 + (c == ' ' ? 0 : c - '0');
  }
  return value;
}

// Appends `value` as `width` digits, zeros in front.
void AppendDigits(std::string& out, long long value, int width) {
  char digits[20];
  for (int i = width - 1; i >= 0; --i, value /= 10) digits[i] = static_cast<char>('0' + value % 10);
  out.append(digits, static_cast<std::size_t>(width));
}

// The epoch YYDDD.DDDDDDDD as ISO-8601 UTC. A hundred-millionth of a day is 864
// microseconds, so the time of day is exact to the microsecond.
bool EpochText(std::string_view field, std::string& out) {
  if (field.size() != 14 || field[5] != '.') return false;
  const long long two_digits = DigitsOrBlanks(field.substr(0, 2));
  const long long day_of_year = DigitsOrBlanks(field.substr(2, 3));
  const long long fraction = DigitsOrBlanks(field.substr(6));
  if (two_digits < 0 || day_of_year < 0 || fraction < 0) return false;
  long year = 0;
  int month = 0, day = 0;
  CivilFromDays(DaysFromCivil(FullYear(static_cast<int>(two_digits)), 1, 1) + static_cast<long>(day_of_year) - 1, year,
                month, day);
  const long long microseconds = fraction * 864;
  const long long seconds = microseconds / 1000000;
  AppendDigits(out, year, 4);
  out += '-';
  AppendDigits(out, month, 2);
  out += '-';
  AppendDigits(out, day, 2);
  out += 'T';
  AppendDigits(out, seconds / 3600, 2);
  out += ':';
  AppendDigits(out, seconds / 60 % 60, 2);
  out += ':';
  AppendDigits(out, seconds % 60, 2);
  out += '.';
  AppendDigits(out, microseconds % 1000000, 6);
  return true;
}

// The designator 58002B as 1958-002B: the launch year, the launch number and the piece. A
// blank designator is empty; one not in that form is written as it stands.
bool ObjectIdText(std::string_view field, std::string& out) {
  const std::string_view text = Trimmed(field);
  if (text.size() < 5 || !AllDigits(text.substr(0, 5))) {
    out += text;
    return true;
  }
  AppendDigits(out, FullYear((text[0] - '0') * 10 + (text[1] - '0')), 4);
  out += '-';
  out += text.substr(2);
  return true;
}

bool CatalogText(std::string_view field, std::string& out) {
  const std::optional<long> number = CatalogNumberOf(field);
  if (!number) return false;
  char digits[24];
  const int length = std::snprintf(digits, sizeof digits, "%ld", *number);
  out.append(digits, static_cast<std::size_t>(length));
  return true;
}

std::string_view WithoutTrailingBlanks(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

bool NameText(std::string_view name, std::string& out) {
  const std::string_view trimmed = WithoutTrailingBlanks(name);
  // Plain ASCII is the same in UTF-8.
  if (std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= ' ' && c < 0x7F; })) {
    out += trimmed;
  } else {
    out += cp437::ToUtf8(trimmed);
  }
  return true;
}

bool ClassificationText(std::string_view field, std::string& out) {
  out += field == " " ? std::string_view("U") : field;
  return true;
}

// How one of the seventeen is made from the set's fields.
struct SetKeyword {
  std::string_view keyword;
  LineField field;  // where it stands; line 0 for the name
  bool number;
  bool (*text)(std::string_view field, std::string& out);
};

constexpr SetKeyword kSetKeywords[] = {
    {omm::kObjectName, {}, false, NameText},
    {omm::kObjectId, nasa::kDesignator, false, ObjectIdText},
    {omm::kEpoch, nasa::kEpoch, false, EpochText},
    {omm::kMeanMotion, nasa::kMeanMotion, true, DecimalText},
    {omm::kEccentricity, nasa::kEccentricity, true, EccentricityText},
    {omm::kInclination, nasa::kInclination, true, DecimalText},
    {omm::kRaOfAscNode, nasa::kRaOfNode, true, DecimalText},
    {omm::kArgOfPericenter, nasa::kArgOfPerigee, true, DecimalText},
    {omm::kMeanAnomaly, nasa::kMeanAnomaly, true, DecimalText},
    {omm::kEphemerisType, nasa::kEphemerisType, true, IntegerText},
    {omm::kClassificationType, nasa::kClassification, false, ClassificationText},
    {omm::kNoradCatId, nasa::kCatalogNumber, true, CatalogText},
    {omm::kElementSetNo, nasa::kElementSetNumber, true, IntegerText},
    {omm::kRevAtEpoch, nasa::kRevolutionNumber, true, IntegerText},
    {omm::kBstar, nasa::kDragTerm, true, ExponentText},
    {omm::kMeanMotionDot, nasa::kFirstDerivative, true, DecimalText},
    {omm::kMeanMotionDdot, nasa::kSecondDerivative, true, ExponentText},
};
constexpr bool SameKeywords() {
  for (std::size_t i = 0; i < std::size(kOmmSetKeywords); ++i)
    if (kSetKeywords[i].keyword != kOmmSetKeywords[i]) return false;
  return true;
}
static_assert(std::size(kSetKeywords) == std::size(kOmmSetKeywords) && SameKeywords(),
              "the values of a set stand in the order of kOmmSetKeywords");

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
bool RecordLine(const ElementSet& set, std::string_view keyword, std::string& out) {
  if (keyword == "TLE_LINE0") {
    out += "0 ";
    return NameText(set.name, out);
  }
  if (keyword == "TLE_LINE1") out += WithoutTrailingBlanks(set.line1);
  if (keyword == "TLE_LINE2") out += WithoutTrailingBlanks(set.line2);
  return keyword == "TLE_LINE1" || keyword == "TLE_LINE2";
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
  return IsJsonNumber(text);
}

// The seventeen values of the set into `values`, in place: the texts they held are written
// over, so values used again for set after set take no memory of their own.
bool OwnValues(const ElementSet& set, std::vector<OmmValue>& values) {
  values.resize(std::size(kSetKeywords));
  for (std::size_t i = 0; i < std::size(kSetKeywords); ++i) {
    const SetKeyword& keyword = kSetKeywords[i];
    OmmValue& value = values[i];
    value.keyword.assign(keyword.keyword);
    value.number = keyword.number;
    value.set_keyword = static_cast<int>(i);
    value.value.clear();
    const std::string_view* kept = set.omm && AsMade(set, *set.omm, keyword) ? set.omm->Find(keyword.keyword) : nullptr;
    if (kept) {
      value.value.assign(*kept);
    } else if (!keyword.text(FieldText(set, keyword), value.value)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsOmmSetKeyword(std::string_view keyword) {
  return std::find(std::begin(kOmmSetKeywords), std::end(kOmmSetKeywords), keyword) != std::end(kOmmSetKeywords);
}

bool OmmValuesOf(const ElementSet& set, std::vector<OmmValue>& values) {
  if (!set.omm) return OwnValues(set, values);
  std::vector<OmmValue> own;
  if (!OwnValues(set, own)) return false;
  values.clear();
  values.reserve(set.omm->items().size() + own.size());
  for (const OmmRecord::Item& item : set.omm->items()) {
    if (FindOmmValue(values, item.keyword) && item.keyword != "COMMENT") continue;
    if (const OmmValue* value = FindOmmValue(own, item.keyword)) {
      values.push_back(*value);
      continue;
    }
    OmmValue further{std::string(item.keyword), {}, false, -1};
    if (!RecordLine(set, item.keyword, further.value)) {
      // A user-defined parameter by its own name, as CSV and JSON write it; the CCSDS forms
      // put it among their user-defined parameters again.
      if (further.keyword.starts_with(kUserDefinedPrefix) && further.keyword.size() > kUserDefinedPrefix.size()) {
        further.keyword.erase(0, kUserDefinedPrefix.size());
      }
      further.value = item.value;
      further.number = LooksNumeric(further.keyword, item.value);
    }
    values.push_back(std::move(further));
  }
  for (OmmValue& value : own) {
    if (!FindOmmValue(values, value.keyword)) values.push_back(std::move(value));
  }
  return true;
}

std::optional<std::vector<OmmValue>> OmmValuesOf(const ElementSet& set) {
  std::vector<OmmValue> values;
  if (!OmmValuesOf(set, values)) return std::nullopt;
  return values;
}

const OmmValue* FindOmmValue(const std::vector<OmmValue>& values, std::string_view keyword) {
  for (const OmmValue& value : values)
    if (value.keyword == keyword) return &value;
  return nullptr;
}

bool IsJsonNumber(std::string_view text) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t whole_from = i;
  const std::size_t whole = digits();
  if (whole == 0 || (whole > 1 && text[whole_from] == '0')) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (digits() == 0) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

bool AppendJsonNumber(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  std::string_view rest = text;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    if (rest.front() == '-') out += '-';
    rest.remove_prefix(1);
  }
  const std::size_t mark = ExponentMark(rest);
  const std::string_view mantissa = rest.substr(0, mark);
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  bool number = AllDigits(whole) && AllDigits(decimals) && whole.size() + decimals.size() > 0;
  if (number) {
    AppendWholeNumber(out, whole);
    if (!decimals.empty()) {
      out += '.';
      out += decimals;
    }
  }
  if (number && mark != std::string_view::npos) {
    std::string_view exponent = rest.substr(mark + 1);
    out += rest[mark];
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
      out += exponent.front();
      exponent.remove_prefix(1);
    }
    number = !exponent.empty() && AllDigits(exponent);
    out += exponent;
  }
  if (!number) out.resize(start);
  return number;
}

std::optional<std::string> JsonNumberText(std::string_view text) {
  std::string number;
  if (!AppendJsonNumber(number, text)) return std::nullopt;
  return number;
}

}  // namespace quarvo
