/*
 * Turns the command line into the settings of a run. SplitCommandLine cuts the tail into words,
 * and ApplyWord reads one upper-cased word into CommandOptions; ApplySwitches and
 * TakeWordsOfEndedStart both go through it, the latter with a null screen so that a word draws and
 * refuses nothing. TakeSwitches then copies the options into the Config in force, so it has to run
 * after the last word. TakeCapacity handles --max-sets on a separate path. A value that cannot be
 * used leaves through RefuseSwitch, which throws ProgramExit, so code behind a refusal is not
 * reached.
 */
#include "program/command_line.h"

#include <charconv>
#include <optional>

#include "core/utc_offset.h"
#include "program/app_state.h"
#include "program/ending_screens.h"
#include "program/standard_streams.h"
#include "screen/layout.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/load_input.h"
#include "services/product.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The select file's loading notice is cleared over its own width.
constexpr int kSelectNoticeWidth = static_cast<int>(std::string_view(layout::kLoadingSelectFile).size());

// Both words are in upper case because they are compared with the upper-cased form of what the
// user typed.
constexpr std::string_view kMaxSetsWord = "--MAX-SETS";
constexpr std::string_view kFormatWord = "--FORMAT";

// The output format a --format= word names (upper-cased, as every word is examined), or
// the run is refused naming the value and the choices (without a screen: none).
std::optional<OutputFormat> FormatOfWord(Screen* screen, std::string_view word) {
  // The extra 1 skips the "=": "--FORMAT=KVN" yields "kvn". A bare "--FORMAT" yields an empty
  // value, since substr past the end would throw.
  const std::string value = word.size() > kFormatWord.size() ? ToLower(word.substr(kFormatWord.size() + 1)) : "";
  std::string choices;
  for (const OutputFormatNames& names : kOutputFormats) {
    if (names.word == value) return names.format;
    // The list is built while searching, so it is complete only when no name matched. " or " goes
    // before kKvn, which reads properly only while that entry is the last of kOutputFormats.
    choices += std::string(choices.empty()                      ? ""
                           : names.format == OutputFormat::kKvn ? " or "
                                                                : ", ") +
               std::string(names.word);
  }
  if (screen == nullptr) return std::nullopt;
  RefuseSwitch(*screen, "Quarvo: --format=" + value + " is no output format: choose " + choices);
}

// What is wrong with `value` as a capacity, "" when it is one.
std::string CapacityProblem(std::string_view value) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // from_chars alone would accept "-5" and would stop quietly at the "x" of "2000x"; the digit
  // test rejects both, and the empty value too.
  const bool digits_only = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits_only || (error != std::errc{} && error != std::errc::result_out_of_range) || stop != end) {
    return "not a whole number of sets";
  }
  // Digits too many for an int, such as 99999999999, leave `number` at 0 and are reported as out
  // of range rather than as no number.
  if (error == std::errc::result_out_of_range || number < kTableCapacity || number > kMaxTableCapacity) {
    return "the number of sets must lie between " + std::to_string(kTableCapacity) + " and " +
           std::to_string(kMaxTableCapacity);
  }
  return "";
}

// Takes `value` as the capacity, or refuses it naming `given` ("--max-sets=500").
void TakeCapacityValue(CommandOptions& options, Screen& screen, std::string_view given, std::string_view value) {
  if (const std::string problem = CapacityProblem(value); !problem.empty()) {
    RefuseSwitch(screen, "Quarvo: " + std::string(given) + ": " + problem);
  }
  // The error result can be ignored here: CapacityProblem has accepted the same text, and a
  // refusal has already thrown.
  std::from_chars(value.data(), value.data() + value.size(), options.max_sets);
}

}  // namespace

