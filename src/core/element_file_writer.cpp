#include "core/element_file_writer.h"

#include <cstdint>
#include <cstring>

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
  // The name without its trailing blanks, eight of them at a time first.
  std::size_t name_length = kNameWidth;
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
  for (std::uint64_t word = 0; name_length >= sizeof word; name_length -= sizeof word) {
    std::memcpy(&word, set.name.data() + name_length - sizeof word, sizeof word);
    if (word != kEightBlanks) break;
  }
  while (name_length > 0 && set.name[name_length - 1] == ' ') --name_length;
  // The three lines are put together beside the text, in copies of fixed size where the
  // fields are, and go into the text in one piece.
  char lines[kNameWidth + 2 * kLineWidth + 6];
  std::memcpy(lines, set.name.data(), kNameWidth);
  char* out = lines + name_length;
  for (const SetLine* line : {&set.line1, &set.line2}) {
    *out++ = '\r';
    *out++ = '\n';
    std::memcpy(out, line->data(), kLineWidth);
    out += kLineWidth;
  }
  *out++ = '\r';
  *out++ = '\n';
  text.append(lines, static_cast<std::size_t>(out - lines));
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
