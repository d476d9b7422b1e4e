#pragma once

#include "analysis/selection.h"
#include "analysis/statistics_passes.h"

namespace quarvo {

struct ColorScheme;
struct Config;
class Screen;

// The row of the display where what went wrong while reading stands.
inline constexpr int kStatisticsProblemRow = 18;

// The full-screen statistics display with its labels, the input file name and the
// selection criteria; the count fields stay empty until the first chosen set.
void DrawStatisticsScreen(Screen& screen, const Config& config);

// Brings the display up to date after a chosen set: the class counts, the limits shown,
// the latest epoch, the number of chosen sets and the progress mark.
void ShowChosenSet(Screen& screen, const ColorScheme& colors, const ChosenSets& chosen, const Limits& shown, char mark);

}  // namespace quarvo
