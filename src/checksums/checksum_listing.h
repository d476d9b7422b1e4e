#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

struct AppState;
class Screen;

// One line whose check digit did not match, in the order found: the set's catalog number
// (line 1, columns 3-7, also for a line 2 failure) and its 40-character name field.
struct ChecksumReportEntry {
  std::string catalog_number;
  std::string name;
  static ChecksumReportEntry For(const ElementSet& set) { return {set.CatalogNumber(), set.name}; }
  // The catalog number, ":" and the first 20 characters of the name field.
  std::string Text() const;
};

// Rows `first` to `last`, `width` blanks from column `col` in the current colours.
struct WorkRows {
  int first;
  int last;
  int col;
  int width;
};
inline constexpr WorkRows kVerifyListRows{6, 15, 2, 78};
inline constexpr WorkRows kWorkAreaRows{6, 16, 1, 80};

void ClearRows(Screen& screen, const WorkRows& rows);

// The entries in two columns of eight (columns 4 and 44, rows 7 to 14), each followed by
// `suffix` (" Failed", " Corrected"); before the 17th, 33rd ... entry the page prompt waits
// for a key and `rows` are cleared.
void ListReportEntries(const AppState& state, Screen& screen, const std::vector<ChecksumReportEntry>& entries,
                       std::string_view suffix, const WorkRows& rows);

// The entries as log lines: ten blanks and the entry's text.
std::vector<std::string> EntryLogLines(const std::vector<ChecksumReportEntry>& entries);

}  // namespace quarvo
