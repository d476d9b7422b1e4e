/*
 * Turns report entries into finished texts and hands them to a paged list, which calls back
 * between pages to wait for a key and clear the rows.
 */
#include "checksums/checksum_listing.h"

#include "screen/box.h"
#include "screen/layout.h"
#include "screen/paged_list.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Two columns of eight: rows 7 to 14 at columns 4 and 44.
constexpr ListLayout kEntryColumns{.first_row = 7, .rows = 8, .first_col = 4, .col_step = 40, .columns = 2};
constexpr std::string_view kMoreEntries = "     More Element Sets Requiring Corrections Any Key to Show";

}  // namespace

void ListReportEntries(const ColorScheme& colors, Screen& screen, const std::vector<ChecksumReportEntry>& entries,
                       std::string_view suffix, const layout::Area& rows) {
  std::vector<std::string> texts;
  texts.reserve(entries.size());
  for (const auto& entry : entries) texts.push_back(entry.Text() + std::string(suffix));
  screen.SetColors(colors.main);
  PagedList(kEntryColumns).ShowAll(screen, texts, [&] {
    // The wait comes before the clearing, so a full page stays readable until the key. The main
    // colours are set again afterwards, because the prompt's menu colours would otherwise carry
    // over into the clearing and the next page.
    PauseForKey(screen, {.text = kMoreEntries,
                         .at = kListingPrompt,
                         .colors = colors.menu,
                         .wait = KeyWait::kKeyOnly,
                         .clear = layout::kPromptArea,
                         .after = colors.main});
    ClearArea(screen, rows);
  });
}

}  // namespace quarvo
