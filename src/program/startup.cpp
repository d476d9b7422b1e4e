#include "program/startup.h"

#include <cstdlib>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "core/input_size.h"
#include "files/file_system.h"
#include "program/app_state.h"
#include "program/automated_runs.h"
#include "program/command_line.h"
#include "program/ending_screens.h"
#include "program/main_menu.h"
#include "program/merged_inputs.h"
#include "program/standard_streams.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/error_trap.h"
#include "services/features.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The start-up messages stand alone on a cleared screen, in the colours in force: the
// message on row 12 (a problem with the configuration file centred two rows below), the
// pause below it on row 23.
constexpr int kStartMessageRow = 12;
constexpr layout::Position kStartPause{23, 30};
constexpr LabelledText kMissingFileName[] = {{kStartMessageRow, 32, "MISSING FILENAME", ColorRole::kInForce}};
constexpr LabelledText kBadFileName[] = {{kStartMessageRow, 32, "BAD FILENAME", ColorRole::kInForce}};
constexpr LabelledText kMissingConfigFile[] = {
    {kStartMessageRow, 27, "MISSING CONFIGURATION FILE", ColorRole::kInForce}};
constexpr LabelledText kBadConfigFile[] = {
    {kStartMessageRow, 28, "BAD CONFIGURATION FILE", ColorRole::kInForce},
    {kStartMessageRow + 3, 27, "The defaults are used instead", ColorRole::kInForce},
};
constexpr int kConfigProblemRow = kStartMessageRow + 2;

// "MISSING FILENAME" / "BAD FILENAME" and the like: the message, the blinking prompt, one
// key.
void PauseWithMessage(AppState& state, Screen& screen, std::span<const LabelledText> message) {
  screen.ClearScreen();
  DrawTexts(screen, state.config.colors, message);
  PauseForKey(screen, {.at = kStartPause,
                       .colors = BlinkOnMain(state.config.colors),
                       .wait = KeyWait::kKeyOnly,
                       .after = state.config.colors.main});
}

// Reads the configuration file, or pauses on "MISSING CONFIGURATION FILE" and keeps the
// defaults when it cannot be opened. A file that is no configuration file (binary data,
// overlong lines) is not read either: its lines would become file names and colours. The
// reason is returned for the log, which is created only once the configuration is known.
std::string ReadConfigurationAtStart(AppState& state, Screen& screen) {
  state.run.errors.ClearFileFlags();
  fs::TextReader probe;
  ErrorTrap(state.run.errors, probe.Open(kConfigFileName), kConfigFileName);
  probe.Close();
  const bool missing = state.run.errors.file_not_found || state.run.errors.bad_file_name;
  const std::string problem = missing ? "" : ConfigFileProblem();
  if (missing || !problem.empty()) {
    state.run.errors.ClearFileFlags();
    SettleOutputFormat(state);
    state.config.colors.main = kPlainColors;
    screen.SetColors(state.config.colors.main);
    screen.ClearScreen();
    if (missing) {
      DrawTexts(screen, state.config.colors, kMissingConfigFile);
    } else {
      DrawTexts(screen, state.config.colors, kBadConfigFile);
      screen.WriteAt(kConfigProblemRow, layout::CentredCol(static_cast<int>(problem.size())), problem);
    }
    PauseForKey(screen, {.at = kStartPause, .colors = state.config.colors.main, .wait = KeyWait::kKeyOnly});
    return problem;
  }
  ReadConfig(state.options, state.config, state.run);
  // Limits from the file become the defaults that "Get Original Defaults" restores.
  for (std::string LimitTexts::*limit : {&LimitTexts::min_mean_motion, &LimitTexts::max_mean_motion,
                                         &LimitTexts::min_inclination, &LimitTexts::max_inclination}) {
    const std::string& from_file = state.config.limits.*limit;
    if (!from_file.empty()) state.selection.original_limits.*limit = from_file;
  }
  return "";
}

// Checks, repairs and loads the input file; counts the select file; then the main menu.
[[noreturn]] void InteractiveStart(AppState& state, Screen& screen, const Features& features) {
  screen.ClearScreen();
  screen.WriteAt(layout::kCheckingNotice.row, layout::kCheckingNotice.col, "CHECKING DATA FILE FORMAT");
  TakeSetsRead(state.run,
               LoadElementFile(state.options, state.config, state.run, state.files, state.table, screen).sets);
  bool not_found = state.run.errors.file_not_found;
  bool bad_name = state.run.errors.bad_file_name;
  if (not_found) {
    LogNotLoaded(state.config, state.run, state.config.input_file);
    state.config.input_file.clear();
    PauseWithMessage(state, screen, kMissingFileName);
  }
  if (bad_name) {
    state.config.input_file.clear();
    PauseWithMessage(state, screen, kBadFileName);
  }
  if (state.config.select_file.empty()) MainMenu(state, screen, features);
  CountSelectFileAtStart(state, screen);
  if (state.run.errors.file_not_found) {
    AppendLog(state.config, state.run, {"    FAILED to LOAD (Select File either BAD or Does Not exist)"});
    ShowStartError(screen, state.config.select_file, OpenFailureReason(state.run));
  }
  MainMenu(state, screen, features);
}

}  // namespace

void StartProgram(CommandOptions& options, AppState& state, Screen& screen, const Features& features,
                  std::string_view tail) {
  StartProgram(options, state, screen, features, SplitCommandLine(tail));
}

