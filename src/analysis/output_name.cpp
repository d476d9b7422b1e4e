#include "analysis/output_name.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "screen/text.h"
#include "shell/app_state.h"

namespace quarvo {

std::string EpochDayFileName(std::string_view output_name, int day) {
  const std::string first8 = Left(fs::FileNamePart(output_name), 8);
  const std::size_t dot = first8.find('.');
  const std::string base = dot == std::string::npos ? first8 : first8.substr(0, dot);
  char day_text[8];
  std::snprintf(day_text, sizeof day_text, "%03d", std::clamp(day, 0, 999));
  return fs::DirectoryPart(output_name) + ToUpper(base + "." + day_text);
}

std::string SelectiveOutputName(const AppState& state, int latest_day) {
  return state.epoch_day_extension ? EpochDayFileName(state.output_file, latest_day) : state.output_file;
}

bool IsSameFile(std::string_view input_name, std::string_view output_name) {
  const std::string input = ToUpper(Trim(input_name));
  if (input == ToUpper(output_name)) return true;
  if (input.empty() || output_name.empty()) return false;
  // Two spellings of one existing file (a directory in front, "./", a link).
  std::error_code ec;
  const bool same = std::filesystem::equivalent(fs::ResolvePath(input), fs::ResolvePath(output_name), ec);
  return !ec && same;
}

}  // namespace quarvo
