#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/error_flags.h"

namespace quarvo {

// How far the command line's /N or /A has come: not settled yet (the first reading of
// QUARVO.CFG keeps it over line 4), kept over line 4 (until the configuration editor
// saves), or spent (line 4 decides at every reading), as it is when neither was given.
enum class FormatChoice { kPending, kKept, kSpent };

// What this run has counted and met so far. It starts empty with the run and lasts to its
// end; nothing of it is saved. The services and the features write it as they go,
// each part as its comment says.
struct RunState {
  // The sets of the input file as the last step that read it found them (shown beside the
  // input name); set only through TakeSetsRead, from what the loader and the features that
  // read the input return.
  int element_count = 0;
  // The lines of the select file in force, as the last count or reading of it found them.
  int select_count = 0;
  // The file errors the error trap turned into flags; cleared by the code that opens a
  // file.
  ErrorFlags errors;
  // Why a feature could not do its job, as the file and a plain reason ("NOPE.TLE: file not
  // found"; "" while all went well); set through FailJob. An unattended run that ends with
  // it set exits with status 1 and prints it on standard error.
  std::string job_failure;
  // What the run left out of the files it wrote, copied to FAILED.TXT (LeaveOut): whole
  // sets (a damaged set, an OMM record that made no set) and lines that make no set (lines
  // the repair could not place, a last set cut short). An unattended run that did its job
  // with any left out exits with status 2 and says how many on standard error.
  int sets_left_out = 0;
  int lines_left_out = 0;
  // What has been left out so far, by the file it came from and its lines: a file read
  // again by a later step leaves the same sets out without copying them twice.
  std::unordered_set<std::string> left_out_seen;
  // The program's own text for that failure where it has one ("FAILED to WRITE (Duplicate
  // Input and Output Filenames)"): the final screen shows it in place of the reason.
  std::string job_failure_shown;

  // The log was created anew by this run's header (WriteLogHeader), so later reports and a
  // fatal error land in it.
  bool log_open = false;
  // The title line this run's log begins with (the date of the start), once the start has
  // settled the log; and the log name known to hold a beginning already. A log this run
  // starts under another name begins with the title too (AppendLog).
  std::string log_title;
  std::string log_begun;

  // The configuration file has been read in this run (ReadConfig), or /X asked to go
  // without it: the configuration editor then starts from the values in force instead of
  // reading it first.
  bool config_read = false;
  // Where the command line's /N or /A stands: set by the start, moved on by ReadConfig and
  // the configuration editor's save.
  FormatChoice format_choice = FormatChoice::kSpent;

  // In an unattended run: the program's table holds exactly the sets of the input file as it
  // stands on disk, all of it (a clean load, or the sets a step has just written there).
  // The next step then takes the sets from it instead of reading the file once more.
  bool table_is_input_file = false;
  // The input came from standard input (/I-): nothing replaces it, not even the repaired
  // file the run made of it, so its sets are corrected and stripped in memory.
  bool input_from_standard_input = false;
};

// Records why a feature could not do its job: the file and a plain reason in small letters
// ("disk full", "holds no element sets"). The first failure of a run is the one kept.
inline void FailJob(RunState& run, std::string_view file, std::string_view reason) {
  if (run.job_failure.empty()) run.job_failure = std::string(file) + ": " + std::string(reason);
}
// The same for a failure the program has a text of its own for, which the final screen
// shows (`shown`).
inline void FailJob(RunState& run, std::string_view file, std::string_view reason, std::string_view shown) {
  if (run.job_failure.empty()) run.job_failure_shown = std::string(shown);
  FailJob(run, file, reason);
}

// What a step leaves of the element count: the number of complete sets of the input file it
// read (0 when the input was dropped, or a new input named that is not loaded yet), or none
// when it leaves the count as it was (no input named, nothing read).
using SetsRead = std::optional<int>;

// The one place the element count is set: the program's dispatch (the start, the main menu,
// the file utilities menu, the unattended runs) takes what the loader or a feature
// returned.
inline void TakeSetsRead(RunState& run, SetsRead read) {
  if (read) run.element_count = *read;
}

}  // namespace quarvo
