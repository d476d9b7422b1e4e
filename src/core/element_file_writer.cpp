#include "core/element_file_writer.h"

#include "platform/file_system.h"

namespace quarvo {

std::vector<std::string> NasaLines(const std::vector<ElementSet>& sets) {
  std::vector<std::string> lines;
  lines.reserve(sets.size() * 3);
  for (const ElementSet& set : sets) {
    for (std::string& line : SetAsLines(set)) lines.push_back(std::move(line));
  }
  return lines;
}

int WriteElementFile(std::string_view target, const std::vector<std::string>& lines, std::string_view backup) {
  return fs::ReplaceFile(target, backup, lines);
}

int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, std::string_view backup) {
  return WriteElementFile(target, NasaLines(sets), backup);
}

}  // namespace quarvo
