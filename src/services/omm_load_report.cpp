/*
 * Turns the outcome of an OMM load into what the run records and shows. A malformed message fails
 * the job, empties the table and drops the input name; otherwise the rejected records go to
 * LeaveOut in one batch and the load stands. A separate test tells OMM input by checking the first
 * set of the file.
 */
#include "services/omm_load_report.h"

#include <string>
#include <vector>

#include "core/element_file_loader.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "core/format_repair.h"
#include "files/file_system.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/error_trap.h"
#include "services/left_out.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/text.h"

namespace quarvo {

bool ReportOmmLoad(const CommandOptions& options, Config& config, RunState& run, FilesInUse& files, ElementTable& table,
                   Screen& screen, const OmmSetsRead& read) {
  const std::string input = config.input_file;
  // Malformed input returns from this branch, so its rejected records, if any, are neither copied
  // nor counted.
  if (!read.malformed.empty()) {
    const std::string form(OmmFormName(read.form));
    FailJob(run, input, "not well-formed " + form + ": " + read.malformed);
    table.Create(options.max_sets);
    ReportLoadProblem(options, config, run, screen, input + " is not well-formed " + form + ": " + read.malformed);
    // Cleared only after the report, which is handed this same configuration.
    config.input_file.clear();
    return false;
  }
  if (read.rejected.empty()) return true;
  // The records that made no set, copied to FAILED.TXT; the run counts them as sets left
  // out of what it writes.
  std::vector<LeftOut> records;
  records.reserve(read.rejected.size());
  for (const RejectedOmmRecord& rejected : read.rejected) {
    std::string text = RejectedRecordText(rejected);
    records.push_back(LeftOut{{text}, "         " + text, true});
  }
  LeaveOut(config, run, files, input, records,
           "    The following " + std::string(OmmFormName(read.form)) + " records of " + input +
               " could not become element sets:");
  return true;
}

// The empty name is tested first, so CheckFirstSet is not called without a file name.
bool InputIsOmm(const Config& config) { return !config.input_file.empty() && CheckFirstSet(config.input_file).omm; }

}  // namespace quarvo