void TakeCapacity(CommandOptions& options, Screen& screen, const std::vector<std::string>& words,
                  const char* from_environment) {
  bool given = false;
  // Each matching word is checked as it comes, so "--max-sets=5 --max-sets=2000" is refused at the
  // first one although the last would win.
  for (const std::string& word : words) {
    const std::string upper = ToUpper(word);
    if (upper.rfind(kMaxSetsWord, 0) != 0) continue;
    const std::string_view rest = std::string_view(word).substr(kMaxSetsWord.size());
    // The size test comes first because front() on an empty view is undefined. "--max-setsize" is
    // skipped here, while a bare "--max-sets" goes on with an empty value and is refused.
    if (upper.size() > kMaxSetsWord.size() && rest.front() != '=') continue;  // another word
    const std::string_view value = rest.empty() ? rest : rest.substr(1);
    TakeCapacityValue(options, screen, "--max-sets=" + std::string(value), value);
    given = true;
  }
  // The variable is not even checked when a word gave the capacity, so a bad value in it cannot
  // stop such a run.
  if (given || from_environment == nullptr || *from_environment == '\0') return;
  TakeCapacityValue(options, screen, std::string(kMaxSetsVariable) + "=" + from_environment, from_environment);
}

std::vector<std::string> SplitCommandLine(std::string_view tail, int max_words) {
  std::vector<std::string> words;
  bool open = false;
  for (char c : tail) {
    if (c == ' ' || c == '\t') {
      open = false;
      continue;
    }
    if (!open) {
      // The limit is tested only where a new word would begin, so the last word allowed is still
      // read to its end: "a bc d" with a limit of 2 gives "a" and "bc".
      if (static_cast<int>(words.size()) >= max_words) break;
      words.emplace_back();
      open = true;
    }
    words.back() += c;
  }
  return words;
}

// The screen gets the reason with its control characters escaped, because it can contain text the
// user typed; the exception carries the reason unescaped.
void RefuseSwitch(Screen& screen, const std::string& reason) {
  screen.SetColors(kPlainColors);
  screen.ClearScreen();
  screen.WriteLine(EscapeControls(reason));
  throw ProgramExit{1, reason};
}

namespace {

// ApplySwitch; without a screen the words that end the start (the usage screen, the version,
// a refused value) are passed over instead.
bool ApplyWord(CommandOptions& options, Screen* screen, std::string_view word) {
  // At least two characters are needed for word[1] and substr(2) below. Words without a leading
  // "/" or "-" are ignored.
  if (word.size() < 2 || (word[0] != '/' && word[0] != '-')) return false;
  if (word == "--HELP" && screen != nullptr) ShowUsage(*screen);
  if (word == "--VERSION" && screen != nullptr) {
    screen->SetColors(kPlainColors);
    screen->ClearScreen();
    screen->WriteLine(kProductTitle);
    throw ProgramExit{0, ""};
  }
  if (word == kFormatWord || word.starts_with(std::string(kFormatWord) + "=")) {
    // An empty result, possible only without a screen, must not wipe out a format an earlier word
    // chose. /A and /N write the same field, so the last of them all wins.
    if (const std::optional<OutputFormat> format = FormatOfWord(screen, word)) options.output_format = format;
    return false;
  }
  if (word == "--QUIET") {
    options.quiet = true;
    return false;
  }
  if (word == "--NEWEST") {
    options.keep_newest = true;
    return false;
  }
  // What follows the letter is the argument: "/ISAT.TLE" gives "SAT.TLE". A long word not handled
  // above, such as "--MAX-SETS=2000", arrives with "-" as its letter and falls through to the
  // default case.
  std::string rest(word.substr(2));
  switch (word[1]) {
    case 'I':
      // The single name keeps the last /I and the list keeps them all in order; TakeSwitches picks
      // between them once it is known whether the run is unattended.
      options.input_file = rest;
      options.input_files.push_back(rest);
      break;
    case 'O': options.output_file = rest; break;
    case 'L': options.log_file = rest; break;
    case 'S': options.select_file = rest; return true;
    case 'A': options.output_format = OutputFormat::kAmsat; break;
    case 'N': options.output_format = OutputFormat::kNasa; break;
    case 'B': options.strip_plus = true; break;
    case 'C': options.auto_conversion = true; break;
    case 'E': {
      options.epoch_day_run = true;
      const double offset = ParseNumber(rest);
      if (!IsUtcOffset(offset)) {
        // Without a screen the bad offset is dropped and utc_offset keeps its earlier value, but
        // epoch_day_run stays set.
        if (screen == nullptr) break;
        RefuseSwitch(*screen, "Quarvo: the UTC offset of /E must lie between -24 and +24 hours");
      }
      options.utc_offset = static_cast<float>(offset);
      break;
    }
    case 'F': options.exact_output_name = true; break;
    case 'H':
    case '?':
      if (screen == nullptr) break;
      ShowUsage(*screen);
    case 'M': options.monochrome = true; break;
    case 'P': options.automated = true; break;
    case 'Q': options.quiet = true; break;
    case 'V': options.verify_correct = true; break;
    case 'X': options.config_bypass = true; break;
    case 'Z': options.plus_value = 2; break;
    default: break;
  }
  return false;
}

}  // namespace

