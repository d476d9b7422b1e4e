/*
 * Turns a typed value for one of an element set's twelve parameters into changed text in the set's
 * name or two lines, or into a reason for refusing it. A table ties each parameter to its label
 * and columns. CurrentValue gives the text an entry starts from, and ApplyEntry picks the check
 * for the parameter, shapes the entry to the field's width and writes it over the old columns. No
 * state is kept between calls: the caller passes a copy and gets back either a changed one or the
 * same one with a reason.
 */
#include "editor/set_fields.h"

#include <array>

#include "core/age_rule.h"
#include "core/element_columns.h"
#include "core/element_set.h"
#include "editor/derived_values.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Ties a parameter to its label and columns. Rows are found by position, both from the enum's
// value and from the screen row, so the table, the enum and the screen must keep the same order.
struct ParameterInfo {
  Parameter parameter;
  std::string_view label;
  LineField field;  // where an entry goes; none for the name
};

// One row of the detail screen each, from row 8.
constexpr std::array<ParameterInfo, 12> kParameters{{
    {Parameter::kName, "Satellite Name", {}},
    {Parameter::kCatalogNumber, "Catalog Number", nasa::kCatalogNumber},
    {Parameter::kEpoch, "Epoch Year & Day", nasa::kEpoch},
    {Parameter::kElementSetNumber, "Element Set Number", nasa::kShownSetNumber},
    {Parameter::kInclination, "Inclination", nasa::kInclination},
    {Parameter::kRaOfNode, "RA of Node", nasa::kRaOfNode},
    {Parameter::kEccentricity, "Eccentricity", nasa::kEccentricity},
    {Parameter::kArgOfPerigee, "Arg of Perigee", nasa::kArgOfPerigee},
    {Parameter::kMeanAnomaly, "Mean Anomaly", nasa::kMeanAnomaly},
    {Parameter::kMeanMotion, "Mean Motion", nasa::kMeanMotion},
    {Parameter::kDecayRate, "Decay Rate", nasa::kFirstDerivative},
    {Parameter::kEpochRevolution, "Epoch Revolution", nasa::kRevolutionNumber},
}};

// The longest name entry; the names of the table are 40 characters.
constexpr int kNameEntryLength = 33;
// The epoch may also be typed as a date and time, "MM/DD/YY HH:MM:SS.ssssss": its entry
// starts from the line's columns from the epoch on, as many as that form has.
constexpr int kEpochEntryLength = 24;

// The enum's value is the index, so kEpoch (2) reads the third row. A value beyond the table makes
// at() throw.
const ParameterInfo& Info(Parameter parameter) { return kParameters.at(static_cast<std::size_t>(parameter)); }

// The line with the field's columns replaced by `text`, which fills them.
std::string Replace(std::string_view line, LineField field, std::string_view text) {
  // Brought to full width first, because replace throws when the offset lies past the end of a
  // short line.
  std::string out = FitWidth(line, kLineWidth);
  // Exactly text.size() columns are overwritten. A shorter text would leave old characters behind
  // and a longer one would run into the next field, so callers fit the text to the field
  // beforehand.
  out.replace(field.offset(), text.size(), text);
  return out;
}

std::string RightJustify(std::string_view text, int width) {
  return Blanks(width - static_cast<int>(text.size())) + std::string(text);
}

// Zeros go on the right, where they leave a number with a point unchanged: "51.6" at width 8
// becomes "51.60000". A text already long enough comes back uncut.
std::string ZeroFill(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(out.size()) < width) out.append(static_cast<std::size_t>(width) - out.size(), '0');
  return out;
}

// The place of the first "." among characters 1 to `last`, or 0.
int PointWithin(std::string_view entry, int last) {
  for (int i = 1; i <= last; ++i) {
    if (Column(entry, i) == '.') return i;
  }
  return 0;
}

// A point at character 2, 3 or 4 with a number above 0 before it: a value of one or more.
bool OneOrMore(std::string_view entry) {
  for (int i = 2; i <= 4; ++i) {
    if (Column(entry, i) == '.') return ParseNumber(Left(entry, i - 1)) > 0;
  }
  return false;
}

// Leaves notice and refusal at kNone, so the outcome carries nothing to report.
EntryOutcome Placed(SetCopy copy) {
  EntryOutcome outcome;
  outcome.placed = true;
  outcome.copy = std::move(copy);
  return outcome;
}

