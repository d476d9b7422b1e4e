/*
 * Judges lines by what stands in fixed columns, without reading the numbers as values. Small
 * private tests of a line's start, points, catalog digit and length are combined into the public
 * ones, up to IsPlaceableSet, which the repair asks before it places two lines as a set. No state
 * is kept, so the order of calls does not matter.
 */
#include "core/set_format.h"

#include "core/element_columns.h"
#include "core/element_set.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Position 0 is valid even in an empty line, so substr cannot throw; a line shorter than `start`
// compares unequal.
bool StartsWith(std::string_view line, std::string_view start) { return line.substr(0, start.size()) == start; }

template <std::size_t N>
bool PointsAt(std::string_view line, const int (&columns)[N]) {
  for (int col : columns) {
    if (Column(line, col) != '.') return false;
  }
  return true;
}

bool Line1Points(std::string_view line1) { return PointsAt(line1, nasa::kLine1Points); }
bool Line2Points(std::string_view line2) { return PointsAt(line2, nasa::kLine2Points); }

bool HasCatalogDigit(std::string_view line) { return IsDigit(Column(line, nasa::kCatalogDigitColumn)); }

bool IsFullLength(std::string_view line) { return line.size() == static_cast<std::size_t>(kLineWidth); }

}  // namespace

bool Line1Start(std::string_view line) {
  char classification = Column(line, nasa::kClassification.first);
  return StartsWith(line, nasa::kLine1Start) && HasCatalogDigit(line) &&
         (classification == 'U' || classification == 'u');
}

bool Line1(std::string_view line) { return Line1Start(line) && IsFullLength(line); }

bool Line2Start(std::string_view line) {
  return StartsWith(line, nasa::kLine2Start) && HasCatalogDigit(line) &&
         Column(line, nasa::kInclination.point_column()) == '.' && Column(line, nasa::kRaOfNode.point_column()) == '.';
}

bool Line2(std::string_view line) { return Line2Start(line) && IsFullLength(line); }

// A small "u" fails here though Line1Start takes it; the repair writes data lines in capitals, so
// such a set can pass afterwards.
bool HasSetFormat(std::string_view line1, std::string_view line2) {
  return StartsWith(line1, nasa::kLine1Start) && HasCatalogDigit(line1) &&
         Column(line1, nasa::kClassification.first) == 'U' && Line1Points(line1) && Line2Points(line2);
}

bool PassesQuickCheck(std::string_view line1, std::string_view line2) {
  return HasSetFormat(line1, line2) && IsFullLength(line1);
}

bool AreInLine(std::string_view line1, std::string_view line2) {
  if (!StartsWith(line1, nasa::kLine1Start) || !StartsWith(line2, nasa::kLine2Start)) return false;
  // Both numbers in full, as nearly every set has them: one compare of the five columns.
  constexpr std::size_t kNumberEnd = nasa::kCatalogNumber.offset() + nasa::kCatalogNumber.width;
  if (line1.size() >= kNumberEnd && line2.size() >= kNumberEnd) {
    return FieldOf(line1, nasa::kCatalogNumber) == FieldOf(line2, nasa::kLine2CatalogNumber);
  }
  // A short line is compared with blanks for its missing columns: "1 123" and "2 123  " agree.
  for (int i = 0; i < nasa::kCatalogNumber.width; ++i) {
    if (Column(line1, nasa::kCatalogNumber.first + i) != Column(line2, nasa::kLine2CatalogNumber.first + i))
      return false;
  }
  return true;
}

bool IsPlaceableSet(std::string_view line1, std::string_view line2) {
  return Line1(line1) && Line1Points(line1) && Line2Points(line2) && AreInLine(line1, line2) && IsFullLength(line2);
}

}  // namespace quarvo
