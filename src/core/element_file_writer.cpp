#include "core/element_file_writer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "core/set_format.h"
#include "files/file_system.h"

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
  // With a 12-character name the words at 32, 24 and 16 are blank and the one at 8 is not: the
  // length stops at 16, and the byte loop takes off the last four blanks.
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

namespace {

// The size of a piece of a written file's text, a little more at most.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// These two overloads let WriteSets serve vectors of sets and of pointers alike; a pointer must
// not be null.
const ElementSet& SetOf(const ElementSet& set) { return set; }
const ElementSet& SetOf(const ElementSet* set) { return *set; }

// Whether sets that fail the format check are looked for: not among the sets of a table
// that vouches for them all (ElementTable::AllPassFormatCheck), except in a debug build,
// which holds the table to the check's own judgement.
enum class FormatProof { kNone, kTableVouches };

template <typename Sets>
int WriteSets(std::string_view target, const Sets& sets, std::string_view backup, ElementEncoding& encoding,
              FormatProof proof = FormatProof::kNone) {
  // A set that fails the format check is no set any reader takes, in any form: the steps
  // leave such sets out, and none is ever written as a set. The lines and the format are
  // looked at in one pass over the sets; a set out of line is refused first, a field the
  // encoding cannot carry next, and only then a set that fails the format check.
  bool look = true;
#ifdef NDEBUG
  look = proof == FormatProof::kNone;
#endif
  bool two_line = true;
  for (const auto& set : sets) {
    const ElementSet& each = SetOf(set);
    if (!AreInLine(each.line1, each.line2)) return fs::kSetOutOfLine;
    if (!HasOrbit(each.line2)) return fs::kSetWithoutOrbit;
    if (look && CheckSetFormat(each.line1, each.line2).has_value()) {
      assert(proof == FormatProof::kNone && "a table vouched for a set that fails the format check");
      two_line = false;
      look = false;
    }
  }
  for (const auto& set : sets) {
    if (!encoding.Survey(SetOf(set))) return fs::kFieldNotANumber;
  }
  if (!two_line) return fs::kSetNotInTwoLineForm;
  // The text is put together and written a piece at a time, in one buffer used again for
  // every piece: a large catalogue's text never stands whole in memory. The encoding's head
  // opens the first piece and its end closes the last.
  constexpr std::size_t kSetBytes = kNameWidth + 2 * kLineWidth + 6;
  std::string text;
  text.reserve(std::min(sets.size() * kSetBytes, kPieceBytes) + kSetBytes);
  auto next = sets.begin();
  bool begun = false, ended = false;
  return fs::ReplaceFileFrom(target, backup, [&]() -> std::string_view {
    text.clear();
    if (!begun) encoding.Begin(text);
    begun = true;
    while (next != sets.end() && text.size() < kPieceBytes) encoding.Append(text, SetOf(*next++));
    if (next == sets.end() && !ended) {
      encoding.End(text);
      ended = true;
    }
    return text;
  });
}

}  // namespace

int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, ElementEncoding& encoding,
                     std::string_view backup) {
  return WriteSets(target, sets, backup, encoding);
}

int WriteElementFile(std::string_view target, const std::vector<const ElementSet*>& sets, ElementEncoding& encoding,
                     std::string_view backup) {
  return WriteSets(target, sets, backup, encoding);
}

int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, ElementFormat format,
                     std::string_view backup) {
  return WriteSets(target, sets, backup, *EncodingOf(format));
}

int WriteElementFile(std::string_view target, const std::vector<const ElementSet*>& sets, ElementFormat format,
                     std::string_view backup) {
  return WriteSets(target, sets, backup, *EncodingOf(format));
}

namespace {

FormatProof ProofOf(const ElementTable& table) {
  return table.AllPassFormatCheck() ? FormatProof::kTableVouches : FormatProof::kNone;
}

}  // namespace

int WriteElementFile(std::string_view target, const ElementTable& table, ElementFormat format,
                     std::string_view backup) {
  return WriteSets(target, table.sets(), backup, *EncodingOf(format), ProofOf(table));
}

int WriteElementFile(std::string_view target, const ElementTable& table, std::string_view backup,
                     AppendSetText append) {
  AppendingEncoding encoding(append);
  return WriteSets(target, table.sets(), backup, encoding, ProofOf(table));
}

int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, std::string_view backup,
                     AppendSetText append) {
  AppendingEncoding encoding(append);
  return WriteSets(target, sets, backup, encoding);
}

int WriteElementFile(std::string_view target, const std::vector<const ElementSet*>& sets, std::string_view backup,
                     AppendSetText append) {
  AppendingEncoding encoding(append);
  return WriteSets(target, sets, backup, encoding);
}

int WriteElementText(std::string_view target, std::string_view text, std::string_view backup) {
  // Three lines a set: the name, then line 1 and line 2, which must stand in line.
  std::size_t lines = 0;
  std::string_view line1;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    std::size_t end = text.find('\n', at);
    // A last line without a line feed ends with the text; at then lies past the end and the loop
    // stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    if (lines % 3 == 1) line1 = line;
    if (lines % 3 == 2 && !AreInLine(line1, line)) return fs::kSetOutOfLine;
  }
  // Four lines leave remainder 1 and are refused; an empty text leaves 0 and goes through.
  if (lines % 3 != 0) return fs::kSetOutOfLine;
  return fs::ReplaceFileText(target, backup, text);
}

}  // namespace quarvo
