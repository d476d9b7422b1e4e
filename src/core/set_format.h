#pragma once

#include <string_view>

// The column tests that decide whether lines are NASA two-line element data, on the columns
// of core/element_columns.h; a column beyond the end of a line reads as a blank.
namespace quarvo {

// "1 " in columns 1-2, a digit as the catalog number's last, "U" or "u" as the
// classification (no length test).
bool Line1Start(std::string_view line);
// Line1Start and exactly 69 characters long.
bool Line1(std::string_view line);
// "2 " in columns 1-2, a digit as the catalog number's last, and the points of the
// inclination and the right ascension of the node (no length test).
bool Line2Start(std::string_view line);
// Line2Start and exactly 69 characters long.
bool Line2(std::string_view line);

// The format test of a set: line 1 "1 " with a digit as the catalog number's last, exactly
// "U" as the classification and the points of the epoch and the first derivative; line 2
// the points of the four angles and the mean motion (nasa::kLine1Points, kLine2Points).
bool HasSetFormat(std::string_view line1, std::string_view line2);

// The test of a file's first set that lets it be loaded without repair: the format test
// and a line 1 of exactly 69 characters.
bool PassesQuickCheck(std::string_view line1, std::string_view line2);

// Whether two lines stand in line as the data lines of one set: line 1 begins "1 ", line 2
// begins "2 " and both carry the same catalog number. A line missing or one too many
// further up leaves the sets below out of line: a name where line 1 belongs, or line 1 of
// the next set where line 2 belongs.
bool AreInLine(std::string_view line1, std::string_view line2);

// The repair's test for a set it can place: line 1 is Line1 with the points of the format
// test, line 2 has the decimal points of HasSetFormat, is 69 characters long and stands in line
// with line 1.
bool IsPlaceableSet(std::string_view line1, std::string_view line2);

}  // namespace quarvo
