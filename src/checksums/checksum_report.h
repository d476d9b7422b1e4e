#pragma once

#include <string>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

// One line whose check digit did not match, in the order found: the set's catalog number
// (line 1, columns 3-7, also for a line 2 failure) and its 40-character name field.
struct ChecksumReportEntry {
  std::string catalog_number;
  std::string name;
  static ChecksumReportEntry For(const ElementSet& set) { return {set.CatalogNumber(), set.name.str()}; }
  // The catalog number, ":" and the first 20 characters of the name field.
  std::string Text() const;

  bool operator==(const ChecksumReportEntry&) const = default;
};

// The entries as log lines: ten blanks and the entry's text.
std::vector<std::string> EntryLogLines(const std::vector<ChecksumReportEntry>& entries);

}  // namespace quarvo
