/*
 * Builds the text of the statistics report from a finished summary and returns it as lines,
 * leaving the output to the caller. The head with file names, epoch and totals comes first, then
 * one titled block for each class group, its counts read by index from the counters. The labels
 * repeat the class bounds as fixed text, so a changed bound or class order must be changed here
 * too.
 */
#include "analysis/statistics_report.h"

#include "services/config.h"
#include "services/log_file.h"
#include "services/output_format.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

void Section(std::vector<std::string>& lines, const char* title) {
  lines.push_back(HyphenLine());
  lines.emplace_back(title);
  lines.push_back(HyphenLine());
}

}  // namespace

std::string OutputFormatName(OutputFormat format) { return std::string(NamesOf(format).report_name); }

// Call it once the summary is final: the writing pass replaces the counts and the written total
// but keeps the latest epoch it was given.
std::vector<std::string> StatisticsReportLines(const Config& config, const StatisticsSummary& summary) {
  const StatisticsCounts& c = summary.counts;
  std::vector<std::string> lines{
      "                               STATISTICAL ANALYSIS",
      HyphenLine(),
      "   Input File: " + config.input_file + "   " + "Output File: " + summary.output_file + "    " +
          OutputFormatName(config.output_format),
      HyphenLine(),
      "      Epoch year/day of Latest Element Set:" + PlainNumber(summary.latest.year) + "/" +
          PlainNumber(summary.latest.day),
      "          Number of Elements in Input File:" + PlainNumber(summary.input_sets),
      "           Elements Written to Output File:" + PlainNumber(summary.written),
  };
  // Highest class first, so the indexes run down. Upper bounds are inclusive: a mean motion of
  // exactly 14.0 stops at index 4, "> 12.0 and <= 14.0".
  Section(lines, "                                Mean Motion Stats");
  lines.push_back("    Element  Sets  with  MM  > 15.5: " + PlainNumber(c.mean_motion[6]));
  lines.push_back("    Sets with MM > 14.0 and <= 15.5: " + PlainNumber(c.mean_motion[5]));
  lines.push_back("    Sets with MM > 12.0 and <= 14.0: " + PlainNumber(c.mean_motion[4]));
  lines.push_back("    Sets with MM >  7.0 and <= 12.0: " + PlainNumber(c.mean_motion[3]));
  lines.push_back("    Sets with MM >  1.5 and <=  7.0: " + PlainNumber(c.mean_motion[2]));
  lines.push_back("    Sets with MM >  1.0 and <=  1.5: " + PlainNumber(c.mean_motion[1]));
  lines.push_back("    Element Sets with an MM <=  1.0: " + PlainNumber(c.mean_motion[0]));
  // All five classes stand apart here, while the display adds the last two together as "> 75 deg".
  Section(lines, "                               Inclination Stats");
  lines.push_back("    El Sets  with Inc <=  10 deg:" + PlainNumber(c.inclination[0]));
  lines.push_back("    Sets Inc > 10 and <=  35 deg:" + PlainNumber(c.inclination[1]));
  lines.push_back("    Sets Inc > 35 and <=  75 deg:" + PlainNumber(c.inclination[2]));
  lines.push_back("    Sets Inc > 75 and <= 105 deg:" + PlainNumber(c.inclination[3]));
  lines.push_back("    El Sets  with Inc  > 105 deg:" + PlainNumber(c.inclination[4]));
  Section(lines, "                              Eccentricity Stats");
  lines.push_back("    El Sets with ECC <  .3:" + PlainNumber(c.eccentricity[0]));
  lines.push_back("    El Sets with ECC >= .3:" + PlainNumber(c.eccentricity[1]));
  // The sign was dropped on reading, so -.001 counts as high.
  Section(lines, "                                Drag Stats");
  lines.push_back("    Low Drag Sets <= .0005:" + PlainNumber(c.first_derivative[0]));
  lines.push_back("    High Drag Sets > .0005:" + PlainNumber(c.first_derivative[1]));
  lines.push_back(SeparatorLine());
  return lines;
}

}  // namespace quarvo
