#pragma once

#include "core/element_set.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/run_state.h"
#include "services/selection.h"

namespace quarvo {

// Everything a run holds: the switches, the values in force, the selection, the run's
// counts, the guard over the files in use and the element table. The program's entry makes
// one for the run (RunProgram) and keeps it until the program ends; it hands each feature
// the parts that feature uses, never the whole.
struct AppState {
  // A run started without switches.
  AppState();
  // A run with the switches `given`, which the state only reads: the start that fills them
  // (ApplySwitch) holds the object itself.
  explicit AppState(const CommandOptions& given);
  // The guard reads the names of `config` where they stand, so the state stays where it
  // was made.
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  // The command line's switches: complete once the start has applied the words, const from
  // the first to the last step.
  const CommandOptions& options;
  // The values in force, as QUARVO.CFG holds them: from the switches and the readings of
  // the file, changed by the menus and the configuration editor.
  Config config;
  // The MM / INC filtering switch and the original limits.
  Selection selection;
  // The counts and flags of what the run has done so far.
  RunState run;
  // The guard over the files in use: the names in force (the input, select, log and output
  // files of `config`, which it reads where they stand, QUARVO.CFG and SATNAME.DAT) and the
  // files this run has made (backups, FIXED.TLE, FAILED.TXT), which keep their use to the
  // end of the run.
  FilesInUse files;
  // The program's element table, which the loader fills; released while a feature reads the
  // input into a table of its own, and created empty again afterwards.
  ElementTable table;

  // The automated processing run (/P).
  bool automated() const { return options.automated; }
  // One of the runs that do their job without a key press: /P, /C or /E.
  bool unattended() const { return options.unattended(); }
  // Whether the last screen is printed on standard output when the program ends: not for
  // an unattended run that is quiet, nor for one whose output file goes there (/O-).
  bool PrintsFinalScreen() const {
    return options.config_bypass || !unattended() || !(options.quiet || fs::IsStandardOutput(config.output_file));
  }
};

}  // namespace quarvo
