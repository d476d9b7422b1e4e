/*
 * Turns report entries into text, with one wording for the screen listing and the log so that both
 * name a set alike.
 */
#include "checksums/checksum_report.h"

#include "text/text.h"

namespace quarvo {

std::string ChecksumReportEntry::Text() const { return catalog_number + ":" + FitWidth(name, 20); }

std::vector<std::string> EntryLogLines(const std::vector<ChecksumReportEntry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const auto& entry : entries) lines.push_back(Blanks(10) + entry.Text());
  return lines;
}

}  // namespace quarvo
