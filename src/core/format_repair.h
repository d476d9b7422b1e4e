#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files_in_use.h"

namespace quarvo {

class SatelliteNames;

inline constexpr std::string_view kFixedFileName = "FIXED.TLE";
inline constexpr std::string_view kFailedFileName = "FAILED.TXT";

// Names the repair gives a set whose name line is missing or unusable.
inline constexpr std::string_view kNoSatName = "No SatName Chk Input";
inline constexpr std::string_view kBadSatName = "Bad SatName";

// What a repair found and did.
struct RepairResult {
  int open_error = 0;                // the input could not be read: its error number, else 0
  int write_error = 0;               // FIXED.TLE or FAILED.TXT could not be written, else 0
  std::string unwritten_file;        // the first of them that could not be written
  std::optional<FileUse> in_use;     // what that file is in use as, when that kept it unwritten
  int failed_lines = 0;              // lines written to FAILED.TXT
  bool name_file_available = false;  // SATNAME.DAT could be read
  // One log line for each name taken from SATNAME.DAT, in the order of the sets.
  std::vector<std::string> name_log;
  bool opened() const { return open_error == 0; }
};

// Rewrites the element file `input` into FIXED.TLE. Every two consecutive lines that form
// a set (line 1 and line 2 of full length with the catalog number of line 1 in line 2) are
// written as a set, below the line before them as its name: an empty name or a placeholder
// is replaced by the name `names` holds for the set (a blank one leaves the placeholder),
// a data line standing in the name's place becomes "Bad SatName" and is looked up too. The
// data lines are upper-cased. Every line of the input that is not placed in FIXED.TLE goes
// to FAILED.TXT as read (trailing blanks removed); FAILED.TXT is created anew only when
// there is such a line. Neither is written over a file in use for something else (`files`
// asked for each before anything is read): an input named FIXED.TLE, the log; the result
// then says which use stood in the way.
RepairResult RepairElementFile(std::string_view input, const SatelliteNames& names, const FilesInUse& files);

}  // namespace quarvo
