#pragma once

#include <string>
#include <vector>

#include "analysis/selection.h"
#include "analysis/statistics_classes.h"
#include "services/output_format.h"

namespace quarvo {

struct Config;

// What the "STATISTICAL ANALYSIS" report of a run tells.
struct StatisticsSummary {
  std::string output_file = "none";  // the file written, "none" for the statistics alone
  LatestEpoch latest;
  int input_sets = 0;  // the complete sets read from the input file
  int written = 0;     // sets written, or chosen when nothing is written
  StatisticsCounts counts;
};

// "NASA 2-Line Format", "AMSAT Format" or "OMM CSV Format" (JSON, XML, KVN), after the
// output format setting.
std::string OutputFormatName(OutputFormat format);

// The report lines, from the title to the closing separator.
std::vector<std::string> StatisticsReportLines(const Config& config, const StatisticsSummary& summary);

}  // namespace quarvo
