#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/element_file_reader.h"
#include "core/element_set.h"
#include "core/omm_file_reader.h"

namespace quarvo {

// What the first set of an element file says about it.
struct FirstSetCheck {
  int open_error = 0;         // the file could not be opened: its error number, else 0
  bool needs_repair = false;  // three lines were read and they are not a clean first set
  bool omm = false;           // the file is an OMM message, which is never repaired
};

// Reads the first three lines of `input` (name, line 1, line 2): a file whose first set is
// not in clean NASA two-line form (the quick check) needs the repair. A file too short for
// one set does not; loading reports it.
FirstSetCheck CheckFirstSet(std::string_view input);

// What loading an element file found.
struct LoadResult {
  int open_error = 0;  // the file could not be opened: its error number, else 0
  int sets = 0;        // sets stored in the table
  // The sets that failed the format check, not stored: badly formatted, left out.
  std::vector<DamagedSet> bad_sets;
  int blank_line_set = 0;             // the number of the set in which a line began with a blank, else 0
  int blank_line = 0;                 // that line's number in the file, from 1
  int leftover_lines = 0;             // lines of an incomplete last set (1 or 2), not stored
  std::vector<std::string> leftover;  // those lines as read
  bool overflow = false;              // the file holds more sets than the table: set 1001 was not stored
  // The number of the first set whose data lines are out of line (AreInLine), else 0: from
  // there on the file is not read three lines a set, and it needs the repair.
  int out_of_line_set = 0;
  // What reading an OMM file found (its form, a place where it is not well-formed, the
  // records that made no set); none for a file of two-line sets.
  std::optional<OmmSetsRead> omm;
};

// Loads `input` set by set into `table` (emptied once the file is open, its capacity kept).
// An OMM file (told from its content) gives the sets of its records instead.
// A set whose name, line 1 or line 2 begins with a blank ends the load there, as does the
// end of the file inside a set or the set past the capacity; badly formatted sets (the
// format check) are listed and not stored, and the first set out of line is noted.
LoadResult LoadElementSets(std::string_view input, ElementTable& table);

}  // namespace quarvo
