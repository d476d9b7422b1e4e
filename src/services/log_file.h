#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files_in_use.h"
#include "files/file_system.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/error_trap.h"
#include "services/run_state.h"
#include "text/cp437.h"

namespace quarvo {

class Screen;

// Two blanks and 76 characters 196: ends every report in the log.
inline std::string SeparatorLine() { return "  " + std::string(76, cp437::kHorizontal); }
// Two blanks and 76 hyphens: separates sections inside a report.
inline std::string HyphenLine() { return "  " + std::string(76, '-'); }

// One open-write-close of a group of report lines at the end of the log file (created when
// it does not exist). A log that this run starts under a new name (one given while it runs,
// or with /X) begins with the title line of the run's header, so that it is a log the next
// run may create anew. A log that cannot be opened ends the program ("Bad file name or
// number"), as does any other write failure.
void AppendLog(const Config& config, RunState& run, const std::vector<std::string>& lines);

// The same for a report of many lines, given in pieces of text whose lines are ended by CR
// LF already (fs::ContentPieces): a catalogue's report goes to the log in large writes.
void AppendLogPieces(const Config& config, RunState& run, const fs::ContentPieces& next);

// Run labels of the unattended runs.
inline constexpr std::string_view kLabelAutomated = "    AUTOMATED PROCESSING RUN";
inline constexpr std::string_view kLabelConversion = "    AUTOMATED CONVERSION PROCESSING RUN";
inline constexpr std::string_view kLabelEpochDay = "    AUTOMATED EPOCH DAY CHECK PROCESSING RUN";

// Why a file cannot be the log.
struct LogRefusal {
  std::string shown;   // for the screen and the log: "is the input file"
  std::string reason;  // for standard error: "in use as the input file, not used as the log"
};

// Whether `log_name` may name the log: not a file in use for anything else (`also` are
// names about to be set beside it), and no file that creating the log anew, or appending to
// it, would spoil: only a missing or empty file, or a log (its first line is the header's
// title line). A file that cannot be read is not known to be a log. None when it may.
std::optional<LogRefusal> LogNameRefusal(const FilesInUse& files, std::string_view log_name,
                                         std::initializer_list<FileInUse> also = {});

// The title line of the log's header: the product's title and, from column 67, the date.
std::string LogTitleLine(Screen& screen);

// Creates the log anew: the title with the date from column 67, the separator line and the
// run label, if any. A log name that LogNameRefusal refuses ends the program before
// anything is written, with the reason on the screen and on standard error.
void WriteLogHeader(const Config& config, RunState& run, const FilesInUse& files, Screen& screen,
                    std::string_view label = {});

// For a run that writes no header (/X): its reports are appended to the log as it stands,
// but a log name that WriteLogHeader would refuse (a file in use, or a file that is neither
// empty nor a log) ends the program the same way; a log that does not exist yet begins with
// the header's title line.
void TakeLogWithoutHeader(const Config& config, RunState& run, const FilesInUse& files, Screen& screen);

// The normal end: log footer, "Thank you for using Quarvo!", status 0 (an unattended run
// whose job failed, or that left something out, ends with 1 or 2).
[[noreturn]] void QuitProgram(const CommandOptions& options, const Config& config, RunState& run, Screen& screen);

}  // namespace quarvo
