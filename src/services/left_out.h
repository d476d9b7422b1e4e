#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvo {

class FilesInUse;
struct Config;
struct RunState;
struct SetReadResult;

// A set, or lines, of an input file that a step leaves out of everything it writes.
struct LeftOut {
  std::vector<std::string> lines;  // as they were read
  std::string why;                 // the log line that names it and says why ("": named already)
  bool is_set = true;              // a whole set; otherwise lines that make no set
};

// Copies what a step leaves out of the file `source` to FAILED.TXT, the one file of the
// run's left-out sets and lines: created anew by the first of this run (unless the repair
// made it already), appended to by the later ones. The log gets `heading` (or "Left out of"
// the source), each item's `why` and where the lines went; the run counts them for its end
// (RunState::sets_left_out). An item already left out of the same file in this run is
// passed over. When FAILED.TXT cannot be written (in use for something else, a failed
// write) the lines are lost: the log and the job's failure say so, and false is returned.
bool LeaveOut(const Config& config, RunState& run, FilesInUse& files, std::string_view source,
              const std::vector<LeftOut>& items, std::string_view heading = {});

// Leaves out the damaged sets and the lines of a last set cut short that a read of `source`
// found (SetReadResult::damaged, leftover); each damaged set named by its number in the file,
// its catalog number and its fault.
bool LeaveOutUnreadSets(const Config& config, RunState& run, FilesInUse& files, std::string_view source,
                        const SetReadResult& read);

// How the end of a run that left something out reads on standard error: "done, but 2 sets
// left out, listed in FAILED.TXT" (lines that make no set counted as lines); "" when nothing
// was left out.
std::string LeftOutText(const RunState& run);

}  // namespace quarvo
