#include "editor/editor_frame.h"

#include "screen/box.h"
#include "screen/screen.h"
#include "shell/product.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

using namespace editor_layout;

void DrawEditorFrame(Screen& screen, const ColorScheme& colors) {
  using layout::kFrameLeft;
  using layout::kFrameRight;
  DrawBox(screen, {1, kFrameLeft, kTitleBoxBottom, kFrameRight}, colors.border, colors.menu);
  screen.WriteAt(layout::kTitle.row, layout::kTitle.col, kProductTitle, colors.menu);
  screen.WriteAt(layout::kNotice.row, layout::kNotice.col, kProductNotice, colors.menu);
  DrawBox(screen, {kCommandBoxTop, kFrameLeft, layout::kFrameBottomRow, kFrameRight}, colors.border, colors.menu);
  screen.SetColors(colors.main);
}

void ClearEditorBody(Screen& screen) { ClearArea(screen, {kBodyRows, 1, layout::kScreenCols}); }

void WriteSetNumber(Screen& screen, int number) {
  screen.WriteAt(kHeadingRow, kSetNumberCol, "Element Set #:" + FormatUsing("####", number));
}

}  // namespace quarvo

namespace quarvo {

std::string EditorPause(Screen& screen, const ColorScheme& colors, std::string_view text, layout::Position at,
                        ColorPair text_colors, PauseWait wait) {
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
