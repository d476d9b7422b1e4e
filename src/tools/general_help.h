#pragma once

namespace quarvo {

struct Config;
struct RunState;
struct Selection;
class Screen;

// The general help ("?" in the main menu): a topic menu in the main screen's frame, one
// topic per main-menu item, each shown as one or more pages. Space, Esc or Enter at the topic
// menu leave; the main menu then redraws itself in full.
void ShowGeneralHelp(const Config& config, const RunState& run, const Selection& selection, Screen& screen);

}  // namespace quarvo
