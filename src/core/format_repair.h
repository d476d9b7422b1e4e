#pragma once

#include <string_view>

namespace quarvo {

struct AppState;

inline constexpr std::string_view kFixedFileName = "FIXED.TLE";
inline constexpr std::string_view kFailedFileName = "FAILED.TXT";
inline constexpr std::string_view kNameFileName = "SATNAME.DAT";

// Names the repair gives a set whose name line is missing or unusable.
inline constexpr std::string_view kNoSatName = "No SatName Chk Input";
inline constexpr std::string_view kBadSatName = "Bad SatName";

struct RepairResult {
  bool opened = false;               // the input could be read (else the error flags say why)
  int stray_groups = 0;              // times stray lines were written to FAILED.TXT
  bool name_file_available = false;  // SATNAME.DAT could be opened
};

// Rewrites the element file `input` into FIXED.TLE. A window of four lines slides over the
// file to find the sets among stray lines; each set it can place is written as its name
// (recovered from SATNAME.DAT when missing or damaged, with a log line for each name
// replaced), line 1 and line 2 upper-cased. Lines that belong to no set go to FAILED.TXT,
// which is created anew only when there is such a line. A file of fewer than four lines is
// read as far as it goes. When the input is one of the files written, it is replaced only
// once its new content is complete.
RepairResult RepairElementFile(AppState& state, std::string_view input);

}  // namespace quarvo
