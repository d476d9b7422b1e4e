#include "core/amsat_format.h"

#include "files/file_system.h"

namespace quarvo {

namespace {

// The line from `start` on, leading blanks removed.
std::string_view AfterBlanks(std::string_view line, std::size_t start) {
  while (start < line.size() && line[start] == ' ') ++start;
  return line.substr(start);
}

// Each label carries its key, and its only ":" is followed by blanks alone: a line that
// starts with the label carries the key and has its value behind the label.
constexpr bool LabelsLeadToTheirValues() {
  for (const AmsatField& field : kAmsatFields) {
    const std::size_t colon = field.label.find(':');
    if (colon == std::string_view::npos || !CarriesAmsatKey(field.label, field.key)) return false;
    for (std::size_t i = colon + 1; i < field.label.size(); ++i) {
      if (field.label[i] != ' ') return false;
    }
  }
  return true;
}
static_assert(LabelsLeadToTheirValues());

}  // namespace

std::string_view AmsatValue(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  return AfterBlanks(line, colon + 1);
}

bool IsAmsatFile(std::string_view name) {
  constexpr std::size_t kStartBytes = 4096;
  constexpr int kLinesLooked = 40;
  fs::TextReader reader;
  if (reader.OpenStart(name, kStartBytes) != 0) return false;
  std::string_view before;
  for (int i = 0; i < kLinesLooked && !reader.AtEnd(); ++i) {
    const std::string_view line = reader.NextLine();
    if (CarriesAmsatKey(before, kAmsatFields[0].key) && CarriesAmsatKey(line, kAmsatFields[1].key)) return true;
    before = line;
  }
  return false;
}

}  // namespace quarvo
