#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/element_file_reader.h"
#include "core/element_set.h"
#include "services/write_failure.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
struct ColorScheme;
struct Config;
struct RunState;
class Screen;

// What a verification or correction leaves for its menu action: the lines it found failing
// (the verification) or corrected (the correction), and what went wrong (a file that could
// not be read or ends inside a set, a file that could not be written), as shown in the work
// area and logged. A run with problems is never closed with a success screen.
struct ChecksumOutcome {
  int sets_read = 0;  // the complete sets of the input file read (0 without an input name)
  int failures = 0;   // the lines whose check digit was wrong
  std::vector<std::string> problems;
  bool clean() const { return problems.empty(); }
};

// The loading both checks share: the clock field blanked, "LOADING SATELLITE ELEMENTS" while
// the input file is read into `table`.
SetReadResult LoadSetsForCheck(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded,
                               Screen& screen, ElementTable& table);

// Whether the read gave anything to check: the file was read and holds at least one
// complete set.
inline bool HoldsSets(const SetReadResult& read) { return read.error == 0 && read.sets > 0; }

// Appends a problem of one or more lines to the log (each "    " + text, then the separator
// line) and to `problems`.
void ReportProblem(const Config& config, RunState& run, std::vector<std::string>& problems,
                   const std::vector<std::string>& lines);

// Shows the problems in the main colours at column 3 of the last work-area rows, the last
// one on row 16, where neither the listing nor the closing texts overwrite them.
void ShowProblems(const ColorScheme& colors, Screen& screen, const std::vector<std::string>& problems);

}  // namespace quarvo
