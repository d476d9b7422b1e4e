#include "core/element_file_loader.h"

#include <string>

#include "core/omm_form.h"
#include "core/set_format.h"
#include "files/file_system.h"
#include "text/text.h"

namespace quarvo {

FirstSetCheck CheckFirstSet(std::string_view input) {
  FirstSetCheck check;
  fs::TextReader reader;
  // The first set stands in the first few kilobytes of any file but one of very long lines:
  // the rest of a large file is not read for it. Where the lines read reach the end of those
  // bytes, the last of them may be cut, and the whole file is read.
  constexpr std::size_t kFirstSetBytes = 16 * 1024;
  check.open_error = reader.OpenStart(input, kFirstSetBytes);
  if (check.open_error != 0) return check;
  if (DetectOmmForm(reader.content())) {
    check.omm = true;
    return check;
  }
  std::string_view first[3];
  int got = 0;
  for (; got < 3 && !reader.AtEnd(); ++got) first[got] = reader.NextLine();
  if (!reader.whole() && reader.AtEnd()) {
    check.open_error = reader.Open(input);
    if (check.open_error != 0) return check;
    for (got = 0; got < 3 && !reader.AtEnd(); ++got) first[got] = reader.NextLine();
  }
  check.needs_repair = got == 3 && !PassesQuickCheck(first[1], first[2]);
  return check;
}

LoadResult LoadElementSets(std::string_view input, ElementTable& table) {
  LoadResult result;
  ElementTable omm_sets(table.capacity());
  result.omm = ReadOmmFile(input, omm_sets, result.open_error);
  if (result.open_error != 0) return result;
  if (result.omm) {
    std::swap(table, omm_sets);
    result.sets = result.omm->sets;
    result.overflow = result.omm->overflow;
    return result;
  }
  fs::LineStream reader;
  result.open_error = reader.Open(input);
  if (result.open_error != 0) return result;
  table.Create(table.capacity());
  table.ReserveForText(reader.size());
  int ordinal = 0;
  std::string_view lines[3];
  for (int got; (got = reader.NextLines(lines, 3)) > 0;) {
    ++ordinal;
    for (int i = 0; i < got; ++i) {
      if (Column(lines[i], 1) == ' ') {
        result.blank_line_set = ordinal;
        result.blank_line = (ordinal - 1) * 3 + i + 1;
        return result;
      }
    }
    if (got < 3) {
      result.leftover_lines = got;
      result.leftover.assign(lines, lines + got);
      break;
    }
    if (table.count() >= table.capacity()) {
      result.overflow = true;
      return result;
    }
    const int before = table.count();
    AddCheckedSet(table, result.bad_sets, ordinal, lines);
    result.sets = table.count();
    // A set that passed the format test stands in line; only the others are looked at.
    if (result.sets == before && result.out_of_line_set == 0 && !AreInLine(lines[1], lines[2]))
      result.out_of_line_set = ordinal;
  }
  // A file that could not be read to its end is no file that was loaded.
  if (reader.error() != 0) {
    table.Create(table.capacity());
    LoadResult unread;
    unread.open_error = reader.error();
    return unread;
  }
  DropIfNoElementData(result.bad_sets, result.leftover, result.leftover_lines, result.sets);
  return result;
}

}  // namespace quarvo
