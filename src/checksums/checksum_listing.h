#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checksums/checksum_report.h"
#include "screen/layout.h"

namespace quarvo {

struct ColorScheme;
class Screen;

// The rows the verification clears for its list: rows 6 to 15 inside the frame's sides.
inline constexpr layout::Area kVerifyListRows{{6, 15}, layout::kInteriorCol, layout::kInteriorWidth};

// Where the listing's page prompt and the closing texts of both menu actions start on
// row 18 of the status box.
inline constexpr layout::Position kListingPrompt{layout::kPromptRow, 11};

// The entries in two columns of eight (columns 4 and 44, rows 7 to 14), each followed by
// `suffix` (" Failed", " Corrected"); before the 17th, 33rd ... entry the page prompt waits
// for a key (no clock) and `rows` are cleared.
void ListReportEntries(const ColorScheme& colors, Screen& screen, const std::vector<ChecksumReportEntry>& entries,
                       std::string_view suffix, const layout::Area& rows);

}  // namespace quarvo
