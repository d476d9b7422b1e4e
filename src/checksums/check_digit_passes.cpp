#include "checksums/check_digit_passes.h"

#include <utility>

#include "core/checksum.h"
#include "screen/progress_mark.h"

namespace quarvo {

namespace {

// Calls `progress` after set `set` of `count` when the screens show that set's number.
void Report(const PassProgress& progress, int set, int count, int lines) {
  // The last set is reported even when its number is not one drawn during the run, so the final
  // total reaches the screen.
  if ((DrawnDuringRun(set) || set == count) && progress) progress(set, lines);
}

void StripLine(SetLine& line, int& replaced) {
  for (std::size_t col = 0; col < line.size(); ++col) {
    if (line[col] != '+') continue;
    ++replaced;
    line[col] = ' ';
    // The stored digit is read afresh for each "+", so the steps add up: three of them take an 8
    // through 9 and 0 to 1.
    PutCheckDigit(line, (StoredCheckDigit(line) + 1) % 10);
  }
}

}  // namespace

std::vector<ChecksumReportEntry> FailingLines(const ElementTable& table, int plus_value, const PassProgress& progress) {
  std::vector<ChecksumReportEntry> entries;
  for (int i = 1; i <= table.count(); ++i) {
    const ElementSet& set = table.at(i);
    for (const SetLine* line : {&set.line1, &set.line2}) {
      // A set failing on both lines gets two equal entries, so the list can be longer than the
      // table.
      if (!PassesChecksum(*line, plus_value)) entries.push_back(ChecksumReportEntry::For(set));
    }
    Report(progress, i, table.count(), static_cast<int>(entries.size()));
  }
  return entries;
}

std::vector<ChecksumReportEntry> CorrectCheckDigits(ElementTable& table, int plus_value, const PassProgress& progress) {
  std::vector<ChecksumReportEntry> entries;
  for (int i = 1; i <= table.count(); ++i) {
    // Only the check digits change, through the table, which goes on vouching for the
    // format of its sets.
    const ElementSet& set = std::as_const(table).at(i);
    for (int line = 1; line <= 2; ++line) {
      const SetLine& text = line == 1 ? set.line1 : set.line2;
      const int digit = ComputeCheckDigit(text, plus_value);
      if (digit == StoredCheckDigit(text)) continue;
      table.PutCheckDigit(i, line, digit);
      entries.push_back(ChecksumReportEntry::For(set));
    }
    Report(progress, i, table.count(), static_cast<int>(entries.size()));
  }
  return entries;
}

int StripPlusSignsFrom(ElementTable& table, const PassProgress& progress) {
  int replaced = 0;
  for (int i = 1; i <= table.count(); ++i) {
    StripLine(table.at(i).line1, replaced);
    StripLine(table.at(i).line2, replaced);
    Report(progress, i, table.count(), replaced);
  }
  return replaced;
}

}  // namespace quarvo