// Hands the unchanged copy back with placed still false. The number matters only for problems that
// name a length or bound.
EntryOutcome Refused(const SetCopy& copy, EntryProblem problem, int number = 0) {
  EntryOutcome outcome;
  outcome.copy = copy;
  outcome.refusal = {problem, number};
  return outcome;
}

// An entry that is a number and lies within the bounds; letters would corrupt the line.
bool NumberWithin(std::string_view entry, double low, double high) {
  // Tests that the entire text is a number, not that it is an integer; decay rates with a point
  // must pass the same test.
  if (!IsWholeNumber(entry)) return false;
  const double value = ParseNumber(entry);
  return value >= low && value <= high;
}

// An angle or the mean motion: the entry with blanks in front so that its point stands at
// character `point_at`, filled with zeros to the field's width. An entry typed to more
// decimals than the field holds is rounded to them by the field's format ("###.####"): the
// nearest value the line can hold, which never reaches into the next field. Nothing when the
// value does not fit even so.
std::optional<std::string> PointAligned(std::string_view entry, int point, int point_at, std::string_view format) {
  const std::size_t width = format.size();
  // With point_at 4, "51.6" has its point at 3, so one blank goes in front and zeros behind: "
  // 51.6000".
  std::string text = ZeroFill(Blanks(point_at - point) + std::string(entry), static_cast<int>(width));
  if (text.size() <= width) return text;
  // Reached by entries with too many decimals: "51.64567" would take nine characters with its
  // blank, and the format gives " 51.6457".
  text = FormatUsing(format, ParseNumber(entry));
  if (text.size() == width && text.front() != '%') return text;
  return std::nullopt;
}

// Bounds are tested before the point, so "400" is reported as out of bounds and "51" as lacking
// its point. Both limits are themselves accepted.
EntryOutcome ApplyAngle(const ParameterInfo& info, std::string_view entry, const SetCopy& copy) {
  const int high = info.parameter == Parameter::kInclination ? 180 : 360;
  if (!NumberWithin(entry, 0, high)) {
    return Refused(copy, EntryProblem::kOutOfBounds, high);
  }
  // Looking no further than character 4, the point's place in "###.####", keeps the number of
  // blanks in PointAligned from going negative.
  const int point = PointWithin(entry, 4);
  if (point == 0) {
    return Refused(copy, EntryProblem::kNoDecimalPoint);
  }
  const std::optional<std::string> field = PointAligned(entry, point, info.field.point, "###.####");
  if (!field) return Refused(copy, EntryProblem::kTooLong);
  SetCopy out = copy;
  out.line2 = Replace(copy.line2, info.field, *field);
  return Placed(out);
}

// The field holds only the digits after an implied leading point. With seven digits, ".0012" and
// "0.0012" both become "0012000", while "12", typed without a point, is taken as the field's last
// digits and becomes "0000012".
EntryOutcome ApplyEccentricity(std::string_view entry, const SetCopy& copy) {
  std::string digits(entry);
  const bool digits_only = digits.find_first_not_of("0123456789.") == std::string::npos;
  if (OneOrMore(entry) || !digits_only) {
    return Refused(copy, EntryProblem::kEccentricity);
  }
  constexpr int kDigits = nasa::kEccentricity.width;
  if (digits.starts_with(".")) {
    digits = ZeroFill(digits.substr(1), kDigits);
  } else if (digits.starts_with("0.")) {
    digits = ZeroFill(digits.substr(2), kDigits);
  } else {
    digits = RightJustify(digits, kDigits);
    for (char& c : digits) {
      if (c == ' ') c = '0';
    }
  }
  SetCopy out = copy;
  // Digits beyond the field's width are cut off, not rounded as they are for the angles.
  out.line2 = Replace(copy.line2, nasa::kEccentricity, Left(digits, kDigits));
  return Placed(out);
}

// A missing point shares the out-of-bounds reason, so "15" is refused although it lies in range,
// while "15.5" is stored as "15.50000000".
EntryOutcome ApplyMeanMotion(std::string_view entry, const SetCopy& copy) {
  const int point = PointWithin(entry, 3);
  if (!NumberWithin(entry, 0.5, 17) || point == 0) {
    return Refused(copy, EntryProblem::kMeanMotionOutOfBounds);
  }
  const std::optional<std::string> field = PointAligned(entry, point, nasa::kMeanMotion.point, "##.########");
  if (!field) return Refused(copy, EntryProblem::kTooLong);
  SetCopy out = copy;
  out.line2 = Replace(copy.line2, nasa::kMeanMotion, *field);
  return Placed(out);
}

