#pragma once

#include <string_view>

namespace quarvo {

class Screen;

// Lists the directory entries that match a pattern such as "*.*", "*.SEL" or "*.LOG" in four
// columns across the current scroll area (directories marked "<DIR>"), then a line with the
// free disk space. Returns 0, or fs::kFileNotFound when nothing matches.
int ListFiles(Screen& screen, std::string_view pattern);

}  // namespace quarvo