bool ApplySwitch(CommandOptions& options, Screen& screen, std::string_view word) {
  return ApplyWord(options, &screen, word);
}

void TakeWordsOfEndedStart(CommandOptions& options, AppState& state, const std::vector<std::string>& words) {
  for (const std::string& word : words) ApplyWord(options, nullptr, ToUpper(word));
  // TakeSwitches reads state.options, not the parameter, so `options` must be that same object.
  // unattended() is asked only after every word has been applied, since a later word can change
  // the answer.
  TakeSwitches(state);
  if (state.unattended()) TakeStandardOutput(state);
}

void ApplySwitches(CommandOptions& options, AppState& state, Screen& screen, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (!ApplySwitch(options, screen, ToUpper(word))) continue;
    // CountSelectFile is handed the Config, which otherwise receives the name only in
    // TakeSwitches, after all words; without this copy the count would run with the earlier name.
    state.config.select_file = options.select_file;
    screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, layout::kLoadingSelectFile);
    CountSelectFile(state.options, state.config, state.run);
    screen.WriteAt(layout::kLoadingNotice.row, layout::kLoadingNotice.col, Blanks(kSelectNoticeWidth));
  }
}

void CountSelectFileAtStart(AppState& state, Screen& screen) {
  CountSelectFile(state.options, state.config, state.run);
  screen.WriteAt(layout::kCheckingNotice.row, layout::kCheckingNotice.col, Blanks(kSelectNoticeWidth));
}

void TakeSwitches(AppState& state) {
  const CommandOptions& options = state.options;
  Config& config = state.config;
  // An unattended run reads every /I in order, from the first; elsewhere the last one given
  // is the input.
  config.input_file =
      options.unattended() && !options.input_files.empty() ? options.input_files.front() : options.input_file;
  config.output_file = options.output_file.empty() ? kDefaultOutputName : options.output_file;
  config.log_file = options.log_file.empty() ? kDefaultLogName : options.log_file;
  config.select_file = options.select_file;
  // Without a format word the Config keeps its own format and no mark is set. With one, kPending
  // records that the choice came from the command line until SettleOutputFormat spends it.
  if (options.output_format) {
    config.output_format = *options.output_format;
    state.run.format_choice = FormatChoice::kPending;
  }
  if (options.epoch_day_run) config.utc_offset = options.utc_offset;
  if (options.exact_output_name) config.epoch_day_extension = false;
  if (options.monochrome) SetMonochrome(state.config);
  // Without the file to read, the configuration editor starts from the values in force.
  if (options.config_bypass) state.run.config_read = true;
}

// Only a pending choice changes, so a second call, or a run without a format word, leaves the
// state as it is.
void SettleOutputFormat(AppState& state) {
  if (state.run.format_choice == FormatChoice::kPending) state.run.format_choice = FormatChoice::kSpent;
}

}  // namespace quarvo
