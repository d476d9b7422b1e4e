#pragma once

#include "analysis/age_passes.h"

namespace quarvo {

struct ColorScheme;
struct Config;
class Screen;

// The row of the display where what went wrong while reading stands.
inline constexpr int kAgeProblemRow = 20;

// The full-screen age display: frame, file name, UTC offset and the 19 class labels.
void DrawAgeScreen(Screen& screen, const Config& config);
// All 19 class counts, the number of sets processed and the progress mark.
void ShowAgeCounts(Screen& screen, const ColorScheme& colors, const AgeCounts& counts, int processed, char mark);

}  // namespace quarvo
