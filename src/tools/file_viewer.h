#pragma once

#include <string>

namespace quarvo {

struct Config;
struct Features;
struct RunState;
class Screen;

// Shows a text file full-screen, 23 lines at a time: scrolling, paging, both ends, searching
// forwards and backwards, a help page and the command interpreter ("("). At most 2500
// lines are loaded. The file is only read; the caller redraws its own screen afterwards.
// A file that cannot be opened is reported and the viewer returns at once.
// A file that cannot be read is logged and its error set in `run`.
void ViewFile(const Config& config, RunState& run, Screen& screen, const Features& features, const std::string& name);

}  // namespace quarvo
