#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

// One keyword of an OMM message with the text of its value, and whether the value is a
// number (written bare in JSON) or a text (written in quotes).
struct OmmValue {
  std::string keyword;
  std::string value;
  bool number = false;
  // Its place among the seventeen keywords of a set (kOmmSetKeywords), -1 for a further one.
  int set_keyword = -1;
};

// The seventeen keywords an element set is made of, in the order of CelesTrak's columns.
inline constexpr std::string_view kOmmSetKeywords[] = {
    omm::kObjectName,         omm::kObjectId,      omm::kEpoch,           omm::kMeanMotion,  omm::kEccentricity,
    omm::kInclination,        omm::kRaOfAscNode,   omm::kArgOfPericenter, omm::kMeanAnomaly, omm::kEphemerisType,
    omm::kClassificationType, omm::kNoradCatId,    omm::kElementSetNo,    omm::kRevAtEpoch,  omm::kBstar,
    omm::kMeanMotionDot,      omm::kMeanMotionDdot};

// Whether `keyword` is one of the seventeen.
bool IsOmmSetKeyword(std::string_view keyword);

// The OMM values of a set. Each of the seventeen comes from the set's own fields: the epoch
// YYDDD.DDDDDDDD as ISO-8601 UTC with microseconds, the designator 58002B as 1958-002B, the
// catalog number (Alpha-5 as 100000 and up), the derivatives and the drag term as decimal
// numbers (29408-3 as 0.29408E-3, a zero as 0), the eccentricity with its point. A set made
// from an OMM record takes the record's own text for every field that still reads as it
// was made, and keeps the record's further keywords; the values then stand in the record's
// order, a keyword it lacked after them. Nothing when a field of the set holds no number
// where the two-line form has one: such a set is no element set to write.
std::optional<std::vector<OmmValue>> OmmValuesOf(const ElementSet& set);
// The same into `values`, whose texts are written over in place, so that a writer that
// keeps them for set after set takes no new memory for each; false for no values.
bool OmmValuesOf(const ElementSet& set, std::vector<OmmValue>& values);

// The value of `keyword` among `values`, or nullptr.
const OmmValue* FindOmmValue(const std::vector<OmmValue>& values, std::string_view keyword);

// Whether `text` is a number as JSON writes numbers: an optional minus, a whole number
// without leading zeros, decimals after a point, an exponent.
bool IsJsonNumber(std::string_view text);

// A number's text in the form JSON takes (a digit before the point, no plus sign, no
// leading zeros, no point without decimals): ".1845686" as "0.1845686", "-.22483E-4" as
// "-0.22483E-4". Nothing for a text that is no number.
std::optional<std::string> JsonNumberText(std::string_view text);
// The same appended to `out`; false (nothing appended) for a text that is no number.
bool AppendJsonNumber(std::string& out, std::string_view text);

}  // namespace quarvo
