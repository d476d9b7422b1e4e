#pragma once

namespace quarvo {

struct AppState;
struct MenuCursor;
class Screen;

// The selection criteria menu inside the main frame: the MM / INC filtering and select file
// switches, the four limits, the original defaults; "0" accepts (and logs) the limits, "8"
// or Esc restores the original defaults. Returns to the main menu. The menu uses the main
// menu's `cursor`: its arrow is blanked there, and the cursor starts again on the top row.
void SelectionCriteriaMenu(AppState& state, Screen& screen, MenuCursor& cursor);

// Row 24: the four current limits, each in a field of three characters.
void ShowLimits(AppState& state, Screen& screen);

// Appends the "MEAN MOTION AND INCLINATION PARAMETERS" section with the current limits.
void LogSelectionCriteria(AppState& state);

}  // namespace quarvo
