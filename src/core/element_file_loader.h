#pragma once

namespace quarvo {

struct AppState;
class Screen;

// Checks the input data file (state.input_file), repairs it into "FIXED.TLE" when its first
// set is not in clean NASA two-line form, and loads it set by set into state.table. The
// caller reads afterwards: the input name (changed to "FIXED.TLE" after a repair, cleared
// after a blank-line failure), state.element_count, and the file-not-found and bad-file-name
// flags.
void LoadElementFile(AppState& state, Screen& screen);

}  // namespace quarvo
