/*
 * Sorts a set's values into the sections of an OMM message by tables of keywords, whose order is
 * the order of output. OmmSectionsOf first files each value by its place, as a comment, as the
 * version or as a further value; Section then fills one list per table, with fallbacks for what is
 * lacking, and the further values no table names stay user-defined. The result holds only
 * pointers, so the values and the creation date have to outlive it unchanged.
 */
#include "core/omm_sections.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace quarvo {

namespace {

const std::string kVersion = "2.0";

// A keyword of a section: one of the seventeen of a set (by its place in kOmmSetKeywords),
// or a further one by its name, with the value written where the values lack it.
struct Keyword {
  // Index into kOmmSetKeywords, or -1 for a further keyword; Sorted::Find chooses between the
  // array and the search by name on its sign.
  int set_keyword;
  std::string_view name;
  const OmmValue* fallback;  // nullptr: left out then
};

const OmmValue kOriginator{"ORIGINATOR", "QUARVO", false};
const OmmValue kCenter{std::string(omm::kCenterName), "EARTH", false};
const OmmValue kFrame{std::string(omm::kRefFrame), "TEME", false};
const OmmValue kTimeSystem{std::string(omm::kTimeSystem), "UTC", false};
const OmmValue kTheory{std::string(omm::kMeanElementTheory), "SGP4", false};
// Stands for the creation date the writer gives.
const OmmValue kCreationDate{"CREATION_DATE", "", false};

constexpr int Place(std::string_view keyword) {
  for (std::size_t i = 0; i < std::size(kOmmSetKeywords); ++i)
    if (kOmmSetKeywords[i] == keyword) return static_cast<int>(i);
  return -1;
}

Keyword Set(std::string_view keyword) { return {Place(keyword), keyword, nullptr}; }
Keyword Further(std::string_view keyword, const OmmValue* fallback = nullptr) { return {-1, keyword, fallback}; }

const Keyword kHeader[] = {Further("CREATION_DATE", &kCreationDate), Further("ORIGINATOR", &kOriginator),
                           Further("MESSAGE_ID")};
const Keyword kMetadata[] = {Set(omm::kObjectName),
                             Set(omm::kObjectId),
                             Further(omm::kCenterName, &kCenter),
                             Further(omm::kRefFrame, &kFrame),
                             Further("REF_FRAME_EPOCH"),
                             Further(omm::kTimeSystem, &kTimeSystem),
                             Further(omm::kMeanElementTheory, &kTheory)};
const Keyword kMeanElements[] = {Set(omm::kEpoch),       Set(omm::kMeanMotion),  Set(omm::kEccentricity),
                                 Set(omm::kInclination), Set(omm::kRaOfAscNode), Set(omm::kArgOfPericenter),
                                 Set(omm::kMeanAnomaly), Further("GM")};
const Keyword kTleParameters[] = {Set(omm::kEphemerisType), Set(omm::kClassificationType), Set(omm::kNoradCatId),
                                  Set(omm::kElementSetNo),  Set(omm::kRevAtEpoch),         Set(omm::kBstar),
                                  Set(omm::kMeanMotionDot), Set(omm::kMeanMotionDdot)};
constexpr std::string_view kComment = "COMMENT";

template <std::size_t N>
bool Holds(const Keyword (&section)[N], std::string_view keyword) {
  return std::any_of(std::begin(section), std::end(section), [&](const Keyword& k) { return k.name == keyword; });
}

// The values of a message: the seventeen by their places, the further ones as they stand.
struct Sorted {
  std::array<const OmmValue*, std::size(kOmmSetKeywords)> own{};
  // Points at the user_defined list of the sections being filled, so that list must stay whole
  // until the last Section call.
  std::vector<const OmmValue*>* further;

  const OmmValue* Find(const Keyword& keyword) const {
    if (keyword.set_keyword >= 0) return own[static_cast<std::size_t>(keyword.set_keyword)];
    // The first of several further values with one keyword is taken.
    for (const OmmValue* value : *further)
      if (value->keyword == keyword.name) return value;
    return nullptr;
  }
};

template <std::size_t N>
void Section(const Keyword (&section)[N], const Sorted& values, const OmmValue& creation_date,
             std::vector<const OmmValue*>& out) {
  // Clearing keeps the vector's capacity, so a writer that reuses its sections seldom allocates
  // again.
  out.clear();
  for (const Keyword& keyword : section) {
    if (const OmmValue* value = values.Find(keyword)) {
      out.push_back(value);
    } else if (keyword.fallback == &kCreationDate) {
      // The fallback is recognised by its address and serves as a marker only: the caller's date
      // goes out in place of its empty value. A CREATION_DATE among the values comes first, as it
      // was found above.
      out.push_back(&creation_date);
    } else if (keyword.fallback != nullptr) {
      // A keyword with neither value nor fallback, such as MESSAGE_ID or GM, is left out.
      out.push_back(keyword.fallback);
    }
  }
}

}  // namespace

void OmmSectionsOf(const std::vector<OmmValue>& values, const OmmValue& creation_date, OmmSections& sections) {
  // The further values wait in the user-defined list until the sections have taken theirs.
  Sorted sorted{{}, &sections.user_defined};
  sections.user_defined.clear();
  sections.comments.clear();
  sections.version = &kVersion;
  for (const OmmValue& value : values) {
    if (value.set_keyword >= 0) {
      // When a place is given twice the later value replaces the earlier one, unlike further
      // values.
      sorted.own[static_cast<std::size_t>(value.set_keyword)] = &value;
    } else if (value.keyword == kComment) {
      sections.comments.push_back(&value.value);
    } else if (value.keyword == omm::kCcsdsOmmVers) {
      sections.version = &value.value;
    } else {
      sections.user_defined.push_back(&value);
    }
  }
  Section(kHeader, sorted, creation_date, sections.header);
  Section(kMetadata, sorted, creation_date, sections.metadata);
  Section(kMeanElements, sorted, creation_date, sections.mean_elements);
  Section(kTleParameters, sorted, creation_date, sections.tle_parameters);
  if (sections.user_defined.empty()) return;
  // Runs after the sections are built, because Find reads this same list. GM, for example, has
  // gone to the mean elements and is removed here, while RCS_SIZE is in no table and stays.
  // Removal is by name, so a second ORIGINATOR goes too, though only the first was written.
  std::erase_if(sections.user_defined, [](const OmmValue* value) {
    return Holds(kHeader, value->keyword) || Holds(kMetadata, value->keyword) || Holds(kMeanElements, value->keyword) ||
           Holds(kTleParameters, value->keyword);
  });
}

std::string CreationDateNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The format yields 19 characters and a terminator for a four-digit year, well within the
  // buffer.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

}  // namespace quarvo
