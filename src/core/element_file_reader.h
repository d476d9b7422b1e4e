#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_set.h"
#include "core/omm_file_reader.h"

namespace quarvo {

// How a plain read of an element file went.
struct SetReadResult {
  int error = 0;           // error number when the file could not be opened or read, else 0
  int sets = 0;            // complete sets read
  int leftover_lines = 0;  // lines of an incomplete last set that were not used (0, 1 or 2)
  // What reading an OMM file found (its form, a place where it is not well-formed, the
  // records that made no set); none for a file of two-line sets.
  std::optional<OmmSetsRead> omm = std::nullopt;
  bool complete() const { return error == 0 && leftover_lines == 0 && !(omm && !omm->malformed.empty()); }
};

// An OMM file (told from its content) gives the sets of its records, in the file's order;
// the records that make no set are listed, and a file that is not well-formed gives none.
// Otherwise: reads sets of three lines (name, line 1, line 2), taken as they stand, from the start of
// the file into `table` (emptied first, capacity kept) until the end of the file. A last
// set with fewer than three lines is not stored and is counted in leftover_lines. Set 1001
// throws TableOverflow (naming the file). A file in which not one set has the NASA two-line format (empty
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
