/*
 * Records what a step drops from its output: the lines go to one shared file, the reasons to the
 * log, the totals to the run. A read's damaged sets and leftover lines are first turned into
 * items, which then take the same path as items passed in directly. Keys of items already recorded
 * and the totals live in the run state, while the record of files made decides between creating
 * and appending. The closing text is built from those totals alone, so it has to be asked for
 * after the last step.
 */
#include "services/left_out.h"

#include <algorithm>

#include "core/element_file_reader.h"
#include "core/files_in_use.h"
#include "core/format_repair.h"
#include "files/file_system.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "services/write_failure.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

// The key by which an item is known to have been left out already: its file and its lines.
std::string SeenKey(std::string_view source, const LeftOut& item) {
  std::string key(source);
  // The line break keeps line boundaries in the key: "ab", "c" and "a", "bc" give different keys.
  for (const std::string& line : item.lines) key.append("\n").append(line);
  return key;
}

// "1 set", "3 lines" and the like.
std::string Counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

bool LeaveOut(const Config& config, RunState& run, FilesInUse& files, std::string_view source,
              const std::vector<LeftOut>& items, std::string_view heading) {
  // Points into `items`, which must stay unchanged during the call. Keys are recorded only after
  // the write, so equal items within one call are all kept.
  std::vector<const LeftOut*> fresh;
  for (const LeftOut& item : items) {
    if (run.left_out_seen.count(SeenKey(source, item)) == 0) fresh.push_back(&item);
  }
  if (fresh.empty()) return true;

  std::vector<std::string> lines;
  for (const LeftOut* item : fresh) lines.insert(lines.end(), item->lines.begin(), item->lines.end());
  int error = 0;
  std::optional<FileUse> in_use;
  if (files.HasMade(FileUse::kUnplaced)) {
    // The assignment in the next condition fills the outer `in_use`, so the reason for a refusal
    // is still there for the log below.
    error = fs::AppendLines(kFailedFileName, lines);
  } else if (in_use = files.Conflict(kFailedFileName, FilePurpose::kRepair); !in_use) {
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\r\n");
    error = fs::ReplaceFileText(kFailedFileName, "", text);
    // Noted only on success; after a failed first write the next call creates the file instead of
    // appending to it.
    if (error == 0) files.Made(FileUse::kUnplaced, kFailedFileName);
  }

  // Items whose step has named them in its own report already have no `why`.
  std::vector<std::string> log;
  if (std::any_of(fresh.begin(), fresh.end(), [](const LeftOut* item) { return !item->why.empty(); })) {
    log.push_back(heading.empty() ? "    Left out of " + std::string(source) + ":" : std::string(heading));
    for (const LeftOut* item : fresh) {
      if (!item->why.empty()) log.push_back(item->why);
    }
  }
  const bool written = !in_use && error == 0;
  if (written) {
    int sets = 0;
    int loose_lines = 0;
    for (const LeftOut* item : fresh) {
      // Marked as seen only once written, so an item whose write failed is tried again if a later
      // step brings it.
      run.left_out_seen.insert(SeenKey(source, *item));
      if (item->is_set) {
        ++sets;
      } else {
        loose_lines += static_cast<int>(item->lines.size());
      }
    }
    run.sets_left_out += sets;
    run.lines_left_out += loose_lines;
    // Counts items, not lines: one set plus a leftover of two lines logs "2 Entries", while the
    // run gains 1 set and 2 lines.
    log.push_back("    " + Counted(static_cast<int>(fresh.size()), "Entry", "Entries") + " Copied to " +
                  std::string(kFailedFileName));
  } else {
    // A refused file leaves `error` at 0, so `in_use` has to be tested first.
    const std::string why = in_use ? std::string(FileUseText(*in_use)) : fs::ErrorMessage(error);
    log.push_back("    FAILED to WRITE " + std::string(kFailedFileName) + " (" + why + ") -- these are lost");
    FailJob(run, kFailedFileName, in_use ? InUseReason(*in_use) : WriteFailureReason(error, false));
  }
  log.push_back(SeparatorLine());
  AppendLog(config, run, log);
  return written;
}

bool LeaveOutUnreadSets(const Config& config, RunState& run, FilesInUse& files, std::string_view source,
                        const SetReadResult& read) {
  std::vector<LeftOut> items;
  items.reserve(read.damaged.size() + 1);
  for (const DamagedSet& set : read.damaged) {
    items.push_back(LeftOut{{set.name, set.line1, set.line2},
                            "         Set #" + NumberText(set.ordinal) + " (" +
                                std::string(FieldOf(set.line1, nasa::kCatalogNumber)) + "): " + set.fault.Text(),
                            true});
  }
  // All leftover lines form one item, hence the one extra place reserved above.
  if (!read.leftover.empty()) {
    items.push_back(LeftOut{
        read.leftover,
        "         " + Counted(static_cast<int>(read.leftover.size()), "line", "lines") + " of a last set cut short",
        false});
  }
  return items.empty() || LeaveOut(config, run, files, source, items);
}

std::string LeftOutText(const RunState& run) {
  const int sets = run.sets_left_out;
  const int lines = run.lines_left_out;
  if (sets == 0 && lines == 0) return "";
  std::string counted;
  if (sets > 0) counted = Counted(sets, "set", "sets");
  // With 2 sets and 1 line the middle reads "2 sets and 1 line".
  if (sets > 0 && lines > 0) counted += " and ";
  if (lines > 0) counted += Counted(lines, "line", "lines");
  return "done, but " + counted + " left out, listed in " + std::string(kFailedFileName);
}

}  // namespace quarvo
