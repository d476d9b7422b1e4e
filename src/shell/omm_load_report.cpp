#include "shell/omm_load_report.h"

#include <string>
#include <vector>

#include "core/element_file_loader.h"
#include "core/format_repair.h"
#include "platform/file_system.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "shell/load_input.h"
#include "shell/log_file.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The records that made no set, copied to FAILED.TXT; the log says where they went, or why
// they could not go there. The run counts them as sets left out of what it writes.
void LeaveOutRecords(AppState& state, const std::vector<std::string>& lines, std::vector<std::string>& log) {
  if (const std::optional<FileUse> use = FileConflict(state, kFailedFileName, FilePurpose::kRepair)) {
    log.push_back("        FAILED to WRITE " + std::string(kFailedFileName) + " (" + std::string(FileUseText(*use)) +
                  ")");
    FailJob(state, kFailedFileName, InUseReason(*use));
    return;
  }
  // The first records left out in this run make the file anew; those of a later input of
  // the same run go after them.
  const int error =
      state.run.sets_left_out > 0 ? fs::AppendLines(kFailedFileName, lines) : fs::WriteAllLines(kFailedFileName, lines);
  if (error != 0) {
    log.push_back("        FAILED to WRITE " + std::string(kFailedFileName) + " (" + ErrorMessage(error) + ")");
    FailJob(state, kFailedFileName, ErrorReason(error));
    return;
  }
  state.files.Made(FileUse::kUnplaced, kFailedFileName);
  state.run.sets_left_out += static_cast<int>(lines.size());
  log.push_back("        " + std::to_string(lines.size()) + (lines.size() == 1 ? " Record" : " Records") +
                " Copied to " + std::string(kFailedFileName));
}

}  // namespace

bool ReportOmmLoad(AppState& state, Screen& screen, const OmmSetsRead& read) {
  const std::string input = state.config.input_file;
  if (!read.malformed.empty()) {
    const std::string form(OmmFormName(read.form));
    FailJob(state, input, "not well-formed " + form + ": " + read.malformed);
    state.table.Create(state.capacity());
    ReportLoadProblem(state, screen, input + " is not well-formed " + form + ": " + read.malformed);
    state.config.input_file.clear();
    return false;
  }
  if (read.rejected.empty()) return true;
  std::vector<std::string> log = {"    The following " + std::string(OmmFormName(read.form)) + " records of " + input +
                                  " could not become element sets:"};
  std::vector<std::string> lines;
  for (const RejectedOmmRecord& rejected : read.rejected) {
    lines.push_back(RejectedRecordText(rejected));
    log.push_back("         " + lines.back());
  }
  LeaveOutRecords(state, lines, log);
  log.push_back(SeparatorLine());
  AppendLog(state, log);
  return true;
}

bool InputIsOmm(const AppState& state) {
  return !state.config.input_file.empty() && CheckFirstSet(state.config.input_file).omm;
}

}  // namespace quarvo
