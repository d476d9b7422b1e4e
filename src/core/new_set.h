#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/element_columns.h"
#include "core/element_set.h"

// The set that a set made rather than read starts from: a set added in the element editor,
// and each set converted from the AMSAT form before its values are written over it. Every
// field stands in its zero form, so the fields nobody gives a value keep one that readers of
// NASA files take as it stands: no international designator, the second derivative and the
// drag term zero with exponent 0, ephemeris type 0. The check digits are 0; they are
// computed when the set is written.
namespace quarvo {

namespace new_set {

// A field and the text that fills it.
struct Filled {
  LineField field;
  std::string_view text;
};

// A data line of blanks with its start, the texts in their fields and check digit 0.
constexpr std::array<char, kLineWidth> Line(std::string_view start, std::initializer_list<Filled> fields) {
  std::array<char, kLineWidth> line{};
  for (char& c : line) c = ' ';
  for (std::size_t i = 0; i < start.size(); ++i) line[i] = start[i];
  for (const Filled& filled : fields) {
    // A text that does not fill its field stops the compilation here.
    if (filled.text.size() != static_cast<std::size_t>(filled.field.width)) throw "a zero form fills its field";
    for (std::size_t i = 0; i < filled.text.size(); ++i) line[filled.field.offset() + i] = filled.text[i];
  }
  line[nasa::kCheckDigitColumn - 1] = '0';
  return line;
}

inline constexpr std::array<char, kLineWidth> kLine1 = Line(nasa::kLine1Start, {{nasa::kCatalogNumber, "00000"},
                                                                                {nasa::kClassification, "U"},
                                                                                {nasa::kEpoch, "00000.00000000"},
                                                                                {nasa::kFirstDerivative, " .00000000"},
                                                                                {nasa::kSecondDerivative, " 00000-0"},
                                                                                {nasa::kDragTerm, " 00000-0"},
                                                                                {nasa::kEphemerisType, "0"},
                                                                                {nasa::kShownSetNumber, "000"}});
inline constexpr std::array<char, kLineWidth> kLine2 = Line(nasa::kLine2Start, {{nasa::kLine2CatalogNumber, "00000"},
                                                                                {nasa::kInclination, "000.0000"},
                                                                                {nasa::kRaOfNode, "000.0000"},
                                                                                {nasa::kEccentricity, "0000000"},
                                                                                {nasa::kArgOfPerigee, "000.0000"},
                                                                                {nasa::kMeanAnomaly, "000.0000"},
                                                                                {nasa::kMeanMotion, "00.00000000"},
                                                                                {nasa::kRevolutionNumber, " 0000"}});

}  // namespace new_set

inline constexpr std::string_view kNewSetName = "New Satellite";
inline constexpr std::string_view kNewSetLine1{new_set::kLine1.data(), new_set::kLine1.size()};
inline constexpr std::string_view kNewSetLine2{new_set::kLine2.data(), new_set::kLine2.size()};

}  // namespace quarvo
