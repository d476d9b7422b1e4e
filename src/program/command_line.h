#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvo {

struct AppState;
struct CommandOptions;
class Screen;

inline constexpr int kMaxCommandWords = 10;

// Splits the command-line tail at blanks and tabs into at most `max_words` words; the rest
// of the tail after that is ignored.
std::vector<std::string> SplitCommandLine(std::string_view tail, int max_words = kMaxCommandWords);

// Applies one command-line word (already upper-cased) to `options`: "/" or "-", the switch
// letter and, for /I, /O, /L and /S, the file name; or one of the long words --HELP,
// --VERSION, --QUIET and --NEWEST. Other words are ignored. True when the word named a select file
// (/S), which the start counts at once.
bool ApplySwitch(CommandOptions& options, Screen& screen, std::string_view word);

// Applies the words in their order, each upper-cased, to `options`, the object
// `state.options` refers to. The select file each /S names is counted at once, under
// "LOADING SELECT FILE".
void ApplySwitches(CommandOptions& options, AppState& state, Screen& screen, const std::vector<std::string>& words);

// Counts the select file in force (CountSelectFile) as the start does before its main work,
// clearing the width of the select file's loading notice at the checking notice's place.
void CountSelectFileAtStart(AppState& state, Screen& screen);

// The environment variable that sets the capacity when the command line does not.
inline constexpr const char* kMaxSetsVariable = "QUARVO_MAX_SETS";

// Sets the capacity of the run (options.max_sets) from the last --max-sets=N among `words`
// or, without one, from `from_environment` (QUARVO_MAX_SETS; null or empty when not set). A
// value that is no whole number from 1000 to 1,000,000 ends the program before anything is
// read or written (RefuseSwitch), naming the word or the variable.
void TakeCapacity(CommandOptions& options, Screen& screen, const std::vector<std::string>& words,
                  const char* from_environment);

// Applies every word of a start that one of them ended before all were applied to `options`,
// acting on none (no select file counted, nothing drawn or refused), so that what follows
// from the whole command line holds for that end too: a quiet run, or one whose output goes
// to standard output, prints no final screen there.
void TakeWordsOfEndedStart(CommandOptions& options, AppState& state, const std::vector<std::string>& words);

// Makes the names and values the switches give the ones in force, once all words are
// applied: the four file names (the output and log names fall back to OUTPUT.TLE and
// QUARVO.LOG), /N or /A, the offset of /E, /F, the colours of /M, and /X's reading marker.
void TakeSwitches(AppState& state);

// Ends the program before anything is read or written because of a switch that cannot be
// used: `reason` ("Quarvo: ..."), on the screen and on standard error; status 1.
[[noreturn]] void RefuseSwitch(Screen& screen, const std::string& reason);

// Settles the output format for a run that does not read the configuration file: the format
// /N or /A chose stays (NASA 2-Line without them), and no later reading of the file keeps
// it over line 4.
void SettleOutputFormat(AppState& state);

}  // namespace quarvo
