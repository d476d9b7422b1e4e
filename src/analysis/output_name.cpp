/*
 * Builds the name of the selective output, either from the epoch day or as configured.
 */
#include "analysis/output_name.h"

#include <algorithm>
#include <cstdio>

#include "files/file_system.h"
#include "services/config.h"
#include "text/text.h"

namespace quarvo {

std::string EpochDayFileName(std::string_view output_name, int day) {
  const std::string first8 = Left(fs::FileNamePart(output_name), 8);
  const std::size_t dot = first8.find('.');
  // SAT.TLE gives SAT, and SATELLITE.TLE gives SATELLIT, its dot lying beyond the first 8.
  const std::string base = dot == std::string::npos ? first8 : first8.substr(0, dot);
  char day_text[8];
  // The clamp holds the extension to three digits: 7 gives 007.
  std::snprintf(day_text, sizeof day_text, "%03d", std::clamp(day, 0, 999));
  return fs::DirectoryPart(output_name) + ToUpper(base + "." + day_text);
}

std::string SelectiveOutputName(const Config& config, int latest_day) {
  return config.epoch_day_extension ? EpochDayFileName(config.output_file, latest_day) : config.output_file;
}

}  // namespace quarvo
