/*
 * Ties a sort choice to its letter, its log name and the columns of an element set it is read
 * from. A letter becomes a SortKey first; that key then selects the raw text through SortField or
 * a number through SortValue. Both take their columns from KeyField, except that the name and the
 * catalog number's value have paths of their own. Nothing is kept between calls.
 */
#include "tools/sort_key.h"

#include "core/catalog_number.h"
#include "core/element_columns.h"
#include "text/number_format.h"

namespace quarvo {

// Matching is exact, so a lower-case 'e' yields nullopt just as an unknown letter does.
std::optional<SortKey> SortKeyForLetter(char letter) {
  switch (letter) {
    case 'E': return SortKey::kEpochDay;
    case 'D': return SortKey::kFirstDerivative;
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
    case SortKey::kFirstDerivative: return "Drag";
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
  // Reached only by a value outside the enumerators; without a default case, a compiler can warn
  // when a new key lacks its name.
  return "";
}

namespace {

// The columns of a numeric key.
LineField KeyField(SortKey key) {
  switch (key) {
    case SortKey::kEpochDay: return nasa::kEpoch;
    case SortKey::kFirstDerivative: return nasa::kFirstDerivative;
    case SortKey::kInclination: return nasa::kInclination;
    case SortKey::kEccentricity: return nasa::kEccentricity;
    case SortKey::kArgOfPerigee: return nasa::kArgOfPerigee;
    case SortKey::kMeanAnomaly: return nasa::kMeanAnomaly;
    case SortKey::kMeanMotion: return nasa::kMeanMotion;
    case SortKey::kEpochOrbit: return nasa::kRevolutionNumber;
    case SortKey::kCatalogNumber: return nasa::kCatalogNumber;
    case SortKey::kSetNumber: return nasa::kElementSetNumber;
    case SortKey::kName: break;
  }
  // The name has no column range here, so callers must branch on kName before asking.
  return {};
}

// The catalog number's value: its digits, or in the Alpha-5 form the number it stands for
// (A0001 = 100001, Z9999 = 339999), so those sort after 99999; any other text by its digits.
double CatalogValue(std::string_view field) {
  const std::optional<long> number = CatalogNumberOf(field);
  return number ? static_cast<double>(*number) : ParseNumber(field);
}

}  // namespace

std::string SortField(const ElementSet& set, SortKey key) {
  if (key == SortKey::kName) return set.name.str();
  return std::string(set.Field(KeyField(key)));
}

double SortValue(const ElementSet& set, SortKey key) {
  if (key == SortKey::kName) return ParseNumber(set.name);
  // The general path below would hand the field straight to ParseNumber and bypass the Alpha-5
  // conversion, so this key must be caught first.
  if (key == SortKey::kCatalogNumber) return CatalogValue(set.Field(nasa::kCatalogNumber));
  return ParseNumber(set.Field(KeyField(key)));
}

}  // namespace quarvo
