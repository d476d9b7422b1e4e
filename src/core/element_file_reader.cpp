/*
 * Reads a whole element file into a table and puts what went wrong into words. ReadElementSets
 * tries the file as OMM first and only then takes it three lines at a time, each group going
 * through AddCheckedSet into the table or the damaged list. DropIfNoElementData then judges the
 * read as a whole, so it has to run after the last group and the final count.
 */
#include "core/element_file_reader.h"

#include <algorithm>

#include "core/set_format.h"
#include "files/file_system.h"
#include "text/text.h"

namespace quarvo {

SetReadResult ReadElementSets(std::string_view file_name, ElementTable& table) {
  SetReadResult result;
  table.Create(table.capacity() > 0 ? table.capacity() : kTableCapacity);
  result.omm = ReadOmmFile(file_name, table, result.error);
  if (result.error != 0) return result;
  if (result.omm) {
    result.sets = result.omm->sets;
    // The OMM read reports overflow as a flag; thrown here, it reaches the caller as the same
    // exception the two-line path gives.
    if (result.omm->overflow) throw TableOverflow{std::string(file_name)};
    return result;
  }
  fs::LineStream reader;
  result.error = reader.Open(file_name);
  if (result.error != 0) return result;
  table.ReserveForText(reader.size());
  int ordinal = 0;
  std::string_view lines[3];
  for (int got; (got = reader.NextLines(lines, 3)) > 0;) {
    if (got < 3) {
      result.leftover_lines = got;
      result.leftover.assign(lines, lines + got);
      break;
    }
    try {
      // The ordinal also counts damaged sets: when set 2 of 3 is damaged, the last is still number
      // 3 though the table holds two.
      AddCheckedSet(table, result.damaged, ++ordinal, lines);
    } catch (TableOverflow& overflow) {
      overflow.file = file_name;  // the too-many-sets failure names the file
      throw;
    }
  }
  // A file that could not be read to its end is no file that was read.
  if (reader.error() != 0) {
    // Sets stored before the failure are dropped, and a fresh result keeps their damaged entries
    // from going out with the error.
    table.Create(table.capacity());
    SetReadResult unread;
    unread.error = reader.error();
    return unread;
  }
  result.sets = table.count();
  // Lines that are no element data would otherwise be worked on as sets: blank sets matched
  // as duplicates, check digits put on binary data, chosen for an output file.
  DropIfNoElementData(result.damaged, result.leftover, result.leftover_lines, result.sets);
  return result;
}

void AddCheckedSet(ElementTable& table, std::vector<DamagedSet>& damaged, int ordinal,
                   const std::string_view (&lines)[3]) {
  if (std::optional<FormatFault> fault = table.AddIfWellFormed(lines[0], lines[1], lines[2])) {
    damaged.push_back(
        DamagedSet{ordinal, std::string(lines[0]), std::string(lines[1]), std::string(lines[2]), std::move(*fault)});
  }
}

void DropIfNoElementData(std::vector<DamagedSet>& damaged, std::vector<std::string>& leftover, int& leftover_lines,
                         int sets) {
  // Leftover lines alone are kept: a file of two lines has no damaged set, so it is reported as
  // ending inside a set, not as holding none.
  if (sets > 0 || damaged.empty()) return;
  const bool element_data = std::any_of(damaged.begin(), damaged.end(),
                                        [](const DamagedSet& set) { return HasSetFormat(set.line1, set.line2); });
  if (element_data) return;
  damaged.clear();
  leftover.clear();
  leftover_lines = 0;
}

bool HoldsElementData(const std::vector<ElementSet>& sets) {
  return std::any_of(sets.begin(), sets.end(),
                     [](const ElementSet& set) { return HasSetFormat(set.line1, set.line2); });
}

namespace {

// "not well-formed OMM JSON: line 1, column 230: ..." for an OMM file that is not, else "".
std::string MalformedText(const SetReadResult& result) {
  // The empty string doubles as "nothing malformed", which both callers test for.
  if (!result.omm || result.omm->malformed.empty()) return "";
  return "not well-formed " + std::string(OmmFormName(result.omm->form)) + ": " + result.omm->malformed;
}

}  // namespace

// The order of the tests matters: a failed or malformed read also has no sets, and would be
// reported as holding none if that test came first.
std::string ReadProblemText(std::string_view file_name, const SetReadResult& result) {
  std::string name(file_name);
  if (result.error != 0) return name + ": " + fs::ErrorMessage(result.error);
  if (const std::string malformed = MalformedText(result); !malformed.empty()) return name + " is " + malformed;
  if (result.leftover_lines == 1) return name + " ends inside an element set: 1 line not used";
  if (result.leftover_lines > 1) {
    return name + " ends inside an element set: " + std::to_string(result.leftover_lines) + " lines not used";
  }
  if (result.sets == 0) return name + " holds no element sets";
  return "";
}

std::string ReadProblemReason(const SetReadResult& result) {
  // Only the system's message is put in small letters; the malformed text keeps its capitals, as
  // in "OMM JSON".
  if (result.error != 0) return ToLower(fs::ErrorMessage(result.error));
  if (const std::string malformed = MalformedText(result); !malformed.empty()) return malformed;
  if (result.leftover_lines == 1) return "ends inside an element set, 1 line not used";
  if (result.leftover_lines > 1) {
    return "ends inside an element set, " + std::to_string(result.leftover_lines) + " lines not used";
  }
  if (result.sets == 0) return "holds no element sets";
  return "";
}

}  // namespace quarvo