void StartProgram(CommandOptions& options, AppState& state, Screen& screen, const Features& features,
                  std::vector<std::string> words) {
  if (words.size() > static_cast<std::size_t>(kMaxCommandWords)) words.resize(kMaxCommandWords);
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  try {
    // The capacity comes first: a select file that /S names is counted as the words are read.
    TakeCapacity(options, screen, words, std::getenv(kMaxSetsVariable));
    // No file larger than the sets of the capacity can fill is taken into memory.
    fs::SetReadLimit(MostInputBytes(state.options.max_sets));
    state.table.Create(state.options.max_sets);
    // NO_COLOR set to any text in the environment asks for no colours: monochrome, as /M.
    if (const char* no_color = std::getenv("NO_COLOR"); no_color != nullptr && *no_color != '\0') {
      ApplySwitch(options, screen, "/M");
    }
    ApplySwitches(options, state, screen, words);
  } catch (const ProgramExit& refused) {
    // A refused word: the words after it still say where the final screen goes.
    if (refused.status != 0) TakeWordsOfEndedStart(options, state, words);
    throw;
  }
  TakeSwitches(state);
  if (state.automated() || state.options.auto_conversion || state.options.config_bypass) SettleOutputFormat(state);

  if (state.options.config_bypass) {
    screen.terminal().RequireDisplay();
    state.config.colors.main = kPlainColors;
    TakeLogWithoutHeader(state.config, state.run, state.files, screen);
    MainMenu(state, screen, features);
  }
  if (state.unattended()) {
    RefuseMergeWithOneFileJob(state, screen);
    TakeStandardStreams(state, screen);
  }
  if (state.options.auto_conversion) RunConversion(state, screen, features);
  if (state.options.epoch_day_run) RunEpochDay(state, screen, features);
  if (!state.automated()) screen.terminal().RequireDisplay();

  const std::string config_problem = state.automated() ? "" : ReadConfigurationAtStart(state, screen);
  if (state.automated()) {
    if (!state.config.select_file.empty()) state.config.select_active = true;
    SetMonochrome(state.config);
  }
  screen.SetColors(state.config.colors.main);
  WriteLogHeader(state.config, state.run, state.files, screen,
                 state.automated() ? kLabelAutomated : std::string_view{});
  if (!config_problem.empty())
    AppendLog(state.config, state.run, {"    " + config_problem + " -- defaults used", SeparatorLine()});
  if (state.automated() && state.config.input_file.empty()) ShowStartError(screen, "/I", "no input file named");
  if (state.config.input_file.empty()) MainMenu(state, screen, features);
  if (state.automated()) RunAutomatedProcessing(state, screen, features);
  InteractiveStart(state, screen, features);
}

namespace {

// An error that ends the program (memory that ran out among them): the log of this run
// hears of it too (a log that itself failed stays as it is), the screen shows its standard
// message, standard error the file and the reason.
ProgramEnd EndByError(AppState& state, Screen& screen, const FatalError& error) {
  if (state.run.log_open) {
    fs::AppendLines(state.config.log_file,
                    {"    Program ended by an error: " + ErrorMessage(error.number), SeparatorLine()});
  }
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  screen.WriteLine(ErrorMessage(error.number));
  return {1, "Quarvo: " + (error.file.empty() ? "" : error.file + ": ") + ErrorReason(error.number)};
}

// Runs the start and turns the way it ended into the exit status and the message.
ProgramEnd RunStart(CommandOptions& options, AppState& state, Screen& screen, const Features& features,
                    std::vector<std::string> words) {
  try {
    try {
      StartProgram(options, state, screen, features, std::move(words));
    } catch (const TableOverflow& overflow) {
      // The too-many-sets screen ends the program: the log of this run says why.
      state.run.errors.table_overflow = true;
      if (state.run.log_open) {
        fs::AppendLines(state.config.log_file,
                        {"    Program ended: more than " + std::to_string(state.options.max_sets) +
                             " element sets or select file lines",
                         SeparatorLine()});
      }
      const bool select = !overflow.file.empty() && overflow.file == state.config.select_file;
      ShowTooManySets(screen, state.options.max_sets, overflow.file, select ? "select file lines" : "element sets");
    }
  } catch (const ProgramExit& exit) {
    return {exit.status, exit.message};
  } catch (const std::bad_alloc&) {
    try {
      return EndByError(state, screen, {fs::kOutOfMemory, ""});
    } catch (const std::bad_alloc&) {
      return {1, "Quarvo: out of memory"};  // not even the log could be told
    }
  } catch (const FatalError& error) {
    return EndByError(state, screen, error);
  }
  return {0, ""};
}

}  // namespace

int RunProgram(Screen& screen, const Features& features, std::string_view tail, std::string& message) {
  ProgramEnd end = RunProgram(screen, features, tail);
  message = std::move(end.message);
  return end.status;
}

ProgramEnd RunProgram(Screen& screen, const Features& features, std::string_view tail) {
  // A run of its own takes standard input and output afresh.
  fs::StandardStreams streams;
  return RunProgram(screen, features, SplitCommandLine(tail), streams);
}

ProgramEnd RunProgram(Screen& screen, const Features& features, std::vector<std::string> words,
                      fs::StandardStreams& streams) {
  const fs::StreamsInForce in_force(streams);
  CommandOptions options;
  AppState state(options);
  // The read limit follows this run's capacity and goes with it.
  const std::size_t read_limit = fs::ReadLimit();
  ProgramEnd end = RunStart(options, state, screen, features, std::move(words));
  fs::SetReadLimit(read_limit);
  // The reason is one line on standard error, whatever a name or a value put in it.
  end.message = EscapeControls(end.message);
  end.print_screen = state.PrintsFinalScreen();
  return end;
}

}  // namespace quarvo
