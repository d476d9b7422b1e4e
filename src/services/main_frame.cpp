#include "services/main_frame.h"

#include <algorithm>

#include "screen/box.h"
#include "screen/key_names.h"
#include "screen/keys.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/product.h"
#include "services/run_state.h"
#include "services/selection.h"
#include "services/switch_text.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

using layout::kInputFileRow;
using layout::kSelectFileRow;
using layout::kSwitchRow;

// The labels of row 20's switches, and the status box's labels.
constexpr LabelledText kSwitchLabels[] = {
    {kSwitchRow, 32, "MM / INC FILTERING: ", ColorRole::kMenu},
    {kSwitchRow, 62, "SELECT FILE:", ColorRole::kMenu},
};
constexpr LabelledText kStatusLabels[] = {
    {kSwitchRow, 4, "DEFAULT CONFIGURATION", ColorRole::kMenu},
    {kInputFileRow, 10, "Input Data File:", ColorRole::kMenu},
    {kInputFileRow, 46, "Output Data File:", ColorRole::kMenu},
    {kSelectFileRow, 4, "Satellite Select File:", ColorRole::kMenu},
    {kSelectFileRow, 49, "Log File Name:", ColorRole::kMenu},
};
// Row 20: the MM / INC filtering state and the select file switch, each in its field.
constexpr int kFilteringCol = 52;
constexpr int kSelectSwitchCol = 75;
// Rows 22 and 23: the names and counts in the left file fields, the output and log names in
// the right ones up to the right edge of the box. Each is written over the field's width so
// a shorter name never leaves characters of a longer one behind.
constexpr int kLeftValueCol = layout::kLeftFileCol;
constexpr int kRightValueCol = layout::kRightFileCol;
constexpr int kNameCountWidth = layout::kLeftFileWidth;
constexpr int kRightNameWidth = layout::kInteriorLast - kRightValueCol + 1;

std::string ShownName(const std::string& name) { return Right(name, 12); }

std::string FilteringText(const Selection& selection) { return OnOffText(selection.filtering); }
std::string SelectSwitchText(const Config& config) { return OnOffText(config.select_active); }

// The cursor as a menu without items, for the arrow's moves alone.
Menu CursorMenu(Screen& screen, const ColorScheme& colors, MenuCursor& cursor) { return Menu(screen, colors, cursor); }

}  // namespace

void DrawFrame(const ColorScheme& colors, Screen& screen) {
  screen.ResetScrollArea();
  DrawScreenFrame(screen, colors);
  DrawTexts(screen, colors, kTitleTexts);
  screen.SetColors(colors.main);
}

void ClearWorkArea(Screen& screen) { ClearArea(screen, layout::kWorkArea); }

void TranslateKey(std::string& key) {
  if (keys::IsExtended(key)) key = ReadKeyAs(kMenuReading, key);
}

void MoveMenuCursor(Screen& screen, const ColorScheme& colors, MenuCursor& cursor, int step) {
  CursorMenu(screen, colors, cursor).Step(step);
}

void PlaceMenuCursor(Screen& screen, const ColorScheme& colors, MenuCursor& cursor, int row) {
  CursorMenu(screen, colors, cursor).Place(row);
}

void DrawSwitches(const Config& config, const Selection& selection, Screen& screen) {
  DrawTexts(screen, config.colors, kSwitchLabels);
  screen.WriteAt(kSwitchRow, kFilteringCol, FilteringText(selection), config.colors.menu);
  screen.WriteAt(kSwitchRow, kSelectSwitchCol, SelectSwitchText(config));
}

void DrawStatusLabels(const Config& config, const Selection& selection, Screen& screen) {
  DrawSwitches(config, selection, screen);
  DrawTexts(screen, config.colors, kStatusLabels);
}

std::string NameWithCount(const std::string& name, int count) {
  // The field ends where the labels of the right fields begin, and its last column stays
  // blank so that a label never runs on from a count: a count too wide beside the name's
  // 12 characters keeps all its digits, and the name gives up its first ones.
  const std::string counted = " (" + std::to_string(count) + ")";
  const int name_room = std::max(0, kNameCountWidth - 1 - static_cast<int>(counted.size()));
  return FitWidth(Right(ShownName(name), name_room) + counted, kNameCountWidth);
}

void DrawStatusBox(const Config& config, const RunState& run, const Selection& selection, Screen& screen) {
  DrawStatusLabels(config, selection, screen);

  screen.WriteAt(kInputFileRow, kLeftValueCol, NameWithCount(config.input_file, run.element_count),
                 BorderOnMenu(config.colors));
  screen.WriteAt(kInputFileRow, kRightValueCol, FitWidth(ShownName(config.output_file), kRightNameWidth));
  screen.WriteAt(kSelectFileRow, kLeftValueCol, NameWithCount(config.select_file, run.select_count));
  screen.WriteAt(kSelectFileRow, kRightValueCol, FitWidth(ShownName(config.log_file), kRightNameWidth));
  screen.SetColors(config.colors.menu);
}

void ToggleFiltering(Selection& selection, const ColorScheme& colors, Screen& screen) {
  selection.filtering = !selection.filtering;
  screen.WriteAt(kSwitchRow, kFilteringCol, FilteringText(selection), colors.menu);
  screen.SetColors(colors.main);
}

void ToggleSelectFile(Config& config, Screen& screen) {
  config.select_active = !config.select_active;
  screen.WriteAt(kSwitchRow, kSelectSwitchCol, SelectSwitchText(config), config.colors.menu);
  screen.SetColors(config.colors.main);
}

}  // namespace quarvo