EntryOutcome ApplyDecayRate(std::string_view entry, const SetCopy& copy) {
  std::string text(entry);
  const bool negative = text.starts_with("-");
  // The sign is blanked rather than removed, so the characters keep their places and OneOrMore
  // sees the magnitude: "-1.5" is tested as " 1.5" and refused.
  if (negative) text[0] = ' ';
  if (OneOrMore(text) || !IsWholeNumber(text) || text.find('.') == std::string::npos) {
    return Refused(copy, EntryProblem::kDecayRate);
  }
  // The first column holds the sign, or a blank for a positive value, followed by at most nine
  // characters. "-.00012" ends as "-.00012000" in a field of ten.
  const std::string field = std::string(negative ? "-" : " ").append(negative ? Mid(text, 2, 9) : Mid(text, 1, 9));
  SetCopy out = copy;
  out.line1 = Replace(copy.line1, nasa::kFirstDerivative, ZeroFill(field, nasa::kFirstDerivative.width));
  return Placed(out);
}

EntryOutcome ApplyEpoch(std::string_view typed, const SetCopy& copy) {
  std::string entry(typed);
  const char third = Column(entry, 3);
  // A separator at character 3 and a colon at 12 mark a date and time, as in "12/31/92 23:59:59".
  // Anything else is read as year and day.
  if ((third == '/' || third == '-') && Column(entry, 12) == ':') {
    const std::optional<std::string> converted = DateTimeToEpoch(entry);
    if (!converted) return Refused(copy, EntryProblem::kEpochForm);
    entry = *converted;
  }
  // Two digits of year and three of day put the point at character 6. Converted dates pass through
  // this test too.
  if (Column(entry, 6) != '.') return Refused(copy, EntryProblem::kEpochForm);

  constexpr std::size_t kLength = nasa::kEpoch.width;
  EntryOutcome outcome;
  // A length that differs is noticed either way, but only a longer entry stops here, unplaced and
  // with no refusal set. A shorter one is placed with zeros added: "92366.5" becomes
  // "92366.50000000".
  if (entry.size() != kLength) {
    outcome.notice = {EntryProblem::kEpochLength, static_cast<int>(kLength)};
    if (entry.size() > kLength) {
      outcome.copy = copy;
      return outcome;
    }
  }
  outcome.placed = true;
  outcome.copy = copy;
  outcome.copy.line1 = Replace(copy.line1, nasa::kEpoch, ZeroFill(entry, nasa::kEpoch.width));
  return outcome;
}

}  // namespace

// Row 8 is index 0 and row 19 index 11. A row outside that range makes at() throw, since a
// negative index turns into a huge one.
Parameter ParameterOfRow(int row) {
  return kParameters.at(static_cast<std::size_t>(row - kFirstParameterRow)).parameter;
}

int NextParameterRow(int row, int step) {
  const int next = row + step;
  if (next > kLastParameterRow) return kFirstParameterRow;
  if (next < kFirstParameterRow) return kLastParameterRow;
  return next;
}

std::string_view PromptLabel(Parameter parameter) { return Info(parameter).label; }

// The name starts as blanks, not as the present name. The other values are read from their line
// and padded to full width, because the length of this text limits the entry.
std::string CurrentValue(Parameter parameter, std::string_view line1, std::string_view line2) {
  if (parameter == Parameter::kName) return Blanks(kNameEntryLength);
  LineField field = Info(parameter).field;
  // Widens a local copy of the field; the table keeps the real width, which ApplyEpoch uses for
  // placing.
  if (parameter == Parameter::kEpoch) field.width = kEpochEntryLength;
  return FitWidth(FieldOf(field.line == 1 ? line1 : line2, field), field.width);
}

