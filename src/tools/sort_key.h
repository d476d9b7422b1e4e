#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/element_set.h"

namespace quarvo {

// The fields an element file can be sorted by, one per key of the sort screen.
enum class SortKey {
  kEpochDay,       // E: line 1 columns 19-32, year and day as one number
  kDrag,           // D: line 1 columns 34-43, first derivative of the mean motion
  kInclination,    // I: line 2 columns 9-16
  kEccentricity,   // X: line 2 columns 27-33
  kArgOfPerigee,   // P: line 2 columns 35-42
  kMeanAnomaly,    // A: line 2 columns 44-51
  kMeanMotion,     // M: line 2 columns 53-63
  kEpochOrbit,     // O: line 2 columns 64-68, revolution number at epoch
  kCatalogNumber,  // C: line 1 columns 3-7
  kSetNumber,      // U: line 1 columns 65-68, element set number
  kName,           // N: the 40-character name field, as text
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
