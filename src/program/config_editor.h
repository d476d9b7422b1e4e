#pragma once

namespace quarvo {

struct AppState;
class Screen;

// The configuration editor (file utilities item 8): a form with one line per configuration
// value. The user moves a highlight over the lines, edits names, limits and the UTC offset in
// place, flips the three yes/no values, picks the colour pairs with the arrow keys, and saves
// QUARVO.CFG (which makes the saved values the ones in force), reads it again, or leaves.
// The caller redraws its own screen afterwards.
void ConfigEditor(AppState& state, Screen& screen);

}  // namespace quarvo
