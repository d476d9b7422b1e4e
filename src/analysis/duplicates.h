#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

// The width of a duplicate entry: the catalog number, ":" and the first 20 characters of
// the name field.
inline constexpr int kDuplicateEntryWidth = 26;

// What the duplicate check found in a table of sets.
struct DuplicateResult {
  // Every catalog number once, at the place of its first set, with the name and lines of
  // its latest set: the content of NODUPS.TLE.
  std::vector<ElementSet> kept;
  // One entry per duplicated catalog number, in the order of the first sets in the file.
  std::vector<std::string> entries;
};

// The entry of a duplicated satellite: its catalog number, ":" and its name field, 26
// characters in all.
std::string DuplicateEntry(const ElementSet& first);

// Each catalog number's kept set, as FindDuplicates keeps it: for every catalog number in
// the order of its first set, the place (from 0) of its latest set.
std::vector<std::size_t> NewestOfEach(const ElementTable& table);

// Finds the catalog numbers (compared as 5-character text) that stand in more than one set
// and keeps the set with the latest epoch of each: the greater two-digit year (99 after 00),
// then the greater day; of sets with the very same epoch the one nearest the start.
DuplicateResult FindDuplicates(const ElementTable& table);

}  // namespace quarvo
