#include "core/omm_sections.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace quarvo {

namespace {

struct Keyword {
  std::string_view name;
  std::string_view fallback;  // written where the values lack it; empty: left out then
};

constexpr Keyword kHeader[] = {{"CREATION_DATE", ""}, {"ORIGINATOR", "QUARVO"}, {"MESSAGE_ID", ""}};
constexpr Keyword kMetadata[] = {{omm::kObjectName, ""},           {omm::kObjectId, ""},    {omm::kCenterName, "EARTH"},
                                 {omm::kRefFrame, "TEME"},         {"REF_FRAME_EPOCH", ""}, {omm::kTimeSystem, "UTC"},
                                 {omm::kMeanElementTheory, "SGP4"}};
constexpr Keyword kMeanElements[] = {
    {omm::kEpoch, ""},       {omm::kMeanMotion, ""},      {omm::kEccentricity, ""}, {omm::kInclination, ""},
    {omm::kRaOfAscNode, ""}, {omm::kArgOfPericenter, ""}, {omm::kMeanAnomaly, ""},  {"GM", ""}};
constexpr Keyword kTleParameters[] = {{omm::kEphemerisType, ""}, {omm::kClassificationType, ""}, {omm::kNoradCatId, ""},
                                      {omm::kElementSetNo, ""},  {omm::kRevAtEpoch, ""},         {omm::kBstar, ""},
                                      {omm::kMeanMotionDot, ""}, {omm::kMeanMotionDdot, ""}};
constexpr std::string_view kComment = "COMMENT";
constexpr std::string_view kUserDefinedPrefix = "USER_DEFINED_";

template <std::size_t N>
bool Holds(const Keyword (&section)[N], std::string_view keyword) {
  return std::any_of(std::begin(section), std::end(section), [&](const Keyword& k) { return k.name == keyword; });
}

template <std::size_t N>
std::vector<OmmValue> Section(const Keyword (&section)[N], const std::vector<OmmValue>& values,
                              std::string_view creation_date) {
  std::vector<OmmValue> out;
  for (const Keyword& keyword : section) {
    if (const OmmValue* value = FindOmmValue(values, keyword.name)) {
      out.push_back(*value);
    } else if (keyword.name == "CREATION_DATE") {
      out.push_back({std::string(keyword.name), std::string(creation_date), false});
    } else if (!keyword.fallback.empty()) {
      out.push_back({std::string(keyword.name), std::string(keyword.fallback), false});
    }
  }
  return out;
}

}  // namespace

OmmSections OmmSectionsOf(const std::vector<OmmValue>& values, std::string_view creation_date) {
  OmmSections sections;
  const OmmValue* version = FindOmmValue(values, omm::kCcsdsOmmVers);
  sections.version = version ? version->value : "2.0";
  sections.header = Section(kHeader, values, creation_date);
  sections.metadata = Section(kMetadata, values, creation_date);
  sections.mean_elements = Section(kMeanElements, values, creation_date);
  sections.tle_parameters = Section(kTleParameters, values, creation_date);
  for (const OmmValue& value : values) {
    if (value.keyword == kComment) {
      sections.comments.push_back(value.value);
    } else if (value.keyword != omm::kCcsdsOmmVers && !Holds(kHeader, value.keyword) &&
               !Holds(kMetadata, value.keyword) && !Holds(kMeanElements, value.keyword) &&
               !Holds(kTleParameters, value.keyword)) {
      OmmValue named = value;
      if (named.keyword.starts_with(kUserDefinedPrefix)) named.keyword.erase(0, kUserDefinedPrefix.size());
      sections.user_defined.push_back(std::move(named));
    }
  }
  return sections;
}

std::string CreationDateNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

}  // namespace quarvo
