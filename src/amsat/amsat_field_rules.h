#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the value of one AMSAT line becomes the text that goes into its NASA columns. Each
// rule takes the value as read (leading blanks removed, any unit behind it still there) and
// gives the text to overwrite the columns with; a text shorter than the columns leaves the
// rest of the template standing, a longer one is cut to the columns.
//
// A unit or any other word after the number ("5.1 deg", "14.2 rev/day") is dropped first,
// so that only digits and signs reach the numeric columns.
namespace quarvo {

// The number part of a value: the text up to its first blank.
std::string NumberPart(std::string_view value);

// Catalog number: zeros in front up to 5 characters (5 gives 00005); 100000 to 339999 in the
// Alpha-5 form (123456 gives C3456).
std::string CatalogColumns(std::string_view value);
// Element set number: zeros in front up to 3 characters (7 gives 007).
std::string ElementSetColumns(std::string_view value);
// Revolution number at epoch: blanks in front up to 5 characters.
std::string RevolutionColumns(std::string_view value);
// The epoch is accepted only with its point as sixth character (two-digit year, three-digit
// day, point).
bool HasEpochFormat(std::string_view value);
std::string EpochColumns(std::string_view value);
// An angle in degrees: the point in the fourth place, four decimals (5.12 gives "  5.1200").
// A whole number of degrees is read as that number with a point ("98" gives " 98.").
std::string AngleColumns(std::string_view value);
// Eccentricity without its leading "0." or ".": seven digits (.6 gives 6000000).
std::string EccentricityColumns(std::string_view value);
// Mean motion: a blank in front of a one-digit whole part (1.0027 gives " 1.0027").
std::string MeanMotionColumns(std::string_view value);
// First derivative of the mean motion in the ten columns of line 1 (sign column, point,
// eight decimals); an exponent form such as 1.2345E-04 is written out as " .00012345", and a
// value with a zero before its point loses the zero, the sign column keeping its sign or a
// blank (-0.00000031 gives -.00000031, 0.00002489 gives " .00002489").
std::string DecayRateColumns(std::string_view value);

// Why the value of a field cannot become its columns, or nullptr when it can: "is not a
// number", "lies outside 0 to 180" (the inclination; the other angles 0 to 360, the
// eccentricity 0 to below 1, the mean motion above 0, the catalog number 0 to 339999), "does
// not fit its columns" (more places before the point than the field has). The unit or word
// behind the number is not looked at.
const char* CatalogFault(std::string_view value);
const char* EpochFault(std::string_view value);
const char* ElementSetFault(std::string_view value);
const char* InclinationFault(std::string_view value);
const char* AngleFault(std::string_view value);
const char* EccentricityFault(std::string_view value);
const char* MeanMotionFault(std::string_view value);
const char* DecayRateFault(std::string_view value);
const char* RevolutionFault(std::string_view value);

// The same rules as the reader applies them, set by set: each writes the text its rule above
// gives for the value straight into the field's columns, as many characters as that text
// has (never more than the columns), and returns that count; nothing is allocated for a
// value of digits, signs and points. The rules above are these texts as strings.
std::size_t PutCatalogColumns(std::string_view value, char* columns);
std::size_t PutElementSetColumns(std::string_view value, char* columns);
std::size_t PutRevolutionColumns(std::string_view value, char* columns);
std::size_t PutEpochColumns(std::string_view value, char* columns);
std::size_t PutAngleColumns(std::string_view value, char* columns);
std::size_t PutEccentricityColumns(std::string_view value, char* columns);
std::size_t PutMeanMotionColumns(std::string_view value, char* columns);
std::size_t PutDecayRateColumns(std::string_view value, char* columns);

}  // namespace quarvo