// Relies on the entry being no longer than CurrentValue's text: the two right-justified numbers
// are not checked for length here.
EntryOutcome ApplyEntry(Parameter parameter, std::string_view entry, const SetCopy& copy) {
  const ParameterInfo& info = Info(parameter);
  SetCopy out = copy;
  switch (parameter) {
    case Parameter::kName: out.name = std::string(entry); return Placed(out);
    case Parameter::kCatalogNumber:
      // The length must match exactly because Replace overwrites only as many columns as it is
      // given.
      if (entry.size() != static_cast<std::size_t>(info.field.width))
        return Refused(copy, EntryProblem::kLengthMismatch, info.field.width);
      out.line1 = Replace(copy.line1, nasa::kCatalogNumber, entry);
      // Both lines carry the catalog number, so they are changed together to stay in agreement.
      out.line2 = Replace(copy.line2, nasa::kLine2CatalogNumber, entry);
      return Placed(out);
    case Parameter::kEpoch: return ApplyEpoch(entry, copy);
    case Parameter::kElementSetNumber:
    case Parameter::kEpochRevolution: {
      // A reference into the new copy, since the two parameters sharing this case need not stand
      // in the same line.
      std::string& line = info.field.line == 1 ? out.line1 : out.line2;
      line = Replace(line, info.field, RightJustify(entry, info.field.width));
      return Placed(out);
    }
    case Parameter::kInclination:
    case Parameter::kRaOfNode:
    case Parameter::kArgOfPerigee:
    case Parameter::kMeanAnomaly: return ApplyAngle(info, entry, copy);
    case Parameter::kEccentricity: return ApplyEccentricity(entry, copy);
    case Parameter::kMeanMotion: return ApplyMeanMotion(entry, copy);
    case Parameter::kDecayRate: return ApplyDecayRate(entry, copy);
  }
  // Every parameter returns from the switch, so only a value outside the enum gets here.
  return Refused(copy, EntryProblem::kNone);
}

std::optional<std::string> DateTimeToEpoch(std::string_view entry) {
  // Padded or cut to 24 characters so that each part can be read at its fixed columns.
  const std::string text = FitWidth(entry, 24);
  auto separator = [&](int col) { return Column(text, col) == '/' || Column(text, col) == '-'; };
  auto number = [&](int col, int length) { return ParseNumber(Mid(text, col, length)); };
  // A separator here means a month of one digit, as in "1/05/92". The tests at columns 5, 11, 14,
  // 16 and 17 likewise refuse a day, hour, minute or second without two digits.
  if (separator(2)) return std::nullopt;
  if (Mid(text, 1, 2) == "00" || number(1, 2) > 12) return std::nullopt;
  if (separator(5)) return std::nullopt;
  if (Mid(text, 4, 2) == "00" || number(4, 2) > 31) return std::nullopt;
  if (Column(text, 11) == ':') return std::nullopt;
  if (number(10, 2) > 23) return std::nullopt;
  if (Column(text, 14) == ':') return std::nullopt;
  if (number(13, 2) > 59) return std::nullopt;
  if (Column(text, 16) == '.' || Column(text, 17) == '.') return std::nullopt;
  if (number(16, 9) > 59) return std::nullopt;
  // Every part must be a number: a letter would otherwise read as 0 and pass.
  for (int col : {1, 4, 7, 10, 13}) {
    if (!IsDigit(Column(text, col)) || !IsDigit(Column(text, col + 1))) return std::nullopt;
  }
  if (!IsWholeNumber(Mid(text, 16, 9)) || number(1, 2) < 1 || number(4, 2) < 1) return std::nullopt;

  const int month = static_cast<int>(ToInteger(number(1, 2)));
  const int day = static_cast<int>(ToInteger(number(4, 2)));
  const std::string year = Mid(text, 7, 2);
  // Judged from the two-digit year alone: "92" and "00" count as leap years, "93" does not.
  const int leap = static_cast<int>(ParseNumber(year)) % 4 == 0 ? 1 : 0;
  // The time as a part of a day: 12:30:00 gives 0.5 + 30/1440, about 0.52083.
  const double fraction = ToInteger(number(10, 2)) / 24.0 + ToInteger(number(13, 2)) / 1440.0 + number(16, 9) / 86400.0;
  const double value = DayOfYear(month, day, leap) + fraction;

  std::string day_text = UnblankedNumber(value);
  // At midnight the value is a whole day without a point, which ApplyEpoch would refuse. 01/05/92
  // 00:00:00 ends as "92005.00000000".
  if (fraction == 0) day_text += ".00000000";
  day_text = WithPlacesBeforePoint(day_text, 3, '0');
  // Decimals past the fourteenth character are dropped, not rounded. A short fraction stays short:
  // noon on 01/05/92 gives "92005.5", which ApplyEpoch then notices and fills with zeros.
  return Left(year + day_text, 14);
}

}  // namespace quarvo
