#include "analysis/analysis_screen.h"

#include "screen/box.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/product.h"
#include "text/text.h"

namespace quarvo {

ColorPair Reversed(const AppState& state) { return Reversed(state.config.colors.main); }
ColorPair BorderOnMenu(const AppState& state) { return BorderOnMenu(state.config.colors); }
ColorPair BlinkOnMain(const AppState& state) { return BlinkOnMain(state.config.colors); }

void TitleRow(Screen& screen, const AppState& state) {
  DrawBoxRow(screen, layout::kTitleRow, layout::kFrameLeft, layout::kFrameRight, BoxLine::kSide,
             state.config.colors.border, state.config.colors.menu);
  screen.WriteAt(layout::kTitle.row, layout::kTitle.col, kProductTitle, state.config.colors.menu);
  screen.WriteAt(layout::kNotice.row, layout::kNotice.col, kProductNotice);
}

std::string Padded(std::string_view value) {
  std::string text;
  text.reserve(value.size() + 2);
  text.append(" ").append(value).append(" ");
  return text;
}

std::string FileField(std::string_view name) { return Padded(Right(name, 12)); }

void ShowNoElementsLoaded(Screen& screen, const AppState& state) {
  screen.WriteAt(24, 31, "No Elements Loaded", BlinkOnMain(state));
  screen.SetColors(state.config.colors.main);
}

void ShowProblems(Screen& screen, const AppState& state, int row, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string text;
  for (const auto& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  screen.WriteAt(row, 4, Left(text, 76), BlinkOnMain(state));
  screen.SetColors(state.config.colors.main);
}

void HitAnyKeyToContinue(Screen& screen, const AppState& state) {
  PauseForKey(screen, {.text = kHitAnyKeyToContinue,
                       .at = {layout::kMessageRow, 21},
                       .colors = BorderOnMenu(state),
                       .wait = PauseWait::kKeyOnly,
                       .after = state.config.colors.main});
}

}  // namespace quarvo
