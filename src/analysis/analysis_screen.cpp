/*
 * Draws the parts that the full-screen displays share: frame, title row, padded fields, and the
 * notices and problem texts written over the frame. DrawDisplayFrame paints whole rows, so it has
 * to come before the texts that stand on them. The notice functions that write in colours of their
 * own finish by setting the main colours for whatever the display writes next.
 */
#include "analysis/analysis_screen.h"

#include <algorithm>

#include "screen/box.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/product.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr layout::Position kNoElementsLoaded{layout::kMessageRow, 31};
constexpr int kProblemCol = 4;
// Text from column 4 with this width ends one column before the last screen column.
constexpr int kProblemWidth = layout::kScreenCols - kProblemCol;
constexpr layout::Position kHitAnyKey{layout::kMessageRow, 21};

}  // namespace

void DrawDisplayFrame(Screen& screen, const ColorScheme& colors, int last_row, std::initializer_list<int> groups) {
  const auto is_group = [&](int row) { return std::find(groups.begin(), groups.end(), row) != groups.end(); };
  for (int row = 1; row <= layout::kScreenRows; ++row) {
    BoxLine line = BoxLine::kSide;
    if (row == 1) {
      line = BoxLine::kTop;
    } else if (row == layout::kScreenRows) {
      line = BoxLine::kBottom;
    } else if (row == layout::kTitleRow + 1 || row == layout::kTitleBox.last || row == last_row + 1 || is_group(row)) {
      line = BoxLine::kDivider;
    }
    ColorPair fill = colors.border;
    // Group rows are tested first because they lie among the display's own rows and would
    // otherwise get the plain main fill.
    if (is_group(row)) {
      fill = BorderOnMain(colors);
    } else if (row == layout::kTitleRow || row == layout::kHeadingRow) {
      fill = colors.menu;
    } else if (row >= kDisplayFirstRow && row <= last_row) {
      fill = colors.main;
    }
    DrawBoxRow(screen, row, layout::kFrameLeft, layout::kFrameRight, line, colors.border, fill);
  }
}

void TitleRow(Screen& screen, const ColorScheme& colors) {
  DrawBoxRow(screen, layout::kTitleRow, layout::kFrameLeft, layout::kFrameRight, BoxLine::kSide, colors.border,
             colors.menu);
  screen.WriteAt(layout::kTitle.row, layout::kTitle.col, kProductTitle, colors.menu);
  screen.WriteAt(layout::kNotice.row, layout::kNotice.col, kProductNotice);
}

std::string Padded(std::string_view value) {
  std::string text;
  text.reserve(value.size() + 2);
  text.append(" ").append(value).append(" ");
  return text;
}

// The end of the name is kept, so a long path loses its front: DATA/NODUPS.TLE shows as
// A/NODUPS.TLE between its blanks.
std::string FileField(std::string_view name) { return Padded(Right(name, 12)); }

void ShowWorking(Screen& screen, const ColorScheme& colors, char mark) {
  screen.WriteAt(kWorkingMark.row, kWorkingMark.col, std::string("Working ") + mark, colors.menu);
  screen.SetColors(colors.main);
}

void ShowNoElementsLoaded(Screen& screen, const ColorScheme& colors) {
  screen.WriteAt(kNoElementsLoaded.row, kNoElementsLoaded.col, "No Elements Loaded", BlinkOnMain(colors));
  screen.SetColors(colors.main);
}

void ShowProblems(Screen& screen, const ColorScheme& colors, int row, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string text;
  // The separator goes before each problem except the first, giving "a; b"; the joined text is
  // then cut to the one row.
  for (const auto& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  screen.WriteAt(row, kProblemCol, Left(text, kProblemWidth), BlinkOnMain(colors));
  screen.SetColors(colors.main);
}

void HitAnyKeyToContinue(Screen& screen, const ColorScheme& colors) {
  PauseForKey(screen, {.text = kHitAnyKeyToContinue,
                       .at = kHitAnyKey,
                       .colors = BorderOnMenu(colors),
                       .wait = KeyWait::kKeyOnly,
                       .after = colors.main});
}

}  // namespace quarvo
