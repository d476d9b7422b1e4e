#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/element_set.h"
#include "screen/layout.h"

namespace quarvo {

struct AppState;
class Screen;

// One line whose check digit did not match, in the order found: the set's catalog number
// (line 1, columns 3-7, also for a line 2 failure) and its 40-character name field.
struct ChecksumReportEntry {
  std::string catalog_number;
  std::string name;
  static ChecksumReportEntry For(const ElementSet& set) { return {set.CatalogNumber(), set.name.str()}; }
  // The catalog number, ":" and the first 20 characters of the name field.
  std::string Text() const;
};

// The rows the verification clears for its list: rows 6 to 15 inside the frame's sides.
inline constexpr layout::Area kVerifyListRows{{6, 15}, layout::kInteriorCol, layout::kInteriorWidth};

// The entries in two columns of eight (columns 4 and 44, rows 7 to 14), each followed by
// `suffix` (" Failed", " Corrected"); before the 17th, 33rd ... entry the page prompt waits
// for a key (no clock) and `rows` are cleared.
void ListReportEntries(const AppState& state, Screen& screen, const std::vector<ChecksumReportEntry>& entries,
                       std::string_view suffix, const layout::Area& rows);

// The entries as log lines: ten blanks and the entry's text.
std::vector<std::string> EntryLogLines(const std::vector<ChecksumReportEntry>& entries);

}  // namespace quarvo
