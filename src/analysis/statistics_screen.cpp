#include "analysis/statistics_screen.h"

#include "analysis/analysis_screen.h"
#include "screen/box.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

std::string Count4(long long value) { return FormatUsing("####", static_cast<double>(value)); }

void DrawFrame(Screen& screen, const AppState& state) {
  const ColorPair border = state.config.colors.border;
  // The lines in BorderColors, but those of rows 10 and 14 on the work area's background; the
  // title band in MenuColors, the counts in MainColors, the limits box below in BorderColors.
  DrawBox(screen, {1, layout::kFrameLeft, 25, layout::kFrameRight}, border,
          [&](int row) {
            if (row == 10 || row == 14) return BorderOnMain(state.config.colors);
            if (row == 2 || row == 4) return state.config.colors.menu;
            if (row > 5 && row < 19) return state.config.colors.main;
            return border;
          },
          {3, 5, 10, 14, 19});
}

}  // namespace

void DrawStatisticsScreen(Screen& screen, const AppState& state) {
  DrawFrame(screen, state);
  TitleRow(screen, state);
  screen.SetColors(state.config.colors.menu);
  screen.WriteAt(4, 3, "Element File:");
  screen.WriteAt(4, 31, "Number of Sets:");
  screen.WriteAt(4, 54, "Epoch year/day:");

  screen.SetColors(state.config.colors.main);
  screen.WriteAt(6, 35, "Mean Motion");
  screen.WriteAt(7, 4, "Element Sets  with  MM  <=  1.5:      Sets with MM > 12.0 and <= 14.0:");
  screen.WriteAt(8, 4, "Sets with  MM > 1.5 and <=  7.0:      Sets with MM > 14.0 and <= 15.5:");
  screen.WriteAt(9, 4, "Sets with  MM > 7.0 and <= 12.0:      Element  Sets  with  MM  > 15.5:");
  screen.WriteAt(11, 35, "Inclination");
  screen.WriteAt(12, 4, "El Sets with  Inc <= 10 deg:          Sets Inc > 35 and <= 75 deg:");
  screen.WriteAt(13, 4, "Sets Inc > 10 and <= 35 deg:          El Sets  with Inc  > 75 deg:");
  screen.WriteAt(15, 12, "Eccentricity");
  screen.WriteAt(15, 52, "Drag Stats");
  screen.WriteAt(16, 4, "El Sets with  ECC < .3:               Low Drag Sets <= .0005:");
  screen.WriteAt(17, 4, "El Sets with ECC >= .3:               High Drag Sets > .0005:");

  screen.SetColors(state.config.colors.menu);
  screen.WriteAt(20, 25, "Element Set Selection Criteria");
  screen.WriteAt(21, 11, "Minimum Mean Motion:                Minimum Inclination:");
  screen.WriteAt(22, 11, "Maximum Mean Motion:                Maximum Inclination:");
  screen.WriteAt(23, 32, "Select File: ");
  screen.WriteAt(23, 45, OnOffText(state.config.select_active));

  screen.WriteAt(4, 16, FileField(state.config.input_file), Reversed(state));
  screen.SetColors(state.config.colors.main);
}

void ShowChosenSet(Screen& screen, const AppState& state, const StatisticsCounts& counts, const Limits& shown,
                   const LatestEpoch& latest, int chosen, char mark) {
  const auto& mm = counts.mean_motion;
  const auto& inc = counts.inclination;
  screen.SetColors(Reversed(state));
  screen.WriteAt(7, 36, Count4(mm[0] + mm[1]));
  screen.WriteAt(8, 36, Count4(mm[2]));
  screen.WriteAt(9, 36, Count4(mm[3]));
  screen.WriteAt(7, 74, Count4(mm[4]));
  screen.WriteAt(8, 74, Count4(mm[5]));
  screen.WriteAt(9, 74, Count4(mm[6]));
  screen.WriteAt(12, 32, Count4(inc[0]));
  screen.WriteAt(13, 32, Count4(inc[1]));
  screen.WriteAt(12, 70, Count4(inc[2]));
  screen.WriteAt(13, 70, Count4(inc[3] + inc[4]));
  screen.WriteAt(16, 27, Count4(counts.eccentricity[0]));
  screen.WriteAt(17, 27, Count4(counts.eccentricity[1]));
  screen.WriteAt(16, 65, Count4(counts.drag[0]));
  screen.WriteAt(17, 65, Count4(counts.drag[1]));

  screen.SetColors(BorderOnMenu(state));
  screen.WriteAt(21, 31, Count4(shown.min_mean_motion));
  screen.WriteAt(22, 31, Count4(shown.max_mean_motion));
  screen.WriteAt(21, 67, Count4(shown.min_inclination));
  screen.WriteAt(22, 67, Count4(shown.max_inclination));

  screen.SetColors(Reversed(state));
  screen.WriteAt(4, 69, Padded(FormatUsing("##", latest.year) + "/" + FormatUsing("###", latest.day)));
  screen.WriteAt(4, 46, Padded(Count4(chosen)));
  screen.WriteAt(24, 36, std::string("Working ") + mark, state.config.colors.menu);
  screen.SetColors(state.config.colors.main);
}

}  // namespace quarvo
