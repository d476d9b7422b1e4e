#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

// The fields of the two data lines of a NASA two-line element set, each named once with its
// columns. Every reader and writer of a field takes its columns from here, so the layout
// stands in this one place. Columns count from 1.
namespace quarvo {

// A field of a data line: the line it stands on (1 or 2), its first column and its width,
// and the place of its decimal point within the field (counted from 1; 0 when the field has
// no point of its own, as the eccentricity, whose point is assumed in front of it).
struct LineField {
  int line = 0;
  int first = 0;
  int width = 0;
  int point = 0;

  constexpr int last() const { return first + width - 1; }
  // The column of the decimal point.
  constexpr int point_column() const { return first + point - 1; }
  // Where the field begins in a line held from index 0.
  constexpr std::size_t offset() const { return static_cast<std::size_t>(first - 1); }
  // Where the point stands in the field's text, from index 0.
  constexpr std::size_t point_offset() const { return static_cast<std::size_t>(point - 1); }
};

// The first `width` columns of a field.
constexpr LineField Leading(LineField field, int width) {
  return {field.line, field.first, width, field.point <= width ? field.point : 0};
}
// The last `width` columns of a field.
constexpr LineField Trailing(LineField field, int width) {
  const int shift = field.width - width;
  return {field.line, field.first + shift, width, field.point > shift ? field.point - shift : 0};
}
// The columns of a field in front of its point: the whole number.
constexpr LineField BeforePoint(LineField field) { return Leading(field, field.point - 1); }
// The point of a field and the decimals after it.
constexpr LineField FromPoint(LineField field) { return Trailing(field, field.width - field.point + 1); }
// A field without its sign column, the first.
constexpr LineField AfterSign(LineField field) { return Trailing(field, field.width - 1); }

namespace nasa {

// Each line begins with its number and a blank (columns 1-2).
inline constexpr std::string_view kLine1Start = "1 ";
inline constexpr std::string_view kLine2Start = "2 ";

// Line 1.
inline constexpr LineField kCatalogNumber{1, 3, 5};   // the satellite's key everywhere
inline constexpr LineField kClassification{1, 8, 1};  // "U"
inline constexpr LineField kDesignator{1, 10, 8};     // launch year, launch number and piece
inline constexpr LineField kEpochYear{1, 19, 2};      // two digits, no century
inline constexpr LineField kEpochDay{1, 21, 12, 4};   // day of the year: three digits, point, eight decimals
inline constexpr LineField kEpoch{1, 19, 14, 6};      // the year and the day together
// The first time derivative of the mean motion, the decay rate: a sign column, then the point.
inline constexpr LineField kFirstDerivative{1, 34, 10, 2};
inline constexpr LineField kSecondDerivative{1, 45, 8};  // decimal point assumed, with exponent
inline constexpr LineField kDragTerm{1, 54, 8};          // decimal point assumed, with exponent
inline constexpr LineField kEphemerisType{1, 63, 1};
inline constexpr LineField kElementSetNumber{1, 65, 4};
// The element set number as the set screens show it, the field editor places it and the
// AMSAT form carries it: its last three columns.
inline constexpr LineField kShownSetNumber = Trailing(kElementSetNumber, 3);

// Line 2.
inline constexpr LineField kLine2CatalogNumber{2, 3, 5};  // equal to line 1's in a well-formed set
inline constexpr LineField kInclination{2, 9, 8, 4};      // degrees: three places, point, four decimals
inline constexpr LineField kRaOfNode{2, 18, 8, 4};        // right ascension of the ascending node
inline constexpr LineField kEccentricity{2, 27, 7};       // seven digits, the point assumed in front
inline constexpr LineField kArgOfPerigee{2, 35, 8, 4};
inline constexpr LineField kMeanAnomaly{2, 44, 8, 4};
inline constexpr LineField kMeanMotion{2, 53, 11, 3};  // revolutions a day: two places, point, eight decimals
inline constexpr LineField kRevolutionNumber{2, 64, 5};

// Both lines end in their check digit, the sum of the columns before it modulo 10.
inline constexpr int kCheckDigitColumn = 69;

// The columns the format test of a set checks besides the lines' starts: the last digit of
// the catalog number, the classification, and the decimal points of the epoch, the first
// derivative, the four angles and the mean motion.
inline constexpr int kCatalogDigitColumn = kCatalogNumber.last();
inline constexpr int kLine1Points[] = {kEpoch.point_column(), kFirstDerivative.point_column()};
inline constexpr int kLine2Points[] = {kInclination.point_column(), kRaOfNode.point_column(),
                                       kArgOfPerigee.point_column(), kMeanAnomaly.point_column(),
                                       kMeanMotion.point_column()};

// The fields of a line follow each other in the order given, without overlapping, between
// the line's start and its check digit, each with its point (if any) inside it.
constexpr bool FollowEachOther(int line, std::initializer_list<LineField> fields) {
  int next = static_cast<int>(kLine1Start.size()) + 1;
  for (const LineField& field : fields) {
    if (field.line != line || field.first < next || field.width < 1 || field.point < 0 || field.point > field.width) {
      return false;
    }
    next = field.last() + 1;
  }
  return next <= kCheckDigitColumn;
}
static_assert(FollowEachOther(1, {kCatalogNumber, kClassification, kDesignator, kEpoch, kFirstDerivative,
                                  kSecondDerivative, kDragTerm, kEphemerisType, kElementSetNumber}));
static_assert(FollowEachOther(2, {kLine2CatalogNumber, kInclination, kRaOfNode, kEccentricity, kArgOfPerigee,
                                  kMeanAnomaly, kMeanMotion, kRevolutionNumber}));
// The epoch is its year followed by its day, and both catalog numbers stand in one place.
static_assert(FollowEachOther(1, {kEpochYear, kEpochDay}) && kEpochYear.first == kEpoch.first &&
              kEpochDay.last() == kEpoch.last() && kEpochDay.point_column() == kEpoch.point_column());
static_assert(kCatalogNumber.first == kLine2CatalogNumber.first && kCatalogNumber.width == kLine2CatalogNumber.width);

}  // namespace nasa

// A field of a line as it stands there, cut short where the line is shorter (nothing when
// the line ends before the field).
constexpr std::string_view FieldOf(std::string_view line, LineField field) {
  return field.offset() < line.size() ? line.substr(field.offset(), static_cast<std::size_t>(field.width))
                                      : std::string_view{};
}

}  // namespace quarvo
