#pragma once

#include "analysis/selection.h"
#include "analysis/statistics_report.h"
#include "screen/progress_mark.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
struct CommandOptions;
struct Config;
struct RunState;
struct Selection;
class Screen;

// The writing pass of the selective output: names the output file by the latest epoch day
// (or as set, with /F), refuses a name that is the input file's, writes every candidate
// inside the window with the maximums excluded, in NASA 2-Line or AMSAT form, under the
// select file's name when the select file is on, logs the select entries that were not
// found and shows "FINISHED". The statistics in `summary` are counted anew from the sets
// written. False when nothing was written (the run then ends without its report).
bool WriteSelectiveOutput(const CommandOptions& options, const Config& config, RunState& run,
                          const Selection& selection, const FilesInUse& files, Screen& screen,
                          const Candidates& candidates, const Limits& limits, ProgressMark& mark,
                          StatisticsSummary& summary);

// For an unattended run, before it writes anything: refuses the output name the selective
// output of the sets in the program's table (`table`) will take, as that output refuses it (the screen,
// the log, the job's failure), when it is a file in use (the backup a correction in place
// is about to make among them), a name of the input, read-only or no regular file. True
// when refused.
bool RefuseOutputBeforeRun(const CommandOptions& options, const Config& config, RunState& run,
                           const Selection& selection, const FilesInUse& files, const ElementTable& table,
                           Screen& screen);

}  // namespace quarvo
