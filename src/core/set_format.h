#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/element_columns.h"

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
// with line 1, and the set passes the format check (CheckSetFormat) once in capitals.
bool IsPlaceableSet(std::string_view line1, std::string_view line2);

// The first thing the format check of a set finds wrong: where, and what stands there.
struct FormatFault {
  int line = 0;             // 1 or 2
  int column = 0;           // from 1
  std::string found;        // what stands there, as the log shows it: "O" (quoted), NUL, byte 0x81
  std::string_view wanted;  // what belongs there: "a digit", "a point", "a sign", "a blank" ...
  // "line 2 column 10 holds \"O\" where a digit belongs", "line 1 ends after column 60".
  std::string Text() const;
};

// The format check of a set, on its data lines as they were read: each is 69 columns long
// (or 68, its check digit a blank trimmed away; blanks past column 69 aside), every column holds what the two-line
// format has there (a digit, a point, a sign, a blank, the line's number, "U"; a number field right-justified, blanks
// only in front of its digits; the designator and the check digit any printable character; a plus sign wherever a blank
// may stand), no line holds a NUL or any other byte that does not print, and line 2 carries line 1's catalog number. A
// set that fails it is no element set any reader takes: it is never given a check digit nor written as a set. None when
// the set passes.
std::optional<FormatFault> CheckSetFormat(std::string_view line1, std::string_view line2);

// Whether any digit of line 2's mean motion is above zero (the rest of HasOrbit).
bool HasOrbitInDecimals(std::string_view line2);

// Whether line 2's mean motion is above zero. A set whose mean motion is zero (the editor's
// new set before it is given one, or such a set read from a file) passes the format check
// and is shown and edited, but describes no orbit: the readers of element sets divide by
// the mean motion, so no writer writes it. Every set a writer writes is looked at, so the
// whole revolutions, which decide for nearly every set, are looked at here first; only a
// mean motion below one goes on to its decimals.
inline bool HasOrbit(std::string_view line2) {
  constexpr std::size_t kTens = nasa::kMeanMotion.offset();  // then the ones
  const bool whole = line2.size() > kTens + 1 && ((line2[kTens] >= '1' && line2[kTens] <= '9') ||
                                                  (line2[kTens + 1] >= '1' && line2[kTens + 1] <= '9'));
  return whole || HasOrbitInDecimals(line2);
}

}  // namespace quarvo
