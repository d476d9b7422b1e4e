#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_set.h"
#include "core/omm_file_reader.h"
#include "core/set_format.h"

namespace quarvo {

// A set that failed the format check (CheckSetFormat) and was left out of the table: its
// lines as they were read.
struct DamagedSet {
  int ordinal = 0;  // its number in the file, from 1
  std::string name, line1, line2;
  FormatFault fault;
};

// How a plain read of an element file went.
struct SetReadResult {
  int error = 0;           // error number when the file could not be opened or read, else 0
  int sets = 0;            // complete sets read
  int leftover_lines = 0;  // lines of an incomplete last set that were not used (0, 1 or 2)
  // What reading an OMM file found (its form, a place where it is not well-formed, the
  // records that made no set); none for a file of two-line sets.
  std::optional<OmmSetsRead> omm = std::nullopt;
  bool complete() const { return error == 0 && leftover_lines == 0 && !(omm && !omm->malformed.empty()); }
  // The sets left out for failing the format check, in file order, and the lines of the
  // incomplete last set as read: copied to FAILED.TXT by the step that read them.
  std::vector<DamagedSet> damaged = {};
  std::vector<std::string> leftover = {};
};

// Stores the set of three lines in `table` when it passes the format check; otherwise adds
// it, numbered `ordinal`, to `damaged`. A set is checked as it was read, before its lines
// are cut or filled to their fields.
void AddCheckedSet(ElementTable& table, std::vector<DamagedSet>& damaged, int ordinal,
                   const std::string_view (&lines)[3]);

// After a read: when not one set, stored or damaged, has the NASA two-line format, the
// file holds no element sets, and nothing of it is left out as damaged sets (an AMSAT file,
// other text).
void DropIfNoElementData(std::vector<DamagedSet>& damaged, std::vector<std::string>& leftover, int& leftover_lines,
                         int sets);

// An OMM file (told from its content) gives the sets of its records, in the file's order;
// the records that make no set are listed, and a file that is not well-formed gives none.
// Otherwise: reads sets of three lines (name, line 1, line 2), taken as they stand, from the start of
// the file into `table` (emptied first, capacity kept) until the end of the file. A last
// set with fewer than three lines is not stored and is counted in leftover_lines. Set 1001
// throws TableOverflow (naming the file). A set that fails the format check is not stored
// but listed in `damaged`. A file in which not one set has the NASA two-line format (empty
// lines, binary data, other text) holds no element sets: the table stays empty.
SetReadResult ReadElementSets(std::string_view file_name, ElementTable& table);

// Whether at least one of the sets has the format of a NASA two-line set.
bool HoldsElementData(const std::vector<ElementSet>& sets);

// What went wrong, in one line for the screen and the log ("" when complete sets were read
// to the end): "ELEMENTS.TLE: File not found", "ELEMENTS.TLE ends inside an element set:
// 2 lines not used", "ELEMENTS.TLE holds no element sets", "CUT.JSON is not well-formed
// OMM JSON: line 1, column 230: ...".
std::string ReadProblemText(std::string_view file_name, const SetReadResult& result);
// The same as a plain reason in small letters, without the file's name: "file not found",
// "ends inside an element set, 2 lines not used", "holds no element sets", "not well-formed
// OMM JSON: line 1, column 230: ...".
std::string ReadProblemReason(const SetReadResult& result);

}  // namespace quarvo
