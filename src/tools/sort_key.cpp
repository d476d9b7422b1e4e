#include "tools/sort_key.h"

#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

std::optional<SortKey> SortKeyForLetter(char letter) {
  switch (letter) {
    case 'E': return SortKey::kEpochDay;
    case 'D': return SortKey::kDrag;
    case 'I': return SortKey::kInclination;
    case 'X': return SortKey::kEccentricity;
    case 'P': return SortKey::kArgOfPerigee;
    case 'A': return SortKey::kMeanAnomaly;
    case 'M': return SortKey::kMeanMotion;
    case 'O': return SortKey::kEpochOrbit;
    case 'C': return SortKey::kCatalogNumber;
    case 'U': return SortKey::kSetNumber;
    case 'N': return SortKey::kName;
    default: return std::nullopt;
  }
}

std::string_view SortKeyName(SortKey key) {
  switch (key) {
    case SortKey::kEpochDay: return "Epochday";
    case SortKey::kDrag: return "Drag";
    case SortKey::kInclination: return "Inclination";
    case SortKey::kEccentricity: return "Eccentricity";
    case SortKey::kArgOfPerigee: return "Arg of Perigee";
    case SortKey::kMeanAnomaly: return "Mean Anomaly";
    case SortKey::kMeanMotion: return "Mean Motion";
    case SortKey::kEpochOrbit: return "Epoch Orbit";
    case SortKey::kCatalogNumber: return "Catalog Number";
    case SortKey::kSetNumber: return "Element Set Number";
    case SortKey::kName: return "Satellite Name";
  }
  return "";
}

std::string SortField(const ElementSet& set, SortKey key) {
  switch (key) {
    case SortKey::kEpochDay: return Columns(set.line1, 19, 32);
    case SortKey::kDrag: return Columns(set.line1, 34, 43);
    case SortKey::kInclination: return Columns(set.line2, 9, 16);
    case SortKey::kEccentricity: return Columns(set.line2, 27, 33);
    case SortKey::kArgOfPerigee: return Columns(set.line2, 35, 42);
    case SortKey::kMeanAnomaly: return Columns(set.line2, 44, 51);
    case SortKey::kMeanMotion: return Columns(set.line2, 53, 63);
    case SortKey::kEpochOrbit: return Columns(set.line2, 64, 68);
    case SortKey::kCatalogNumber: return Columns(set.line1, 3, 7);
    case SortKey::kSetNumber: return Columns(set.line1, 65, 68);
    case SortKey::kName: return set.name.str();
  }
  return "";
}

double SortValue(const ElementSet& set, SortKey key) { return ParseNumber(SortField(set, key)); }

}  // namespace quarvo
