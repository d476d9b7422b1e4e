#pragma once

#include <string>
#include <vector>

namespace quarvo {

class ElementTable;
class FilesInUse;
struct CommandOptions;
struct Config;
struct RunState;
class Screen;

// What the stripping did to the input file.
struct StripResult {
  bool replaced = false;  // the input now holds the stripped sets, its old content the backup
  // What kept the input from being replaced (a file not read whole, a failed write), as
  // shown and logged; empty when nothing went wrong.
  std::vector<std::string> problems;
};

// Replaces every "+" in line 1 and line 2 of the sets in the program's table (`table`) by
// a blank, advancing the line's check digit by one for each; when any was replaced, the
// stripped sets replace the input file, whose old content is kept under its backup name
// (BackupName). The input is replaced only when the table holds the whole file as it stands
// (not when it ends inside a set or has changed since it was loaded), and the new content is
// complete before the old file is touched; otherwise the input stays as it was and the
// screen and the log say why.
StripResult StripPlusSigns(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                           ElementTable& table, Screen& screen);

}  // namespace quarvo
