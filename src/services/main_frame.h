#pragma once

#include <string>

#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "services/product.h"

namespace quarvo {

struct Config;
struct MenuCursor;
struct RunState;
struct Selection;
class Screen;

// The product's title and notice on row 2 in MenuColors: the head of every title box.
inline constexpr LabelledText kTitleTexts[] = {
    {layout::kTitle.row, layout::kTitle.col, kProductTitle, ColorRole::kMenu},
    {layout::kNotice.row, layout::kNotice.col, kProductNotice, ColorRole::kMenu},
};

// The frame of the main screens: the title box (rows 1 to 5), the status box (rows 17 to 25)
// in BorderColors with MenuColors interiors, the title and notice at row 2. The scroll area
// is reset to the whole screen first; MainColors are set afterwards.
void DrawFrame(const ColorScheme& colors, Screen& screen);

// Rows 6 to 16: 11 lines of 80 blanks in the current colours.
void ClearWorkArea(Screen& screen);

// Extended keys as the menus test them: Down, Up, Home and End by name, any other extended
// key as the character whose code is its scan code (Right "M", PgUp "I", Del "S" ...).
// One-character keys are left alone.
void TranslateKey(std::string& key);

// The menu arrow at `cursor` one row up (step -1) or down (+1), wrapping between the top
// and bottom rows; MainColors afterwards.
void MoveMenuCursor(Screen& screen, const ColorScheme& colors, MenuCursor& cursor, int step);
// The menu arrow to `row` (Home: the top row, End: the bottom row); MainColors afterwards.
void PlaceMenuCursor(Screen& screen, const ColorScheme& colors, MenuCursor& cursor, int row);

// A left file field of rows 22 and 23: the last 12 characters of the name and its count in
// brackets, over the field's 19 columns ("ELEMENTS.TLE (1000)"). A count of more digits is
// shown whole, and the name loses its first characters to make room.
std::string NameWithCount(const std::string& name, int count);

// The status box as the main menu, the selection criteria menu and the help screen show it:
// "DEFAULT CONFIGURATION" and the two switches on row 20, the four file names (their last 12
// characters) with the element and select counts on rows 22 and 23.
void DrawStatusBox(const Config& config, const RunState& run, const Selection& selection, Screen& screen);
// The status box without the names and counts: row 20 and the labels of rows 22 and 23.
void DrawStatusLabels(const Config& config, const Selection& selection, Screen& screen);
// Row 20's switches alone: the MM / INC filtering state and the select file switch.
void DrawSwitches(const Config& config, const Selection& selection, Screen& screen);

// The hidden toggles: MM / INC filtering "ON" <-> "OFF", and the select file on <-> off;
// each rewrites its field on row 20 and sets MainColors.
void ToggleFiltering(Selection& selection, const ColorScheme& colors, Screen& screen);
void ToggleSelectFile(Config& config, Screen& screen);

}  // namespace quarvo
