#pragma once

#include "analysis/selection.h"
#include "analysis/statistics_classes.h"

namespace quarvo {

struct AppState;
class Screen;

// The full-screen statistics display with its labels, the input file name and the
// selection criteria; the count fields stay empty until the first chosen set.
void DrawStatisticsScreen(Screen& screen, const AppState& state);

// Brings the display up to date after a chosen set: the class counts, the limits shown,
// the latest epoch, the number of chosen sets and the progress mark.
void ShowChosenSet(Screen& screen, const AppState& state, const StatisticsCounts& counts, const Limits& shown,
                   const LatestEpoch& latest, int chosen, char mark);

}  // namespace quarvo
