#include "checksums/checksum_listing.h"

#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"

namespace quarvo {

std::string ChecksumReportEntry::Text() const { return catalog_number + ":" + FitWidth(name, 20); }

void ClearRows(Screen& screen, const WorkRows& rows) {
  for (int row = rows.first; row <= rows.last; ++row) screen.WriteAt(row, rows.col, Blanks(rows.width));
}

void ListReportEntries(const AppState& state, Screen& screen, const std::vector<ChecksumReportEntry>& entries,
                       std::string_view suffix, const WorkRows& rows) {
  screen.SetColors(state.colors.main);
  int row = 6;
  int col = 4;
  for (const auto& entry : entries) {
    if (row == 14 && col == 4) {
      row = 6;
      col = 44;
    } else if (row == 14 && col == 44) {
      row = 6;
      col = 4;
      screen.WriteAt(18, 2, Blanks(78), state.colors.menu);
      screen.WriteAt(18, 11, "     More Element Sets Requiring Corrections Any Key to Show");
      screen.WaitKey();
      screen.SetColors(state.colors.main);
      ClearRows(screen, rows);
    }
    ++row;
    screen.WriteAt(row, col, entry.Text() + std::string(suffix));
  }
}

std::vector<std::string> EntryLogLines(const std::vector<ChecksumReportEntry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const auto& entry : entries) lines.push_back(Blanks(10) + entry.Text());
  return lines;
}

}  // namespace quarvo
