#include "core/omm_to_set.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/catalog_number.h"
#include "core/checksum.h"
#include "core/new_set.h"
#include "core/omm_decimal.h"
#include "core/omm_epoch.h"
#include "core/omm_parse.h"
#include "text/cp437.h"

namespace quarvo {

namespace {

namespace dec = omm_decimal;

// The years the two-digit epoch year stands for: 57 to 99 are 1957 to 1999, 00 to 56 are
// 2000 to 2056.
constexpr int kFirstEpochYear = 1957;
constexpr int kLastEpochYear = 2056;

// Thrown by the steps below for the first keyword that stops the set.
struct Refused {
  OmmRejection rejection;
};

[[noreturn]] void Refuse(std::string_view keyword, std::string reason) {
  throw Refused{{std::string(keyword), std::move(reason)}};
}

std::string Quoted(std::string_view value) {
  std::string quoted(1, '"');
  quoted.append(value);
  quoted.push_back('"');
  return quoted;
}

// The text of a field as it is made, held in place: no field is wider than a line.
class Columns {
 public:
  Columns& Add(char c) {
    chars_[size_++] = c;
    return *this;
  }
  // `value` in `width` digits, filled on the left with `fill` ("0" or a blank; a value of 0
  // filled with blanks keeps its one digit).
  Columns& Digits(std::uint64_t value, int width, char fill = '0') {
    char* const first = chars_ + size_;
    char* at = first + width;
    std::fill(first, at, fill);
    do {
      *--at = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (at > first && (value != 0 || fill == '0'));
    size_ += static_cast<std::size_t>(width);
    return *this;
  }
  std::string_view view() const { return {chars_, size_}; }

 private:
  char chars_[kLineWidth];
  std::size_t size_ = 0;
};

// The keywords a set is made of, found in one pass over the record.
enum Key {
  kName,
  kId,
  kEpoch,
  kMeanMotion,
  kEccentricity,
  kInclination,
  kNode,
  kPerigee,
  kAnomaly,
  kEphemerisType,
  kClassification,
  kCatalog,
  kSetNumber,
  kRevolution,
  kBstar,
  kDot,
  kDdot,
  kKeys
};
constexpr std::string_view kKeyNames[kKeys] = {
    omm::kObjectName,         omm::kObjectId,      omm::kEpoch,           omm::kMeanMotion,  omm::kEccentricity,
    omm::kInclination,        omm::kRaOfAscNode,   omm::kArgOfPericenter, omm::kMeanAnomaly, omm::kEphemerisType,
    omm::kClassificationType, omm::kNoradCatId,    omm::kElementSetNo,    omm::kRevAtEpoch,  omm::kBstar,
    omm::kMeanMotionDot,      omm::kMeanMotionDdot};

// The keywords of kKeyNames as records hold them: a record read from CSV holds these very
// texts, which are then known by where they stand.
struct HeldKeyNames {
  HeldKeyNames() {
    for (int k = 0; k < kKeys; ++k) names[k] = OmmRecord::HeldKeyword(kKeyNames[k]);
  }
  std::string_view names[kKeys];
};

bool IsKeyName(std::string_view keyword, int key) {
  static const HeldKeyNames held;
  const std::string_view name = held.names[key];
  return (keyword.data() == name.data() && keyword.size() == name.size()) || keyword == kKeyNames[key];
}

class Values {
 public:
  explicit Values(const OmmRecord& record) {
    // The catalogues write the keywords in the order of kKeyNames: the one after the last
    // found is tried first.
    int next = 0;
    for (const OmmRecord::Item& item : record.items()) {
      if (next < kKeys && !found_[next] && IsKeyName(item.keyword, next)) {
        Take(next++, item.value);
        continue;
      }
      for (int k = 0; k < kKeys; ++k) {
        if (!found_[k] && item.keyword == kKeyNames[k]) {
          Take(k, item.value);
          next = k + 1;
          break;
        }
      }
    }
  }
  // The value of a keyword without the blanks around it; a keyword the record lacks, or
  // holds with no value (a JSON null, an empty CSV field), stops the set.
  std::string_view Text(Key key) const {
    if (!found_[key]) Refuse(kKeyNames[key], "missing");
    if (texts_[key].empty()) Refuse(kKeyNames[key], "empty");
    return texts_[key];
  }
  bool Has(Key key) const { return found_[key]; }
  std::string_view TextOrEmpty(Key key) const { return texts_[key]; }
  dec::Decimal Number(Key key) const {
    const std::string_view text = Text(key);
    dec::Decimal value;
    if (!dec::Parse(text, value)) Refuse(kKeyNames[key], Quoted(text) + " is not a number");
    return value;
  }

