#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/element_set.h"
#include "core/error_flags.h"
#include "core/files_in_use.h"
#include "platform/file_system.h"
#include "screen/cell.h"
#include "screen/layout.h"  // ColorScheme, the four colour roles
#include "screen/menu.h"    // MenuCursor, shared by the main menu and the selection criteria menu
#include "shell/command_options.h"
#include "shell/config.h"
#include "shell/output_format.h"

namespace quarvo {

// How far the command line's /N or /A has come: not settled yet (the first reading of
// QUARVO.CFG keeps it over line 4), kept over line 4 (until the configuration editor saves),
// or spent (line 4 decides at every reading), as it is when neither was given.
enum class FormatChoice { kPending, kKept, kSpent };

// The selection criteria of this run beside the limits in force (Config::limits): whether
// the MM / INC window filters the sets, and the limits "Get Original Defaults" restores. The
// switch starts off and only the menus toggle it (it is never saved); the original limits are
// the built-in ones until the start replaces each by the limit QUARVO.CFG gives, if any.
struct Selection {
  bool filtering = false;  // shown as "ON " or "OFF"
  LimitTexts original_limits{"13", "17", "28", "152"};
};

// The application state every feature shares, set up at start and passed by reference.
struct AppState {
  // A run started without switches.
  AppState();
  // A run with the switches `given`, which the state only reads: the start that fills them
  // (ApplySwitch) holds the object itself.
  explicit AppState(const CommandOptions& given) : options(given) {}

  const CommandOptions& options;

  // The values in force, as QUARVO.CFG holds them.
  Config config;
  Selection selection;

  bool write_new_file = false;  // the selective output (main menu item 2) is running

  int element_count = 0;
  int select_count = 0;
  int failure_counter = 0;

  FormatChoice format_choice = FormatChoice::kSpent;
  // The configuration file has been read in this run (or /X asked to go without it): the
  // configuration editor then starts from the values in force instead of reading it first.
  bool config_read = false;

  ErrorFlags errors;
  // Why a feature could not do its job, as the file and a plain reason ("NOPE.TLE: file not
  // found"; "" while all went well). An unattended run that ends with it set exits with
  // status 1 and prints it on standard error.
  std::string job_failure;
  // The files this run has made (backups, FIXED.TLE, FAILED.TXT); with the names in force
  // they are the files in use that FilesInUseNow asks about.
  FilesInUse files;
  // The log was created anew by this run's header, so later reports and a fatal error land
  // in it.
  bool log_open = false;
  // The title line this run's log begins with (the date of the start), once the start has
  // settled the log; and the log name known to hold a beginning already. A log this run
  // starts under another name begins with the title too (AppendLog).
  std::string log_title;
  std::string log_begun;
  ElementTable table{kTableCapacity};
  // In an unattended run: `table` holds exactly the sets of the input file as it stands on
  // disk, all of it (a clean load, or the sets a step has just written there). The next step
  // then takes the sets from it instead of reading the file once more.
  bool table_is_input_file = false;
  MenuCursor cursor;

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
inline void FailJob(AppState& state, std::string_view file, std::string_view reason) {
  if (state.job_failure.empty()) state.job_failure = std::string(file) + ": " + std::string(reason);
}

// The guard over the files in use, with the names in force now (the input, select, log and
// output files, QUARVO.CFG and SATNAME.DAT) and the files this run has made.
const FilesInUse& FilesInUseNow(AppState& state);

// The use of the file `name` that keeps it from `purpose`, or none.
inline std::optional<FileUse> FileConflict(AppState& state, std::string_view name, FilePurpose purpose,
                                           std::initializer_list<FileInUse> also = {}) {
  return FilesInUseNow(state).Conflict(name, purpose, also);
}

// /M and every automated run: all three pairs 7 on 0, blinking white.
inline void SetMonochrome(AppState& state) { state.config.colors = ColorScheme{}; }

}  // namespace quarvo
