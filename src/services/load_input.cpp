#include "services/load_input.h"

#include <string>
#include <vector>

#include "core/amsat_format.h"
#include "core/element_file_loader.h"
#include "core/element_file_reader.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "core/format_repair.h"
#include "core/satellite_names.h"
#include "core/select_file.h"
#include "files/file_system.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/error_trap.h"
#include "services/left_out.h"
#include "services/log_file.h"
#include "services/omm_load_report.h"
#include "services/run_state.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The load's messages stand on a cleared screen (or over the screen of the step that
// loads), in the colours in force, around row 13; the pause below them on row 23.
constexpr std::string_view kFormatError = "ERROR in SATELLITE DATA FORMAT";
constexpr LabelledText kFormatErrorTexts[] = {
    {12, 26, kFormatError, ColorRole::kInForce},
    {14, 26, "  Check Log File for Report", ColorRole::kInForce},
};
constexpr LabelledText kBlankLinesTexts[] = {
    {12, 26, kFormatError, ColorRole::kInForce},
    {13, 30, "   BLANK LINES FOUND", ColorRole::kInForce},
};
constexpr int kProblemRow = 13;                       // the problem, centred
constexpr layout::Position kBlankLineNumber{14, 28};  // " on Line 12 of InputFile"
constexpr layout::Position kLoadPause{23, 31};

// "Any Key to Continue " blinking at the bottom and a key, so that a message on a cleared
// screen can be read; not in an automated run.
void PauseUnlessAutomated(const CommandOptions& options, const ColorScheme& colors, Screen& screen) {
  if (options.automated) return;
  PauseForKey(screen, Pause{.at = kLoadPause,
                            .colors = ColorPair{colors.blink, colors.main.bg},
                            .wait = KeyWait::kKeyOnly,
                            .after = colors.main});
}

// The format error on a cleared screen with `problem` centred below it (cut to the row).
void ShowFormatProblem(const ColorScheme& colors, Screen& screen, const std::string& problem) {
  screen.ClearScreen();
  DrawTexts(screen, colors, kFormatErrorTexts);
  const std::string shown = Left(problem, Screen::kCols);
  screen.WriteAt(kProblemRow, layout::CentredCol(static_cast<int>(shown.size())), shown);
}

// How a repair of the input ended.
enum class RepairEnd {
  kRepaired,    // FIXED.TLE is the input now, to be loaded
  kUnreadable,  // the input could not be read: nothing loaded, the element count stays
  kUnwritten,   // the repair could not be written: the input is dropped, no sets loaded
};

// What a load that ends with the repair leaves of the element count.
SetsRead SetsAfter(RepairEnd end) { return end == RepairEnd::kUnwritten ? SetsRead{0} : std::nullopt; }

// One load of the input file into the program's table, with the parts of the run it
// reports to.
class InputLoad {
 public:
  InputLoad(const CommandOptions& options, Config& config, RunState& run, FilesInUse& files, ElementTable& table,
            Screen& screen)
      : options_(options), config_(config), run_(run), files_(files), table_(table), screen_(screen) {}

  LoadedInput Run();

 private:
  SetsRead Load();
  void ReportBlankLines(int set, int line);
  void ReportBadSets(const std::vector<DamagedSet>& bad_sets);
  void ReportRepairNotWritten(std::vector<std::string> log, const std::string& text, const std::string& file,
                              const std::string& reason);
  RepairEnd RepairInput();
  SetsRead ReportLoad(const LoadResult& load, const std::string& given);

  const CommandOptions& options_;
  Config& config_;
  RunState& run_;
  FilesInUse& files_;
  ElementTable& table_;
  Screen& screen_;
  int repairs_not_loaded_ = 0;
};

// A blank line (line `line` of the file) where a line of the set numbered `set` belongs:
// the file is unusable, its name is cleared and nothing stays loaded; the job fails, the
// reason giving the line.
void InputLoad::ReportBlankLines(int set, int line) {
  repairs_not_loaded_ = 0;
  FailJob(run_, config_.input_file, "blank lines found at line " + std::to_string(line));
  screen_.ClearScreen();
  DrawTexts(screen_, config_.colors, kBlankLinesTexts);
  screen_.WriteAt(kBlankLineNumber.row, kBlankLineNumber.col, " on Line" + PlainNumber(set) + "of InputFile");
  AppendLog(config_, run_, {"    " + config_.input_file + " Failed Check -- Blank Lines Found", SeparatorLine()});
  config_.input_file.clear();
  PauseUnlessAutomated(options_, config_.colors, screen_);
  table_.Create(options_.max_sets);
}

// The badly formatted sets, left out of the table: listed in the log under the heading of
// the list, each with its catalog number, name, number in the file and fault, and copied to
// FAILED.TXT.
void InputLoad::ReportBadSets(const std::vector<DamagedSet>& bad_sets) {
  std::vector<LeftOut> items;
  items.reserve(bad_sets.size());
  for (const DamagedSet& bad : bad_sets) {
    items.push_back(LeftOut{{bad.name, bad.line1, bad.line2},
                            "         " + std::string(FieldOf(bad.line1, nasa::kCatalogNumber)) + ":" +
                                SetName(bad.name).str() + " set # " + NumberText(bad.ordinal) + " -- " +
                                bad.fault.Text(),
                            true});
  }
  LeaveOut(config_, run_, files_, config_.input_file, items, "    The following element sets were badly formatted:");
  DrawTexts(screen_, config_.colors, kFormatErrorTexts);
}

