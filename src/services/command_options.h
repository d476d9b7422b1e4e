#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/element_set.h"
#include "services/output_format.h"

namespace quarvo {

// The switches of the command line, as they were given. The start fills them once from the
// words of the command line (ApplySwitch), before anything is read or written, and makes
// the names and values among them the ones in force; for the rest of the run they are held
// const: the features and the menus read them, nothing changes them.
struct CommandOptions {
  // The file names given with /I, /O, /L and /S, "" when not given (the last of each).
  std::string input_file;
  // Every /I name in the order given: an unattended run reads them all, in that order, as
  // one catalogue.
  std::vector<std::string> input_files;
  std::string output_file;
  std::string log_file;
  std::string select_file;
  // /N or /A, the last one given: it wins over line 4 of QUARVO.CFG at the first reading.
  std::optional<OutputFormat> output_format;

  bool automated = false;          // /P
  bool verify_correct = false;     // /V
  bool auto_conversion = false;    // /C
  bool epoch_day_run = false;      // /E
  float utc_offset = 0.0f;         // the offset after /E, as given ("/E" alone: 0)
  bool exact_output_name = false;  // /F: the output file keeps the name given, no epoch day
  bool strip_plus = false;         // /B
  bool monochrome = false;         // /M (or NO_COLOR): QUARVO.CFG's colours are not applied
  bool config_bypass = false;      // /X
  int plus_value = 0;              // the value "+" counts in a check digit: 0, or 2 after /Z
  bool quiet = false;              // --quiet or -q: a finished unattended run prints nothing
  // --newest: an unattended run keeps only the newest set of each catalog number of its
  // input, by the duplicate check's rule.
  bool keep_newest = false;
  // The capacity of the element table, every working table and the select file for the
  // run: --max-sets=N, or QUARVO_MAX_SETS=N in the environment; 1000 without either.
  int max_sets = kTableCapacity;

  // One of the runs that do their job without a key press: /P, /C or /E.
  bool unattended() const { return automated || auto_conversion || epoch_day_run; }
};

}  // namespace quarvo
