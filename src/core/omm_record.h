#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"

namespace quarvo {

// The four encodings of the orbit mean-elements message (OMM) that the catalogues publish.
enum class OmmForm { kCsv, kJson, kXml, kKvn };

// The keywords of an OMM record that an element set is made of, and the metadata the forms
// carry beside them, spelled as the messages spell them.
namespace omm {
inline constexpr std::string_view kObjectName = "OBJECT_NAME";
inline constexpr std::string_view kObjectId = "OBJECT_ID";
inline constexpr std::string_view kCenterName = "CENTER_NAME";
inline constexpr std::string_view kRefFrame = "REF_FRAME";
inline constexpr std::string_view kTimeSystem = "TIME_SYSTEM";
inline constexpr std::string_view kMeanElementTheory = "MEAN_ELEMENT_THEORY";
inline constexpr std::string_view kEpoch = "EPOCH";
inline constexpr std::string_view kMeanMotion = "MEAN_MOTION";
inline constexpr std::string_view kEccentricity = "ECCENTRICITY";
inline constexpr std::string_view kInclination = "INCLINATION";
inline constexpr std::string_view kRaOfAscNode = "RA_OF_ASC_NODE";
inline constexpr std::string_view kArgOfPericenter = "ARG_OF_PERICENTER";
inline constexpr std::string_view kMeanAnomaly = "MEAN_ANOMALY";
inline constexpr std::string_view kEphemerisType = "EPHEMERIS_TYPE";
inline constexpr std::string_view kClassificationType = "CLASSIFICATION_TYPE";
inline constexpr std::string_view kNoradCatId = "NORAD_CAT_ID";
inline constexpr std::string_view kElementSetNo = "ELEMENT_SET_NO";
inline constexpr std::string_view kRevAtEpoch = "REV_AT_EPOCH";
inline constexpr std::string_view kBstar = "BSTAR";
inline constexpr std::string_view kMeanMotionDot = "MEAN_MOTION_DOT";
inline constexpr std::string_view kMeanMotionDdot = "MEAN_MOTION_DDOT";
inline constexpr std::string_view kCcsdsOmmVers = "CCSDS_OMM_VERS";
inline constexpr std::string_view kComment = "COMMENT";
}  // namespace omm

// One OMM record as it was read: every keyword with the text of its value as the file wrote
// it (a JSON number as its digits, a string without its quotes, XML and KVN values without
// the blanks around them), in the record's own order, metadata and keywords Quarvo does not
// use included. A set made from a record keeps it (ElementSet::omm), so that the set written
// as OMM again carries the record's own value for every field it still holds as it was made.
struct OmmRecord {
  struct Item {
    std::string keyword;
    std::string value;
  };

  OmmForm form = OmmForm::kCsv;
  std::vector<Item> items;
  // The name line and the data lines the set was made with, check digits included: a field
  // of the set that still reads as it reads here was not changed since the record was read.
  FixedText<40> name;
  FixedText<69> line1;
  FixedText<69> line2;

  // The value of `keyword` (letter case as written), or nullptr where the record has none.
  const std::string* Find(std::string_view keyword) const {
    for (const Item& item : items)
      if (item.keyword == keyword) return &item.value;
    return nullptr;
  }
};

}  // namespace quarvo