// "1 Line", "3 Lines" and the like.
std::string LinesText(int count) { return std::to_string(count) + (count == 1 ? " Line" : " Lines"); }

// The repaired file could not be written (`text` says why, `reason` for standard error);
// there is no report of a repair. The input cannot be loaded without it: the screen and the
// log say so, and the program goes on without a file (no sets loaded). No repair stands to
// be loaded either (an older FIXED.TLE, or the file in use that refused it): the repair
// counts as none.
void InputLoad::ReportRepairNotWritten(std::vector<std::string> log, const std::string& text, const std::string& file,
                                       const std::string& reason) {
  repairs_not_loaded_ = 0;
  log.push_back("    " + text);
  log.push_back(SeparatorLine());
  AppendLog(config_, run_, log);
  FailJob(run_, file, reason);
  ShowFormatProblem(config_.colors, screen_, text);
  config_.input_file.clear();
  PauseUnlessAutomated(options_, config_.colors, screen_);
}

// Repairs the input into FIXED.TLE, which becomes the input.
RepairEnd InputLoad::RepairInput() {
  ++repairs_not_loaded_;
  screen_.ClearScreen();
  screen_.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, "Correcting Element File");
  RepairResult repair = RepairElementFile(config_.input_file, SatelliteNames::Read(), files_);
  // A repair file in use (the input named FIXED.TLE, this run's log) is left as it is.
  if (repair.in_use) {
    ReportRepairNotWritten(
        {}, "FAILED to WRITE " + repair.unwritten_file + " (" + std::string(FileUseText(*repair.in_use)) + ")",
        repair.unwritten_file, InUseReason(*repair.in_use));
    return RepairEnd::kUnwritten;
  }
  ErrorTrap(run_.errors, repair.open_error, config_.input_file);
  if (!repair.opened()) return RepairEnd::kUnreadable;
  std::vector<std::string> log = repair.name_log;
  if (repair.write_error != 0) {
    ReportRepairNotWritten(log,
                           "FAILED to WRITE " + repair.unwritten_file + " (" + ErrorMessage(repair.write_error) + ")",
                           repair.unwritten_file, ErrorReason(repair.write_error));
    return RepairEnd::kUnwritten;
  }
  files_.Made(FileUse::kRepaired, kFixedFileName);
  if (repair.failed_lines > 0) files_.Made(FileUse::kUnplaced, kFailedFileName);
  run_.lines_left_out += repair.failed_lines;
  log.push_back("        " + config_.input_file + " Had an ERROR. File Reprocessed and Copied to FIXED.TLE");
  log.emplace_back(repair.name_file_available ? "        SATNAME.DAT found and used for Name Corrections"
                                              : "        SATNAME.DAT not found -- No name corrections possible.");
  if (repair.failed_lines > 0) {
    log.push_back("        " + LinesText(repair.failed_lines) + " Not Placed in FIXED.TLE Copied to FAILED.TXT");
  }
  log.push_back(SeparatorLine());
  AppendLog(config_, run_, log);
  config_.input_file = kFixedFileName;
  screen_.ClearScreen();
  return RepairEnd::kRepaired;
}

// Reports the load of the input into the table. Badly formatted sets are kept and listed
// in the log; a blank line ends the load as a failure; a file that ends inside a set keeps
// the sets before it. `given` is the file the user named, which a repair has put into
// FIXED.TLE. Returns the sets loaded (none when the file could not be opened).
SetsRead InputLoad::ReportLoad(const LoadResult& load, const std::string& given) {
  ErrorTrap(run_.errors, load.open_error, config_.input_file);
  if (load.open_error != 0) return std::nullopt;
  repairs_not_loaded_ = 0;
  if (load.omm && !ReportOmmLoad(options_, config_, run_, files_, table_, screen_, *load.omm)) return 0;
  if (!load.bad_sets.empty()) ReportBadSets(load.bad_sets);
  if (load.blank_line_set > 0) {
    ReportBlankLines(load.blank_line_set, load.blank_line);
    return 0;
  }
  // Sets the flag and ends the program.
  if (load.overflow) ErrorTrap(run_.errors, fs::kSubscriptOutOfRange, config_.input_file);
  if (load.sets == 0 && load.leftover_lines == 0 && load.bad_sets.empty()) {
    // Nothing of the file the user named became a set: the reason names that file (not the
    // repair's FIXED.TLE), and an AMSAT file is one to convert.
    const bool amsat = IsAmsatFile(given);
    ReportLoadProblem(options_, config_, run_, screen_,
                      given + " holds no element sets" + (amsat ? " -- AMSAT form: convert it with /C" : ""));
    FailJob(run_, given, amsat ? "holds no element sets, AMSAT form: convert it with /C" : "holds no element sets");
    return 0;
  }
  if (load.sets == 0 || load.leftover_lines > 0) {
    SetReadResult read;
    read.sets = load.sets;
    read.leftover_lines = load.leftover_lines;
    read.leftover = load.leftover;
    ReportLoadProblem(options_, config_, run_, screen_, ReadProblemText(config_.input_file, read));
    LeaveOutUnreadSets(config_, run_, files_, config_.input_file, read);
    return load.sets;
  }
  // The whole file is in the table, as a plain read of it would give it (which keeps no set
  // when none has the element set format).
  run_.table_is_input_file = options_.unattended() && HoldsElementData(table_.sets());
  return load.sets;
}

