#pragma once

#include <string>

namespace quarvo {

struct AppState;
class Screen;

// What the stripping did to the input file.
struct StripResult {
  bool replaced = false;  // the input now holds the stripped sets, its old content the backup
  std::string problem;    // the write failure as shown and logged, "" when none
};

// Replaces every "+" in line 1 and line 2 of the sets in the shell's table (state.table) by
// a blank, advancing the line's check digit by one for each; when any was replaced, the
// stripped sets replace the input file, whose old content is kept under its backup name
// (BackupName). The new content is complete before the old file is touched; a failed write
// leaves the input as it was and says so on the screen and in the log. The failure counter
// counts the replacements and is 0 again at the end.
StripResult StripPlusSigns(AppState& state, Screen& screen);

}  // namespace quarvo
