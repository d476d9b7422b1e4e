#include "services/log_file.h"

#include <string>

#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "services/left_out.h"
#include "services/product.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr int kTitleWidth = 66;  // the date starts in column 67

// The screens that end the program stand on a screen cleared in white on black: the refused
// log name on rows 11 to 14, the farewell on row 1 and a job not done on row 3.
constexpr LabelledText kLogRefusedTexts[] = {
    {11, 1, "  LOG FILE NOT CREATED", ColorRole::kInForce},
    {14, 1, "  Choose another log file name (/L or line 6 of QUARVO.CFG).", ColorRole::kInForce},
};
constexpr layout::Position kRefusedName{13, 1};
constexpr layout::Position kFarewell{1, 1};
constexpr layout::Position kNotDone{3, 1};

// The title of the header, up to the date.
std::string LogTitle() { return FitWidth(std::string("   ") + kProductTitle, kTitleWidth); }

// Whether a first line is the title line of a log's header: the product's name (of this
// version or another) and, from column 67, a date ("MM-DD-YYYY").
bool IsLogTitleLine(std::string_view line) {
  constexpr std::string_view kName = "   Quarvo ";
  if (line.size() != static_cast<std::size_t>(kTitleWidth) + 10 || !line.starts_with(kName)) return false;
  const std::string_view date = line.substr(kTitleWidth);
  for (std::size_t i = 0; i < date.size(); ++i) {
    const bool dash = i == 2 || i == 5;
    if (dash ? date[i] != '-' : (date[i] < '0' || date[i] > '9')) return false;
  }
  return true;
}

// What keeps the file from becoming the log: nothing when it is missing, empty, or a log,
// since creating the log anew under its name then destroys nothing of the user's. A file
// that cannot be read may be anything. What is no file to read (a folder, a pipe) is left
// to the write, which reports why.
std::optional<LogRefusal> NotALog(std::string_view name) {
  fs::TextReader reader;
  const int error = reader.OpenStart(name, kTitleWidth + 12);
  if (error == fs::kFileNotFound) return std::nullopt;
  if (error != fs::kOk) {
    return LogRefusal{"cannot be read (so it may not be a Quarvo log)", "cannot be read, not used as the log"};
  }
  if (reader.size() == 0 || IsLogTitleLine(reader.NextLine())) return std::nullopt;
  return LogRefusal{"is neither empty nor a Quarvo log", "neither empty nor a Quarvo log, not used as the log"};
}

// Whether the log names a file that holds nothing yet (missing or empty).
bool HoldsNothing(std::string_view name) {
  fs::TextReader reader;
  return reader.Open(name) == fs::kFileNotFound || (reader.IsOpen() && reader.size() == 0);
}

// Ends the program before the log is created when its name is refused.
[[noreturn]] void RefuseLogName(const Config& config, Screen& screen, const LogRefusal& refusal) {
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  DrawTexts(screen, config.colors, kLogRefusedTexts);
  // A long name is cut at the row's end rather than run onto the next row.
  screen.WriteAt(kRefusedName.row, kRefusedName.col,
                 FitWidth("  " + config.log_file + " " + refusal.shown + " and stays as it is.", Screen::kCols));
  throw ProgramExit{1, "Quarvo: " + config.log_file + ": " + refusal.reason};
}

// The log's failures end the program, naming the log.
void TrapLogError(const Config& config, RunState& run, int error) {
  if (error == fs::kBadFileName || error == fs::kFileNotFound) {
    ErrorTrap(run.errors, error, config.log_file);
    error = fs::kBadFileNameOrNumber;
  }
  ErrorTrap(run.errors, error, config.log_file);
}

}  // namespace

void AppendLog(const Config& config, RunState& run, const std::vector<std::string>& lines) {
  if (!run.log_title.empty() && !fs::IsSameFile(run.log_begun, config.log_file)) {
    run.log_begun = config.log_file;
    if (HoldsNothing(config.log_file)) {
      std::vector<std::string> begun{run.log_title, SeparatorLine()};
      begun.insert(begun.end(), lines.begin(), lines.end());
      TrapLogError(config, run, fs::AppendLines(config.log_file, begun));
      return;
    }
  }
  TrapLogError(config, run, fs::AppendLines(config.log_file, lines));
}

void AppendLogPieces(const Config& config, RunState& run, const fs::ContentPieces& next) {
  AppendLog(config, run, {});  // a log begun under a new name gets its title first
  TrapLogError(config, run, fs::AppendPieces(config.log_file, next));
}

std::optional<LogRefusal> LogNameRefusal(const FilesInUse& files, std::string_view log_name,
                                         std::initializer_list<FileInUse> also) {
  if (const auto use = files.Conflict(log_name, FilePurpose::kLog, also)) {
    return LogRefusal{"is " + std::string(FileUseText(*use)),
                      "in use as " + std::string(FileUseText(*use)) + ", not used as the log"};
  }
  return NotALog(log_name);
}

std::string LogTitleLine(Screen& screen) { return LogTitle() + screen.Today(); }

void WriteLogHeader(const Config& config, RunState& run, const FilesInUse& files, Screen& screen,
                    std::string_view label) {
  if (const auto refusal = LogNameRefusal(files, config.log_file)) RefuseLogName(config, screen, *refusal);
  run.log_title = LogTitleLine(screen);
  std::vector<std::string> lines{run.log_title, SeparatorLine()};
  if (!label.empty()) lines.emplace_back(label);
  TrapLogError(config, run, fs::WriteAllLines(config.log_file, lines));
  run.log_begun = config.log_file;
  run.log_open = true;
}

void TakeLogWithoutHeader(const Config& config, RunState& run, const FilesInUse& files, Screen& screen) {
  if (const auto refusal = LogNameRefusal(files, config.log_file)) RefuseLogName(config, screen, *refusal);
  run.log_title = LogTitleLine(screen);
}

void QuitProgram(const CommandOptions& options, const Config& config, RunState& run, Screen& screen) {
  screen.ClearScreen();
  AppendLog(config, run, {"", "    end of Log File"});
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  screen.WriteAt(kFarewell.row, kFarewell.col, "Thank you for using Quarvo!");
  // An unattended run whose job was not done says so: the reason on the screen and on
  // standard error, and status 1 for the script that started it.  (Status 0: everything
  // done; 2: done, with something left out, below.)
  if (options.unattended() && !run.job_failure.empty()) {
    const std::string& shown = run.job_failure_shown.empty() ? run.job_failure : run.job_failure_shown;
    screen.WriteAt(kNotDone.row, kNotDone.col, FitWidth("Not done: " + shown, Screen::kCols));
    throw ProgramExit{1, "Quarvo: " + run.job_failure};
  }
  // Done, but sets or lines of the input were left out of what the run wrote: status 2,
  // and how many on standard error, so that a script sees that FAILED.TXT holds them.
  if (const std::string left_out = LeftOutText(run); options.unattended() && !left_out.empty()) {
    std::string shown = left_out;
    shown[0] = 'D';
    screen.WriteAt(kNotDone.row, kNotDone.col, FitWidth(shown, Screen::kCols));
    throw ProgramExit{2, "Quarvo: " + left_out};
  }
  // Keys that ran out led the program here by Esc: what the script wanted done is not known
  // to be done.
  if (screen.terminal().KeysRanOut()) {
    throw ProgramExit{1, "Quarvo: standard input ran out of keys while the program waited for one"};
  }
  throw ProgramExit{0, ""};
}

}  // namespace quarvo