LoadedInput InputLoad::Run() {
  const SetsRead sets = Load();
  return LoadedInput{sets, repairs_not_loaded_};
}

SetsRead InputLoad::Load() {
  if (config_.input_file.empty()) return std::nullopt;
  const std::string given = config_.input_file;
  run_.errors.ClearFileFlags();
  FirstSetCheck first = CheckFirstSet(config_.input_file);
  ErrorTrap(run_.errors, first.open_error, config_.input_file);
  if (run_.errors.bad_file_name) run_.errors.file_not_found = true;
  if (run_.errors.file_not_found) return std::nullopt;
  run_.table_is_input_file = false;
  if (first.needs_repair) {
    if (const RepairEnd end = RepairInput(); end != RepairEnd::kRepaired) return SetsAfter(end);
  }
  table_.Create(options_.max_sets);
  LoadResult load = LoadElementSets(config_.input_file, table_);
  // A set out of line further down (a name line missing, a stray line) shifts every set
  // below it: read three lines a set, names would stand in data lines. The file is repaired
  // as a file whose first set is bad, before anything of this load is reported; the repair
  // places only sets in line, so FIXED.TLE is loaded once.
  if (load.open_error == 0 && load.out_of_line_set > 0 && !first.needs_repair) {
    table_.Create(options_.max_sets);
    if (const RepairEnd end = RepairInput(); end != RepairEnd::kRepaired) return SetsAfter(end);
    load = LoadElementSets(config_.input_file, table_);
  }
  return ReportLoad(load, given);
}

}  // namespace

LoadedInput LoadElementFile(const CommandOptions& options, Config& config, RunState& run, FilesInUse& files,
                            ElementTable& table, Screen& screen) {
  return InputLoad(options, config, run, files, table, screen).Run();
}

namespace {

int LastOpenError(const RunState& run) {
  return run.errors.last_error != 0 ? run.errors.last_error : fs::kFileNotFound;
}

}  // namespace

void ReportLoadProblem(const CommandOptions& options, const Config& config, RunState& run, Screen& screen,
                       const std::string& problem) {
  ShowFormatProblem(config.colors, screen, problem);
  AppendLog(config, run, {"    " + problem, SeparatorLine()});
  PauseUnlessAutomated(options, config.colors, screen);
}

void LogNotLoaded(const Config& config, RunState& run, std::string_view name) {
  AppendLog(config, run,
            {"    " + std::string(name) + ": " + ErrorMessage(LastOpenError(run)) + " -- not loaded", SeparatorLine()});
}

std::string OpenFailureReason(const RunState& run) { return ErrorReason(LastOpenError(run)); }

void CountSelectFile(const CommandOptions& options, const Config& config, RunState& run) {
  run.select_count = 0;
  if (config.select_file.empty()) return;
  run.errors.ClearFileFlags();
  SelectCount count = CountSelectLines(config.select_file, options.max_sets);
  ErrorTrap(run.errors, count.open_error, config.select_file);
  if (run.errors.bad_file_name) run.errors.file_not_found = true;
  if (run.errors.file_not_found) return;
  run.select_count = count.lines;
  if (count.overflow) ErrorTrap(run.errors, fs::kSubscriptOutOfRange, config.select_file);
}

SetReadResult ReadInputSets(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded,
                            ElementTable& table) {
  if (!run.table_is_input_file || loaded.count() == 0 || loaded.count() > table.capacity()) {
    run.table_is_input_file = false;
    SetReadResult read = ReadElementSets(config.input_file, table);
    LeaveOutUnreadSets(config, run, files, config.input_file, read);
    return read;
  }
  run.table_is_input_file = false;
  std::swap(table, loaded);
  // The program's table is made again as large as it was.
  loaded.Create(table.capacity());
  SetReadResult taken;
  taken.sets = table.count();
  return taken;
}

void ReleaseTableForStep(const RunState& run, ElementTable& loaded) {
  if (!run.table_is_input_file) loaded.Release();
}

void KeepInputSets(const CommandOptions& options, RunState& run, ElementTable& loaded, ElementTable& table) {
  if (!options.automated) return;
  std::swap(loaded, table);
  run.table_is_input_file = true;
}

void LogReadProblem(const Config& config, RunState& run, std::string_view file_name, const SetReadResult& result) {
  std::string text = ReadProblemText(file_name, result);
  if (!text.empty()) AppendLog(config, run, {"    " + text, SeparatorLine()});
}

}  // namespace quarvo