 private:
  void Take(int key, std::string_view value) {
    found_[key] = true;
    texts_[key] = TrimOmmValue(value);
  }

  bool found_[kKeys] = {};
  std::string_view texts_[kKeys];  // trimmed, of the keywords found
};

class Builder {
 public:
  // The set is made in `out` itself: its lines are written field by field, and a copy made
  // of them at once would read them back whole while the last fields are being stored.
  Builder(const Values& values, OmmConversion& out)
      : values_(values), out_(out), line1_(out.line1), line2_(out.line2) {}

  void Build() {
    line1_ = kNewSetLine1;
    line2_ = kNewSetLine2;
    Name(out_);
    Catalog();
    Classification();
    Designator();
    Epoch();
    Derivative();
    Exponent(kDdot, nasa::kSecondDerivative, OmmLossKind::kMeanMotionDdot);
    Exponent(kBstar, nasa::kDragTerm, OmmLossKind::kBstar);
    EphemerisType();
    Count(kSetNumber, nasa::kElementSetNumber, OmmLossKind::kElementSetNo);
    Angle(kInclination, nasa::kInclination, 180);
    Angle(kNode, nasa::kRaOfNode, 360);
    Angle(kPerigee, nasa::kArgOfPerigee, 360);
    Angle(kAnomaly, nasa::kMeanAnomaly, 360);
    Eccentricity();
    MeanMotion();
    Count(kRevolution, nasa::kRevolutionNumber, OmmLossKind::kRevAtEpoch);
    PutCheckDigit(line1_, ComputeCheckDigit(line1_, kPlusValueDefault));
    PutCheckDigit(line2_, ComputeCheckDigit(line2_, kPlusValueDefault));
    out_.made = true;
  }

 private:
  SetLine& LineOf(LineField field) { return field.line == 1 ? line1_ : line2_; }
  void Put(LineField field, std::string_view text) {
    SetLine& line = LineOf(field);
    for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(field.width); ++i) {
      line[field.offset() + i] = text[i];
    }
  }
  // A value written with as many digits as its columns hold, leading zeros in place of the
  // blanks ("082.5471", "0198"), keeps that form: some catalogues write their sets so.
  void PutNumber(LineField field, const Columns& columns, Key key) {
    const std::string_view made = columns.view();
    const std::string_view text = values_.Text(key);
    bool zero_filled = text.size() == made.size();
    bool leading = true;
    for (std::size_t i = 0; zero_filled && i < made.size(); ++i) {
      leading = leading && made[i] == ' ';
      zero_filled = text[i] == (leading ? '0' : made[i]);
    }
    Put(field, made);
    if (!zero_filled) return;
    SetLine& line = LineOf(field);
    for (std::size_t i = 0; i < made.size() && i < static_cast<std::size_t>(field.width) && made[i] == ' '; ++i) {
      line[field.offset() + i] = '0';
    }
  }
  void Lost(LineField field, OmmLossKind kind, double change) {
    out_.losses.push_back(OmmFieldLoss{field, kind, OmmLoss{true, change}});
  }
  // The change rounding made to `value`, now `kept` (both in the record's unit).
  static double Change(const dec::Decimal& value, double kept) {
    return std::fabs(std::fabs(dec::ToDouble(value)) - kept);
  }

  void Name(OmmConversion& out) {
    const std::string_view text = values_.Text(kName);
    out.name = cp437::FromUtf8(text);
  }

  void Catalog() {
    const std::string_view text = values_.Text(kCatalog);
    const dec::Decimal value = values_.Number(kCatalog);
    const dec::Rounded whole = dec::Round(value, 0);
    if (whole.lost || whole.overflow || value.negative) {
      Refuse(kKeyNames[kCatalog], Quoted(text) + " is not a catalog number");
    }
    if (whole.units > static_cast<std::uint64_t>(kMaxCatalogNumber)) {
      Refuse(kKeyNames[kCatalog], std::string(text) + " is above 339999, the highest the two-line columns hold");
    }
    const std::optional<std::string> columns = CatalogColumns(static_cast<long>(whole.units));
    if (!columns) Refuse(kKeyNames[kCatalog], Quoted(text) + " is not a catalog number");
    Put(nasa::kCatalogNumber, *columns);
    Put(nasa::kLine2CatalogNumber, *columns);
  }

  // The format test of a set takes the unclassified sets of the public catalogues alone.
  void Classification() {
    const std::string_view text = values_.Text(kClassification);
    if (text != "U" && text != "u") {
      Refuse(kKeyNames[kClassification], Quoted(text) + " is not U, the classification of a two-line set");
    }
    Put(nasa::kClassification, "U");
  }

