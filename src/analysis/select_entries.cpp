/*
 * Reads the satellite select file into fixed-width entries and later supplies the name a chosen
 * set is written under. Loading ends with entries or with a problem text, and either way with a
 * log line. A file that opens but has no usable line also fails the job.
 */
#include "analysis/select_entries.h"

#include <algorithm>

#include "core/element_set.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/error_trap.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/text.h"

namespace quarvo {

std::string NameForEntry(const std::string& entry, const ElementSet& set) {
  // The entry "07530: OSCAR 7" gives "OSCAR 7"; a blank name text falls back to the set's own
  // name.
  std::string name = Trim(Mid(entry, 7, 20));
  return name.empty() ? TrimRight(set.name) : name;
}

namespace {

// The notice over the loading notice of the input, which it clears first.
constexpr layout::Area kLoadingNoticeArea{
    {layout::kLoadingNotice.row, layout::kLoadingNotice.row}, layout::kLoadingNotice.col, 28};

}  // namespace

SelectEntries LoadSelectEntries(const Config& config, RunState& run, Screen& screen, int capacity) {
  ClearArea(screen, kLoadingNoticeArea);
  screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, layout::kLoadingSelectFile);
  // Cleared first, so a missing name or a failed open leaves no count from an earlier load.
  run.select_count = 0;
  SelectEntries result;
  if (config.select_file.empty()) {
    result.problem = "No satellite select file named";
  } else {
    fs::TextReader reader;
    if (int error = reader.Open(config.select_file)) {
      result.problem = config.select_file + ": " + ErrorMessage(error);
    } else {
      while (!reader.AtEnd()) {
        // Tested before the next line is read, so a file of exactly `capacity` lines still loads.
        if (static_cast<int>(result.entries.size()) >= capacity) throw TableOverflow{config.select_file};
        // Every entry gets the full width, which the test of entry[5] below relies on, even for an
        // empty line.
        result.entries.push_back(FitWidth(reader.NextLine(), kSelectEntryWidth));
      }
      run.select_count = static_cast<int>(result.entries.size());
      // Not one line in the NNNNN:NAME form (binary data, empty lines, some other text):
      // nothing in it can choose a satellite.
      const bool any_select_line = std::any_of(result.entries.begin(), result.entries.end(),
                                               [](const std::string& entry) { return entry[5] == ':'; });
      // One line with the colon in place is enough to keep them all, other lines included.
      if (!any_select_line) {
        result.entries.clear();
        result.no_select_lines = true;
        result.problem = config.select_file + " holds no select file lines";
        AppendLog(config, run, {"    " + result.problem, SeparatorLine()});
        FailJob(run, config.select_file, "holds no select file lines");
        return result;
      }
      AppendLog(config, run, {"    " + config.select_file + " Satellite Select File Read into Array", SeparatorLine()});
      return result;
    }
  }
  AppendLog(config, run, {"    " + result.problem, SeparatorLine()});
  return result;
}

}  // namespace quarvo
