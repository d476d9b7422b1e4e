#pragma once

#include <string>
#include <string_view>

// How numbers become text and text becomes numbers, everywhere in the program.
namespace quarvo {

// A leading blank for zero and positive values, "-" for negative ones, then the digits.
// Integers in full; single precision with at most 7 significant digits, double precision
// with at most 16, no trailing zeros, no zero before the point (.5); too large or too small
// values in exponent form (1.234568E+07, 1D-20).
std::string NumberText(long long value);
inline std::string NumberText(int value) { return NumberText(static_cast<long long>(value)); }
std::string NumberText(float value);
std::string NumberText(double value);

// NumberText of a double always in plain decimal notation, never in exponent form
// (" .07372800000302959" where NumberText writes " 7.372800000302959D-02"): for the texts
// that are cut to a width of characters or placed into columns.
std::string PlainDecimalText(double value);

// A number written as a plain value: NumberText and one blank.
template <typename T>
std::string PlainNumber(T value) {
  return NumberText(value) + " ";
}

// Formatted numbers: "####", "##.#", "###.####", "#####.###", "+###.##" and the like. A
// real is rounded from the shortest digits that write it in its own precision, so single
// precision values go to the float overload and whole numbers to the integer one. A value
// that does not fit is "%" followed by its NumberText without the leading blank ("%12345",
// "%-1234", "%123.45").
std::string FormatUsing(std::string_view format, long long value);
inline std::string FormatUsing(std::string_view format, int value) {
  return FormatUsing(format, static_cast<long long>(value));
}
std::string FormatUsing(std::string_view format, float value);
std::string FormatUsing(std::string_view format, double value);
// A count or a set number in a field of fixed width ("####" and the like): FormatUsing's
// text where the number fits the field; a wider number whole, the field grown to the right,
// never "%12345". `room` is the most columns the field may take at its place before the text
// beside it (0: as many as the number needs); a number wider still is shown as `room`
// asterisks, so the text beside stays whole.
std::string CountField(std::string_view format, long long value, int room = 0);
// CountField filled with blanks on the right to the width `widest` takes: for a field where a
// smaller number is written over a larger one (a page of set numbers).
std::string CountField(std::string_view format, long long value, long long widest, int room);

// Text fields: "\ \" is 3 characters wide, "\  \" 4 and so on; the text is cut or filled.
std::string FormatUsing(std::string_view format, std::string_view text);

// Reads a number the way the element columns and typed answers are read: blanks, tabs and
// line feeds are ignored; sign, digits, one point, exponent E or D; stops at the first
// character that cannot continue the number; no digits give 0. Never fails.
double ParseNumber(std::string_view text);
// ParseNumber of an element column whose decimal point belongs at `point` (counted from 0):
// a column of blanks, digits, the point there and digits after it is worked out directly,
// any other text as ParseNumber reads it.
double ParseFixedPoint(std::string_view text, std::size_t point);
// True when all of `text` (blanks apart) reads as a number.
bool IsWholeNumber(std::string_view text);

// Nearest integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long ToInteger(double value);
// A field read as a number and rounded to a whole one, ToInteger(ParseNumber(text)); a field
// of digits alone (the year and day columns of an epoch) is worked out directly.
long long WholeNumberOf(std::string_view text);
// Largest integer not above the value.
long long Floor(double value);

}  // namespace quarvo
