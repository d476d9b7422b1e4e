#include "analysis/duplicate_check.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/duplicates.h"
#include "core/element_file_reader.h"
#include "platform/file_system.h"
#include "screen/cp437.h"
#include "screen/number_format.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/log_file.h"

namespace quarvo {

namespace {

// Where the check writes on the frame of the file utilities.
constexpr int kLoadingRow = 11, kLoadingCol = 28;
constexpr int kStatusRow = 18;
constexpr int kCounterCol = 49;
// The list of duplicated satellites: two columns of seven rows.
constexpr int kListTop = 7, kListEnd = 14;  // kListEnd: one past the last row
constexpr int kLeftListCol = 4, kRightListCol = 44;
// What went wrong stands on the last work-area rows, below the list.
constexpr int kLastProblemRow = 16;

ColorPair BorderOnMenu(const AppState& state) { return ColorPair{state.colors.border.fg, state.colors.menu.bg}; }

bool IsSameFile(std::string_view a, std::string_view b) {
  std::error_code ec;
  return std::filesystem::equivalent(fs::ResolvePath(a), fs::ResolvePath(b), ec);
}

// A problem on the screen (from the last work-area row up) and in the log.
class Problems {
 public:
  void Report(AppState& state, std::string text) {
    AppendLog(state, {"    " + text, SeparatorLine()});
    if (state.job_failure.empty()) state.job_failure = text;
    texts_.push_back(std::move(text));
  }
  void Show(const AppState& state, Screen& screen) const {
    int row = kLastProblemRow + 1 - static_cast<int>(texts_.size());
    for (const auto& text : texts_) {
      if (row > kListEnd) screen.WriteAt(row, 3, FitWidth(text, 77), state.colors.main);
      ++row;
    }
  }

 private:
  std::vector<std::string> texts_;
};

// The entries in two columns of seven, the fifteenth over the first, without a pause.
void ShowEntries(const AppState& state, Screen& screen, const std::vector<std::string>& entries) {
  int row = kListTop, col = kLeftListCol;
  for (const auto& entry : entries) {
    if (row == kListEnd) {
      row = kListTop;
      col = col == kLeftListCol ? kRightListCol : kLeftListCol;
    }
    screen.WriteAt(row, col, FitWidth(entry, kDuplicateEntryWidth), state.colors.main);
    screen.SetColors(state.colors.menu);
    ++row;
  }
}

std::vector<std::string> ReportLines(const AppState& state, const std::vector<std::string>& entries) {
  std::vector<std::string> lines;
  if (entries.empty()) {
    lines.push_back("    No Duplicates Found");
  } else {
    lines.push_back("    The Following Satellites were duplicated in the file " + state.input_file);
    for (const auto& entry : entries) lines.push_back(Blanks(11) + entry);
  }
  lines.push_back(SeparatorLine());
  return lines;
}

std::string WriteFailure(int error, bool replacing) {
  std::string text = "FAILED to WRITE " + std::string(kNoDupsFile) + " (" + fs::ErrorMessage(error) + ")";
  if (replacing) text += " -- file left unchanged";
  return text;
}

}  // namespace

void CheckDuplicates(AppState& state, Screen& screen, int capacity) {
  if (state.input_file.empty()) return;
  Problems problems;

  screen.WriteAt(kLoadingRow, kLoadingCol, "LOADING SATELLITE ELEMENTS", state.colors.main);
  screen.WriteAt(25, 1,
                 std::string(1, cp437::kBottomLeft) + std::string(78, cp437::kHorizontal) + cp437::kBottomRight,
                 state.colors.border);
  screen.WriteAt(kStatusRow, 3, Blanks(61), state.colors.menu);
  screen.SetColors(state.colors.main);

  ElementTable table(capacity);
  const SetReadResult read = ReadElementSets(state.input_file, table);
  state.element_count = read.sets;
  screen.WriteAt(kLoadingRow, kLoadingCol, Blanks(34));
  const std::string read_problem = ReadProblemText(state.input_file, read);
  if (read.error != 0 || read.sets == 0) {
    problems.Report(state, read_problem);
    problems.Show(state, screen);
    return;
  }
  AppendLog(state, {"    " + state.input_file + " Read into Array for DUPLICATE Check", HyphenLine()});
  if (!read_problem.empty()) problems.Report(state, read_problem);

  screen.WriteAt(10, 27, Blanks(26));
  screen.WriteAt(kStatusRow, 29, "Checking Element Set", BorderOnMenu(state));
  screen.WriteAt(6, 31, "Duplicate Elements", state.colors.main);

  const DuplicateResult result = FindDuplicates(table);
  ShowEntries(state, screen, result.entries);
  screen.WriteAt(kStatusRow, kCounterCol, PlainNumber(table.count()), BorderOnMenu(state));

  const bool nodups_is_input = IsSameFile(kNoDupsFile, state.input_file);
  if (!result.entries.empty()) {
    if (nodups_is_input) {
      problems.Report(state, std::string(kNoDupsFile) + " not written -- it is the input file");
    } else {
      std::vector<std::string> lines;
      lines.reserve(result.kept.size() * 3);
      for (const auto& set : result.kept) {
        for (auto& line : SetAsLines(set)) lines.push_back(std::move(line));
      }
      const bool replacing = fs::Exists(kNoDupsFile);
      if (int error = fs::ReplaceFile(kNoDupsFile, "", lines); error != 0) {
        AppendLog(state, ReportLines(state, result.entries));
        problems.Report(state, WriteFailure(error, replacing));
        problems.Show(state, screen);
        screen.SetColors(state.colors.main);
        return;
      }
    }
  }
  AppendLog(state, ReportLines(state, result.entries));

  if (result.entries.empty()) {
    screen.WriteAt(6, 3, Blanks(58), state.colors.main);
    screen.WriteAt(kLoadingRow, kLoadingCol, "NO DUPLICATE ELEMENTS FOUND");
    // An older NODUPS.TLE would stand for a file that no longer has duplicates.
    if (!nodups_is_input) fs::DeleteFile(kNoDupsFile);
  }
  problems.Show(state, screen);
  screen.SetColors(state.colors.main);
}

}  // namespace quarvo
