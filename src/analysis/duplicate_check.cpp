#include "analysis/duplicate_check.h"

#include <string>
#include <vector>

#include "analysis/duplicates.h"
#include "core/element_file_reader.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/paged_list.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/left_out.h"
#include "services/log_file.h"
#include "services/omm_loss_report.h"
#include "services/run_state.h"
#include "services/write_failure.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Where the check writes on the frame of the file utilities.
constexpr layout::Position kLoading = layout::kLoadingNotice;
constexpr int kLoadingWidth = 34;  // cleared after loading
constexpr layout::Position kAboveLoading{10, 27};
constexpr int kAboveLoadingWidth = 26;
constexpr int kStatusRow = layout::kPromptRow;
constexpr int kStatusCol = 3, kStatusWidth = 61;
constexpr int kCounterCol = 49;
// The heading over the list, and the part of its row cleared when there is no list.
constexpr LabelledText kChecking[] = {
    {kStatusRow, 29, "Checking Element Set", ColorRole::kBorderOnMenu},
    {layout::kWorkRows.first, 31, "Duplicate Elements"},
};
constexpr layout::Area kHeadingClear{{layout::kWorkRows.first, layout::kWorkRows.first}, 3, 58};
constexpr LabelledText kNoDuplicates[] = {{kLoading.row, kLoading.col, "NO DUPLICATE ELEMENTS FOUND"}};
// The duplicated satellites: two columns of seven rows, the fifteenth entry over the first
// and so on, without a pause (the whole list is in the log).
constexpr ListLayout kEntries{.first_row = 7, .rows = 7, .first_col = 4, .col_step = 40, .columns = 2};
constexpr int kListEnd = kEntries.first_row + kEntries.rows;  // the first row below the list
// What went wrong stands on the last work-area rows, below the list, in columns 3 to 79.
constexpr int kLastProblemRow = layout::kWorkRows.last;
constexpr int kProblemCol = 3;
constexpr int kProblemWidth = layout::kScreenCols - kProblemCol;

// A problem on the screen (from the last work-area row up) and in the log.
class Problems {
 public:
  // `text` for the screen and the log; the file and the plain reason for the job's failure.
  void Report(const Config& config, RunState& run, std::string text, std::string_view file, std::string_view reason) {
    AppendLog(config, run, {"    " + text, SeparatorLine()});
    FailJob(run, file, reason);
    texts_.push_back(std::move(text));
  }
  void Show(const ColorScheme& colors, Screen& screen) const {
    int row = kLastProblemRow + 1 - static_cast<int>(texts_.size());
    for (const auto& text : texts_) {
      if (row > kListEnd) screen.WriteAt(row, kProblemCol, FitWidth(text, kProblemWidth), colors.main);
      ++row;
    }
  }

 private:
  std::vector<std::string> texts_;
};

std::vector<std::string> ReportLines(const std::vector<std::string>& entries) {
  std::vector<std::string> lines;
  if (entries.empty()) {
    lines.push_back("    No Duplicates Found");
  } else {
    // The heading's text is fixed; the input file's name stands in the check's first log line.
    lines.push_back("    The Following Satellites were duplicated in the file input file");
    for (const auto& entry : entries) lines.push_back(Blanks(11) + entry);
  }
  lines.push_back(SeparatorLine());
  return lines;
}

}  // namespace

SetsRead CheckDuplicates(const Config& config, RunState& run, FilesInUse& files, Screen& screen, int capacity) {
  if (config.input_file.empty()) return std::nullopt;
  Problems problems;

  screen.WriteAt(kLoading.row, kLoading.col, layout::kLoadingElements, config.colors.main);
  DrawBoxRow(screen, layout::kFrameBottomRow, layout::kFrameLeft, layout::kFrameRight, BoxLine::kBottom,
             config.colors.border, config.colors.border);
  screen.WriteAt(kStatusRow, kStatusCol, Blanks(kStatusWidth), config.colors.menu);
  screen.SetColors(config.colors.main);

  ElementTable table(capacity);
  const SetReadResult read = ReadElementSets(config.input_file, table);
  LeaveOutUnreadSets(config, run, files, config.input_file, read);
  screen.WriteAt(kLoading.row, kLoading.col, Blanks(kLoadingWidth));
  const std::string read_problem = ReadProblemText(config.input_file, read);
  if (read.error != 0 || read.sets == 0) {
    problems.Report(config, run, read_problem, config.input_file, ReadProblemReason(read));
    problems.Show(config.colors, screen);
    return read.sets;
  }
  AppendLog(config, run, {"    " + config.input_file + " Read into Array for DUPLICATE Check", HyphenLine()});
  if (!read_problem.empty()) problems.Report(config, run, read_problem, config.input_file, ReadProblemReason(read));

  screen.WriteAt(kAboveLoading.row, kAboveLoading.col, Blanks(kAboveLoadingWidth));
  DrawTexts(screen, config.colors, kChecking);

  const DuplicateResult result = FindDuplicates(table);
  screen.SetColors(config.colors.main);
  PagedList(kEntries).ShowAll(screen, result.entries, {});
  screen.SetColors(config.colors.menu);
  screen.WriteAt(kStatusRow, kCounterCol, PlainNumber(table.count()), BorderOnMenu(config.colors));

  // A file in use (the file being checked, the log, the select file) is never written over
  // nor removed.
  const std::optional<FileUse> nodups_use = files.Conflict(kNoDupsFile, FilePurpose::kNewFile);
  if (!result.entries.empty()) {
    if (nodups_use) {
      problems.Report(config, run,
                      std::string(kNoDupsFile) + " not written -- it is " + std::string(FileUseText(*nodups_use)),
                      kNoDupsFile, InUseReason(*nodups_use));
    } else {
      const bool replacing = fs::Exists(kNoDupsFile);
      if (int error = WriteElementFile(kNoDupsFile, result.kept, FormatReadFrom(result.kept)); error != 0) {
        AppendLog(config, run, ReportLines(result.entries));
        problems.Report(config, run, WriteFailureText(kNoDupsFile, error, replacing), kNoDupsFile,
                        WriteFailureReason(error, replacing));
        problems.Show(config.colors, screen);
        screen.SetColors(config.colors.main);
        return read.sets;
      }
    }
  }
  AppendLog(config, run, ReportLines(result.entries));
  if (!result.entries.empty() && !nodups_use) LogOmmLosses(config, run, result.kept, FormatReadFrom(result.kept));

  if (result.entries.empty()) {
    screen.SetColors(config.colors.main);
    ClearArea(screen, kHeadingClear);
    DrawTexts(screen, config.colors, kNoDuplicates);
    // An older NODUPS.TLE would stand for a file that no longer has duplicates.
    if (!nodups_use) fs::DeleteFile(kNoDupsFile);
  }
  problems.Show(config.colors, screen);
  screen.SetColors(config.colors.main);
  return read.sets;
}

}  // namespace quarvo
