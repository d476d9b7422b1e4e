#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/element_set.h"

namespace quarvo {

// The fields an element file can be sorted by, one per key of the sort screen.
enum class SortKey {
  kEpochDay,         // E: the epoch, year and day as one number
  kFirstDerivative,  // D: the first derivative of the mean motion
  kInclination,      // I
  kEccentricity,     // X: its seven digits
  kArgOfPerigee,     // P
  kMeanAnomaly,      // A
  kMeanMotion,       // M
  kEpochOrbit,       // O: the revolution number at epoch
  kCatalogNumber,    // C: numbers in the Alpha-5 form (A0001 = 100001) after 99999
  kSetNumber,        // U: the element set number, all four columns
  kName,             // N: the 40-character name field, as text
};

// The key of a sort-screen letter (upper case), or none.
std::optional<SortKey> SortKeyForLetter(char letter);

// The name a sort goes by in the log ("Epochday", "Mean Motion", "Element Set Number" ...).
std::string_view SortKeyName(SortKey key);

// The field text a set is sorted by: the columns of the key (the whole name field for N).
std::string SortField(const ElementSet& set, SortKey key);

// The value of a numeric key, read from its columns (a blank field reads as 0).
double SortValue(const ElementSet& set, SortKey key);

}  // namespace quarvo
