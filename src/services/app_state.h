#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/element_set.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "screen/layout.h"  // ColorScheme, the four colour roles
#include "services/command_options.h"
#include "services/config.h"
#include "services/output_format.h"
#include "services/run_state.h"

namespace quarvo {

// The selection criteria of this run beside the limits in force (Config::limits): whether
// the MM / INC window filters the sets, and the limits "Get Original Defaults" restores.
// The switch starts off and only the menus toggle it (it is never saved); the original
// limits are the built-in ones until the start replaces each by the limit QUARVO.CFG gives,
// if any.
struct Selection {
  bool filtering = false;  // shown as "ON " or "OFF"
  LimitTexts original_limits{"13", "17", "28", "152"};
};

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

// A switch as the screens show it: "ON " or "OFF" (three characters), "YES" or "NO".
inline const char* OnOffText(bool on) { return on ? "ON " : "OFF"; }
inline const char* YesNoText(bool yes) { return yes ? "YES" : "NO"; }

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

// Whether the input is standard input, or the repaired file made of it, which nothing
// replaces: an unattended run strips and corrects its sets in memory then, with no backup,
// and the next step takes them from there.
inline bool InputStaysInMemory(const Config& config, const RunState& run) {
  return run.input_from_standard_input || fs::IsStandardInput(config.input_file);
}

// /M and every automated run: all three pairs 7 on 0, blinking white.
inline void SetMonochrome(Config& config) { config.colors = ColorScheme{}; }

}  // namespace quarvo
