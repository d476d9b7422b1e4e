#pragma once

#include <string_view>

#include "checksums/checksum_run.h"
#include "services/run_state.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
struct CommandOptions;
struct Config;
struct RunState;
class Screen;

// The corrected copy an interactive correction writes in the current directory.
inline constexpr std::string_view kFixCheckFile = "FIXCHECK.TLE";

// Reads the input file (config.input_file) into a working table of the run's capacity
// (options.max_sets), replaces every wrong check digit of line 1 and line 2 by the computed one (value of "+"
// in options.plus_value) and writes all sets anew: interactively to FIXCHECK.TLE, in
// an automated run over the input file itself, whose old content is kept under its backup
// name (BackupName) — or, when `backup_taken`, in the backup that the plus-sign stripping
// just made. FIXCHECK.TLE is deleted when no digit needed correcting (in both modes) and
// when an interactive run could not write it. The new content is complete before the old
// file is touched; a failed write, or a file that ends inside a set, leaves the input as it
// was. A file that cannot be read or holds no complete set is reported and nothing is
// written. Lists the corrected lines (interactive only) and reports them in the log. The
// outcome has the number of corrected lines and the number of sets read. An empty input name
// reads, writes and logs nothing.
ChecksumOutcome CorrectChecksums(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                                 ElementTable& loaded, Screen& screen, bool backup_taken = false);

// Main menu item "7. Correct CheckSums Write New File", also reached by the automated run
// under /V: plus signs stripped first under /B (StripPlusSigns, on the loaded table), the
// program's table released, the correction, the closing screen (in an automated run, whose
// caller goes on with the selective output, only "No Element File Loaded !!" for an empty
// input name, without a key wait), the table re-created empty. Returns the number of sets
// read (none when the correction was refused before reading).
SetsRead CorrectChecksumsAction(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                                ElementTable& loaded, Screen& screen);

}  // namespace quarvo
