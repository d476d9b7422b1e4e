#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/element_file_reader.h"
#include "core/element_set.h"

namespace quarvo {

class FilesInUse;
struct Config;
struct RunState;
class Screen;

// How the input data file was read for an analysis.
struct AnalysisInput {
  SetReadResult result;
  // What the display should tell the user: an unreadable file, an empty one, a last set
  // that is not complete. Empty when the whole file was read.
  std::vector<std::string> problems;
  bool readable() const { return result.error == 0; }
};

// Reads the input data file into `table` (created with its capacity): "LOADING SATELLITE
// ELEMENTS" at row 11, column 28, and in the log the input name followed by `purpose`
// (" Read into Array for Age Analysis") and the separator, or what went wrong. The complete
// sets of a file that ends inside a set are kept; an unreadable file leaves the table
// empty.
// `loaded` is the program's table, whose sets are taken when they are the input file.
AnalysisInput LoadAnalysisInput(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded,
                                Screen& screen, ElementTable& table, std::string_view purpose);

}  // namespace quarvo