  // "1958-002B" is "58002B" in the eight columns of the designator; no designator
  // ("", "UNKNOWN") leaves them blank.
  void Designator() {
    if (!values_.Has(kId)) Refuse(kKeyNames[kId], "missing");
    const std::string_view text = values_.TextOrEmpty(kId);
    if (text.empty() || text == "UNKNOWN") return;
    Columns columns;
    bool ok = text.size() >= 9 && text.size() <= 11 && text[4] == '-';
    for (std::size_t i = 0; ok && i < text.size(); ++i) {
      const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
      if (i == 4) continue;
      if (i < 8 ? !(c >= '0' && c <= '9') : !(c >= 'A' && c <= 'Z')) ok = false;
      if (i >= 2) columns.Add(c);
    }
    if (!ok) Refuse(kKeyNames[kId], Quoted(text) + " is not a designator like 1958-002B");
    for (std::size_t i = text.size() - 3; i < 8; ++i) columns.Add(' ');
    Put(nasa::kDesignator, columns.view());
  }

  void Epoch() {
    const std::string_view text = values_.Text(kEpoch);
    const std::optional<OmmEpoch> epoch = ParseOmmEpoch(text);
    if (!epoch) Refuse(kKeyNames[kEpoch], Quoted(text) + " is not an ISO-8601 UTC time");
    if (epoch->year < kFirstEpochYear || epoch->year > kLastEpochYear) {
      Refuse(kKeyNames[kEpoch], Quoted(text) + " lies outside the years 1957 to 2056");
    }
    Put(nasa::kEpoch, Columns()
                          .Digits(static_cast<std::uint64_t>(epoch->year % 100), 2)
                          .Digits(static_cast<std::uint64_t>(epoch->day), 3)
                          .Add('.')
                          .Digits(epoch->day_units, 8)
                          .view());
    if (epoch->lost) Lost(nasa::kEpoch, OmmLossKind::kEpoch, epoch->change);
  }

  // The sign column of a value: "-" where the record writes it negative, a blank otherwise.
  char Sign(Key key) const { return values_.Text(key).front() == '-' ? '-' : ' '; }

  // MEAN_MOTION_DOT as " .00787702": a sign, the point, 8 decimals.
  void Derivative() {
    const dec::Decimal value = values_.Number(kDot);
    const dec::Rounded rounded = dec::Round(value, 8);
    if (rounded.overflow || rounded.units > 99999999) {
      Refuse(kKeyNames[kDot], Quoted(values_.Text(kDot)) + " does not fit the columns (below 1 in size)");
    }
    Put(nasa::kFirstDerivative, Columns().Add(Sign(kDot)).Add('.').Digits(rounded.units, 8).view());
    if (rounded.lost) Lost(nasa::kFirstDerivative, OmmLossKind::kMeanMotionDot, Change(value, rounded.units / 1e8));
  }

  // BSTAR and MEAN_MOTION_DDOT as " 29408-3": a sign, five digits of mantissa with the point
  // in front, the exponent's sign and digit. Zero is " 00000-0".
  void Exponent(Key key, LineField field, OmmLossKind kind) {
    const dec::Decimal value = values_.Number(key);
    const dec::MantissaForm form = dec::ToMantissaForm(value);
    if (!form.fits) Refuse(kKeyNames[key], Quoted(values_.Text(key)) + " does not fit the columns (below 1E9)");
    const char sign = form.mantissa == 0 ? ' ' : Sign(key);
    // A zero is written in the NASA form "-0"; a value of exponent 0 keeps "+0" (-11332+0).
    const char exponent_sign = form.exponent > 0 || (form.exponent == 0 && form.mantissa != 0) ? '+' : '-';
    Put(field, Columns()
                   .Add(sign)
                   .Digits(static_cast<std::uint64_t>(form.mantissa), 5)
                   .Add(exponent_sign)
                   .Add(static_cast<char>('0' + std::abs(form.exponent)))
                   .view());
    if (form.lost) Lost(field, kind, Change(value, form.mantissa * 1e-5 * std::pow(10.0, form.exponent)));
  }

  // A whole number of `key` that is not negative.
  dec::Rounded Whole(Key key) const {
    const dec::Decimal value = values_.Number(key);
    const dec::Rounded whole = dec::Round(value, 0);
    if (whole.lost || whole.overflow || (value.negative && !value.is_zero())) {
      Refuse(kKeyNames[key], Quoted(values_.Text(key)) + " is not a whole number of 0 or more");
    }
    return whole;
  }

