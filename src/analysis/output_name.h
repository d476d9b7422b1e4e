#pragma once

#include <string>
#include <string_view>

namespace quarvo {

struct Config;

// The selective output's file name under epoch-day naming: the base of the output name's
// file-name part (the characters before a "." among its first 8, or its first 8), ".", and
// the day with three digits, in capital letters; a directory in front is kept as it stands
// (OUT/SATELE and day 245 give OUT/SATELE.245).
std::string EpochDayFileName(std::string_view output_name, int day);

// The name the selective output is written under: the epoch-day name, or with /F the
// output name exactly as set.
std::string SelectiveOutputName(const Config& config, int latest_day);

}  // namespace quarvo
