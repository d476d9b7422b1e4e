// Any file the viewer is asked to show: loaded up to its limit, every line 80 columns wide,
// and searched both ways for a text the file's first bytes give.
#include "fuzz_target.h"
#include "text/text.h"
#include "tools/viewer_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  const std::string_view bytes = fuzz::AsText(data, size);
  fuzz::ResetScratchFolder();
  fuzz::WriteFile("VIEWED.TXT", bytes);
  ViewerText text;
  if (LoadViewerText("VIEWED.TXT", text) != 0) return 0;
  if (text.count() > kViewerLoadLimit) __builtin_trap();
  for (const std::string& line : text.lines) {
    if (line.size() != static_cast<std::size_t>(kViewerLineWidth)) __builtin_trap();
  }
  if (text.count() == 0) return 0;
  const std::string search = ToUpper(bytes.substr(0, std::min<std::size_t>(bytes.size(), 6)));
  for (int direction : {1, -1}) {
    const int found = FindLine(text, search, direction > 0 ? 1 : text.count(), direction);
    if (found < 0 || found > text.count()) __builtin_trap();
  }
  return 0;
}