  void EphemerisType() {
    const dec::Rounded type = Whole(kEphemerisType);
    if (type.units > 9) Refuse(kKeyNames[kEphemerisType], Quoted(values_.Text(kEphemerisType)) + " is not one digit");
    const char digit = static_cast<char>('0' + type.units);
    Put(nasa::kEphemerisType, std::string_view(&digit, 1));
  }

  // The element set number and the revolution number keep their last digits, the columns'
  // width of them, right-aligned.
  void Count(Key key, LineField field, OmmLossKind kind) {
    const dec::Rounded count = Whole(key);
    std::uint64_t modulus = 1;
    for (int i = 0; i < field.width; ++i) modulus *= 10;
    const std::uint64_t kept = count.units % modulus;
    PutNumber(field, Columns().Digits(kept, field.width, ' '), key);
    if (kept != count.units) Lost(field, kind, static_cast<double>(count.units - kept));
  }

  // An angle in degrees with 4 decimals, from 0 to `most`.
  void Angle(Key key, LineField field, int most) {
    const dec::Decimal value = values_.Number(key);
    const dec::Rounded rounded = dec::Round(value, 4);
    if ((value.negative && rounded.units != 0) || rounded.overflow ||
        rounded.units > static_cast<std::uint64_t>(most) * 10000) {
      Refuse(kKeyNames[key], Quoted(values_.Text(key)) + " lies outside 0 to " + std::to_string(most) + " degrees");
    }
    PutNumber(field, Columns().Digits(rounded.units / 10000, 3, ' ').Add('.').Digits(rounded.units % 10000, 4), key);
    if (rounded.lost) Lost(field, OmmLossKind::kAngles, Change(value, rounded.units / 1e4));
  }

  // Seven digits with the point assumed in front.
  void Eccentricity() {
    const dec::Decimal value = values_.Number(kEccentricity);
    const dec::Rounded rounded = dec::Round(value, 7);
    if (value.negative && rounded.units != 0) {
      Refuse(kKeyNames[kEccentricity], Quoted(values_.Text(kEccentricity)) + " is below 0");
    }
    if (rounded.overflow || rounded.units >= 10000000) {
      Refuse(kKeyNames[kEccentricity], Quoted(values_.Text(kEccentricity)) + " is an eccentricity of 1 or more");
    }
    Put(nasa::kEccentricity, Columns().Digits(rounded.units, 7).view());
    if (rounded.lost) Lost(nasa::kEccentricity, OmmLossKind::kEccentricity, Change(value, rounded.units / 1e7));
  }

  // Revolutions a day: two places, the point, 8 decimals; above 0 and below 100.
  void MeanMotion() {
    const dec::Decimal value = values_.Number(kMeanMotion);
    const dec::Rounded rounded = dec::Round(value, 8);
    if (value.negative || rounded.units == 0 || rounded.overflow || rounded.units > 9999999999ULL) {
      Refuse(kKeyNames[kMeanMotion], Quoted(values_.Text(kMeanMotion)) + " lies outside 0 to 100 revolutions a day");
    }
    PutNumber(nasa::kMeanMotion,
              Columns().Digits(rounded.units / 100000000, 2, ' ').Add('.').Digits(rounded.units % 100000000, 8),
              kMeanMotion);
    if (rounded.lost) Lost(nasa::kMeanMotion, OmmLossKind::kMeanMotion, Change(value, rounded.units / 1e8));
  }

  const Values& values_;
  OmmConversion& out_;
  SetLine& line1_;
  SetLine& line2_;
};

}  // namespace

OmmConversion ConvertOmmRecord(const OmmRecord& record) {
  const Values values(record);
  OmmConversion out;
  try {
    Builder(values, out).Build();
  } catch (const Refused& refused) {
    out = OmmConversion();
    out.rejection = refused.rejection;
  }
  return out;
}

std::optional<ElementSet> MakeSetTakingOmm(std::shared_ptr<OmmRecord>& record, OmmRejection& why) {
  OmmConversion conversion = ConvertOmmRecord(*record);
  if (!conversion.made) {
    why = std::move(conversion.rejection);
    return std::nullopt;
  }
  record->name = conversion.name;
  record->line1 = conversion.line1;
  record->line2 = conversion.line2;
  ElementSet set;
  set.name = conversion.name;
  set.line1 = conversion.line1;
  set.line2 = conversion.line2;
  set.omm = std::move(record);
  return set;
}

OmmSetMade MakeSetFromOmm(OmmRecord record) {
  OmmSetMade made;
  auto held = std::make_shared<OmmRecord>(std::move(record));
  made.set = MakeSetTakingOmm(held, made.rejection);
  return made;
}

}  // namespace quarvo
