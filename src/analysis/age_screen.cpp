#include "analysis/age_screen.h"

#include "analysis/analysis_screen.h"
#include "screen/box.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

constexpr const char* kClassLabels[9] = {
    "    Element Sets <= 1  Day Old:      Element Sets >  9 <= 10 Days Old:",
    "Element Sets > 1 <= 2 Days Old:      Element Sets > 10 <= 11 Days Old:",
    "Element Sets > 2 <= 3 Days Old:      Element Sets > 11 <= 12 Days Old:",
    "Element Sets > 3 <= 4 Days Old:      Element Sets > 12 <= 13 Days Old:",
    "Element Sets > 4 <= 5 Days Old:      Element Sets > 13 <= 14 Days Old:",
    "Element Sets > 5 <= 6 Days Old:      Element Sets > 14 <= 21 Days Old:",
    "Element Sets > 6 <= 7 Days Old:      Element Sets > 21 <= 28 Days Old:",
    "Element Sets > 7 <= 8 Days Old:      Element Sets > 28 <= 60 Days Old:",
    "Element Sets > 8 <= 9 Days Old:      Element Sets > 60 <= 90 Days Old:",
};

struct Place {
  int row;
  int col;
};

// Where the count of a class stands: classes 1-9 in the left column of rows 8-16, 10-18 in
// the right one, 19 on row 18.
Place CountPlace(int age_class) {
  if (age_class <= 9) return Place{7 + age_class, 35};
  if (age_class <= 18) return Place{age_class - 2, 74};
  return Place{18, 56};
}

}  // namespace

void DrawAgeScreen(Screen& screen, const AppState& state) {
  // The title band in MenuColors, the counts in MainColors, the prompts below in BorderColors.
  DrawBox(screen, {1, layout::kFrameLeft, 25, layout::kFrameRight}, state.config.colors.border,
          [&](int row) {
            if (row == 2 || row == 4) return state.config.colors.menu;
            if (row > 5 && row < 21) return state.config.colors.main;
            return state.config.colors.border;
          },
          {3, 5, 21});
  TitleRow(screen, state);

  screen.WriteAt(4, 4, "Element File:                 Offset:             Number of Sets:", state.config.colors.menu);
  screen.WriteAt(4, 17, FileField(state.config.input_file), Reversed(state));
  screen.WriteAt(4, 41, FormatUsing("+###.##", state.config.utc_offset) + " ");

  screen.SetColors(state.config.colors.main);
  screen.WriteAt(6, 30, "EPOCH DAY AGE ANALYSIS");
  for (int i = 0; i < 9; ++i) screen.WriteAt(8 + i, 4, kClassLabels[i]);
  screen.WriteAt(18, 20, "Element Sets Older Than 90 Days Old:");
}

void ShowAgeCounts(Screen& screen, const AppState& state, const AgeCounts& counts, int processed, char mark) {
  screen.SetColors(Reversed(state));
  for (int c = 1; c <= kAgeClassCount; ++c) {
    const Place place = CountPlace(c);
    screen.WriteAt(place.row, place.col, FormatUsing("####", counts[c - 1]));
  }
  screen.WriteAt(4, 69, Padded(FormatUsing("####", processed)));
  screen.WriteAt(24, 36, std::string("Working ") + mark, state.config.colors.menu);
  screen.SetColors(state.config.colors.main);
}

}  // namespace quarvo
