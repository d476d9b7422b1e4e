#include "core/set_format.h"

#include "core/element_set.h"
#include "text/text.h"

namespace quarvo {

namespace {

bool StartsWith(std::string_view line, std::string_view start) { return line.substr(0, start.size()) == start; }

bool Line1Points(std::string_view line1) { return Column(line1, 24) == '.' && Column(line1, 35) == '.'; }

bool Line2Points(std::string_view line2) {
  for (int col : {12, 21, 38, 47, 55}) {
    if (Column(line2, col) != '.') return false;
  }
  return true;
}

bool IsFullLength(std::string_view line) { return line.size() == static_cast<std::size_t>(kLineWidth); }

}  // namespace

bool Line1Start(std::string_view line) {
  char classification = Column(line, 8);
  return StartsWith(line, "1 ") && IsDigit(Column(line, 7)) && (classification == 'U' || classification == 'u');
}

bool Line1(std::string_view line) { return Line1Start(line) && IsFullLength(line); }

bool Line2Start(std::string_view line) {
  return StartsWith(line, "2 ") && IsDigit(Column(line, 7)) && Column(line, 12) == '.' && Column(line, 21) == '.';
}

bool Line2(std::string_view line) { return Line2Start(line) && IsFullLength(line); }

bool HasSetFormat(std::string_view line1, std::string_view line2) {
  return StartsWith(line1, "1 ") && IsDigit(Column(line1, 7)) && Column(line1, 8) == 'U' && Line1Points(line1) &&
         Line2Points(line2);
}

bool PassesQuickCheck(std::string_view line1, std::string_view line2) {
  return HasSetFormat(line1, line2) && IsFullLength(line1);
}

bool AreInLine(std::string_view line1, std::string_view line2) {
  if (!StartsWith(line1, "1 ") || !StartsWith(line2, "2 ")) return false;
  for (int col = 3; col <= 7; ++col) {
    if (Column(line1, col) != Column(line2, col)) return false;
  }
  return true;
}

bool IsPlaceableSet(std::string_view line1, std::string_view line2) {
  return Line1(line1) && Line1Points(line1) && Line2Points(line2) && AreInLine(line1, line2) && IsFullLength(line2);
}

}  // namespace quarvo
