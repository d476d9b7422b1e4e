#include "shell/omm_load_report.h"

#include <string>
#include <vector>

#include "core/element_file_loader.h"
#include "core/format_repair.h"
#include "platform/file_system.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "shell/log_file.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr LabelledText kNotWellFormedTexts[] = {
    {12, 26, "ERROR in SATELLITE DATA FORMAT", ColorRole::kInForce},
};
constexpr int kPlaceRow = 13;
constexpr layout::Position kPause{23, 31};

void PauseUnlessAutomated(AppState& state, Screen& screen) {
  if (state.automated()) return;
  PauseForKey(screen, Pause{.at = kPause,
                            .colors = ColorPair{state.config.colors.blink, state.config.colors.main.bg},
                            .wait = PauseWait::kKeyOnly,
                            .after = state.config.colors.main});
}

// The records that made no set, copied to FAILED.TXT; the log says where they went, or why
// they could not go there. The run counts them as sets left out of what it writes.
void LeaveOutRecords(AppState& state, const std::vector<std::string>& lines, std::vector<std::string>& log) {
  if (const std::optional<FileUse> use = FileConflict(state, kFailedFileName, FilePurpose::kRepair)) {
    log.push_back("        FAILED to WRITE " + std::string(kFailedFileName) + " (" + std::string(FileUseText(*use)) +
                  ")");
    FailJob(state, kFailedFileName, InUseReason(*use));
    return;
  }
  if (const int error = fs::WriteAllLines(kFailedFileName, lines); error != 0) {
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
    AppendLog(state, {"    " + input + " is not well-formed " + form + ": " + read.malformed, SeparatorLine()});
    FailJob(state, input, "not well-formed " + form + ": " + read.malformed);
    screen.ClearScreen();
    DrawTexts(screen, state.config.colors, kNotWellFormedTexts);
    const std::string shown = Left("Not well-formed " + form + ": " + read.malformed, Screen::kCols);
    screen.WriteAt(kPlaceRow, layout::CentredCol(static_cast<int>(shown.size())), shown);
    state.config.input_file.clear();
    state.table.Create(state.capacity());
    PauseUnlessAutomated(state, screen);
    return false;
  }
  if (read.rejected.empty()) return true;
  std::vector<std::string> log = {"    The following " + std::string(OmmFormName(read.form)) +
                                  " records of " + input + " could not become element sets:"};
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
