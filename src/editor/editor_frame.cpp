/*
 * Draws the parts shared by the editor's screens, placed by the constants of editor_layout. The
 * frame goes up first, and the number, the set's text and the messages are written around or
 * inside it later. Some functions set the main colours themselves, while others write in whatever
 * colours are current, so callers set those beforehand.
 */
#include "editor/editor_frame.h"

#include "screen/box.h"
#include "screen/screen.h"
#include "services/main_frame.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

namespace {

// The widths the set's name and lines are cleared over before they are written.
constexpr int kNameClearWidth = 24;
constexpr int kLineClearWidth = 71;

}  // namespace

void DrawEditorFrame(Screen& screen, const ColorScheme& colors) {
  DrawBox(screen, FrameBox(kTitleBox), colors.border, colors.menu);
  // Row 2 lies inside the title box, so its texts are written after the box.
  DrawTexts(screen, colors, kTitleTexts);
  DrawBox(screen, FrameBox(kCommandBox), colors.border, colors.menu);
  screen.SetColors(colors.main);
}

void ClearEditorBody(Screen& screen) { ClearArea(screen, kBody); }

void ClearMessageRow(Screen& screen, const ColorScheme& colors) {
  screen.SetColors(colors.main);
  ClearArea(screen, kMessageLine);
}

void WriteSetNumber(Screen& screen, int number, int capacity) {
  screen.WriteAt(kHeadingRow, kSetNumberCol, "Element Set #:" + CountField("####", number, capacity, 0));
}

void DrawSetText(Screen& screen, const SetCopy& copy) {
  const int widths[] = {kNameClearWidth, kLineClearWidth, kLineClearWidth};
  const std::string_view texts[] = {copy.name, copy.line1, copy.line2};
  for (int i = 0; i < 3; ++i) {
    // Row by row from the set's place.
    const int row = kSetText.row + i;
    // Blanks go first so that a shorter text leaves nothing of a longer one. The name's 24 columns
    // from column 5 end at column 28, just before the mark indicator at column 29.
    screen.WriteAt(row, kSetText.col, Blanks(widths[i]));
    screen.WriteAt(row, kSetText.col, texts[i]);
  }
}

std::string EditorPause(Screen& screen, const ColorScheme& colors, std::string_view text, layout::Position at,
                        ColorPair text_colors, KeyWait wait) {
  Pause pause;
  pause.text = text;
  pause.at = at;
  pause.colors = text_colors;
  pause.wait = wait;
  pause.clock_colors = colors.menu;
  pause.after = colors.main;
  return PauseForKey(screen, pause);
}

}  // namespace quarvo
