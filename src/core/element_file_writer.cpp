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

void AppendNasaText(std::string& text, const ElementSet& set) {
  const std::string_view name = set.name;
  const std::size_t used = name.find_last_not_of(' ');
  text.append(name.substr(0, used == std::string_view::npos ? 0 : used + 1)).append("\r\n");
  text.append(set.line1.data(), kLineWidth).append("\r\n");
  text.append(set.line2.data(), kLineWidth).append("\r\n");
}

std::string NasaText(const std::vector<ElementSet>& sets) {
  std::string text;
  text.reserve(sets.size() * (kNameWidth + 2 * kLineWidth + 6));
  for (const ElementSet& set : sets) AppendNasaText(text, set);
  return text;
}

int WriteElementText(std::string_view target, std::string_view text, std::string_view backup) {
  return fs::ReplaceFileText(target, backup, text);
}

int WriteElementFile(std::string_view target, const std::vector<std::string>& lines, std::string_view backup) {
  return fs::ReplaceFile(target, backup, lines);
}

int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, std::string_view backup) {
  return WriteElementText(target, NasaText(sets), backup);
}

}  // namespace quarvo
