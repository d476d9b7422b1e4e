#include "analysis/statistics_screen.h"

#include <array>
#include <iterator>

#include "analysis/analysis_screen.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/selection.h"
#include "services/switch_text.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

using layout::Position;

// The display's rows 6 to 18: the mean motion, the inclination, and the eccentricity beside
// the first derivative of the mean motion (shown as "Drag"), each group below a divider on
// the work area's background; the selection criteria below row 19.
constexpr int kLastCountRow = 18;
constexpr int kInclinationDivider = 10;
constexpr int kEccentricityDivider = 14;

constexpr LabelledText kLabels[] = {
    {layout::kHeadingRow, 3, "Element File:", ColorRole::kMenu},
    {layout::kHeadingRow, 31, "Number of Sets:", ColorRole::kMenu},
    {layout::kHeadingRow, 54, "Epoch year/day:", ColorRole::kMenu},

    {6, 35, "Mean Motion"},
    {7, 4, "Element Sets  with  MM  <=  1.5:      Sets with MM > 12.0 and <= 14.0:"},
    {8, 4, "Sets with  MM > 1.5 and <=  7.0:      Sets with MM > 14.0 and <= 15.5:"},
    {9, 4, "Sets with  MM > 7.0 and <= 12.0:      Element  Sets  with  MM  > 15.5:"},
    {11, 35, "Inclination"},
    {12, 4, "El Sets with  Inc <= 10 deg:          Sets Inc > 35 and <= 75 deg:"},
    {13, 4, "Sets Inc > 10 and <= 35 deg:          El Sets  with Inc  > 75 deg:"},
    {15, 12, "Eccentricity"},
    {15, 52, "Drag Stats"},
    {16, 4, "El Sets with  ECC < .3:               Low Drag Sets <= .0005:"},
    {17, 4, "El Sets with ECC >= .3:               High Drag Sets > .0005:"},

    {20, 25, "Element Set Selection Criteria", ColorRole::kMenu},
    {21, 11, "Minimum Mean Motion:                Minimum Inclination:", ColorRole::kMenu},
    {22, 11, "Maximum Mean Motion:                Maximum Inclination:", ColorRole::kMenu},
    {23, 32, "Select File: ", ColorRole::kMenu},
};

// The fields beside the labels.
constexpr Position kFileField{layout::kHeadingRow, 16};
constexpr Position kChosenField{layout::kHeadingRow, 46};
constexpr Position kEpochField{layout::kHeadingRow, 69};
constexpr Position kSelectSwitch{23, 45};
// The number of sets, between its blanks, has the columns up to the epoch's label.
constexpr int kChosenRoom = 54 - kChosenField.col - 2;

// A count field and the column where the text beside it begins: the labels of the right
// half from column 42, the frame in column 80.
struct CountSpot {
  Position at;
  int end;
  int room() const { return end - at.col; }
};
constexpr int kRightHalf = 42;
constexpr int kFrameCol = layout::kScreenCols;

// The class counts, reversed, in the order ShownCounts gives them.
constexpr CountSpot kCountFields[] = {
    {{7, 36}, kRightHalf},  {{8, 36}, kRightHalf},  {{9, 36}, kRightHalf},  // mean motion
    {{7, 74}, kFrameCol},   {{8, 74}, kFrameCol},   {{9, 74}, kFrameCol},   //
    {{12, 32}, kRightHalf}, {{13, 32}, kRightHalf}, {{12, 70}, kFrameCol},  // inclination
    {{13, 70}, kFrameCol},                                                  //
    {{16, 27}, kRightHalf}, {{17, 27}, kRightHalf},                         // eccentricity
    {{16, 65}, kFrameCol},  {{17, 65}, kFrameCol},                          // first derivative ("Drag")
};
// The limits, in the border foreground on the menu background: the minimum and maximum mean
// motion, the minimum and maximum inclination.
constexpr Position kLimitFields[] = {{21, 31}, {22, 31}, {21, 67}, {22, 67}};

// The counts as the display groups them: the two lowest mean motion classes as one ("<= 1.5"),
// and the two highest inclination classes as one ("> 75 deg").
std::array<int, std::size(kCountFields)> ShownCounts(const StatisticsCounts& counts) {
  const auto& mm = counts.mean_motion;
  const auto& inc = counts.inclination;
  return {mm[0] + mm[1],
          mm[2],
          mm[3],
          mm[4],
          mm[5],
          mm[6],
          inc[0],
          inc[1],
          inc[2],
          inc[3] + inc[4],
          counts.eccentricity[0],
          counts.eccentricity[1],
          counts.first_derivative[0],
          counts.first_derivative[1]};
}

std::string Count4(long long value) { return FormatUsing("####", static_cast<double>(value)); }

void WriteAt(Screen& screen, Position at, std::string_view text) { screen.WriteAt(at.row, at.col, text); }

}  // namespace

void DrawStatisticsScreen(Screen& screen, const Config& config) {
  DrawDisplayFrame(screen, config.colors, kLastCountRow, {kInclinationDivider, kEccentricityDivider});
  TitleRow(screen, config.colors);
  DrawTexts(screen, config.colors, kLabels);
  screen.WriteAt(kSelectSwitch.row, kSelectSwitch.col, OnOffText(config.select_active), config.colors.menu);
  screen.WriteAt(kFileField.row, kFileField.col, FileField(config.input_file), Reversed(config.colors.main));
  screen.SetColors(config.colors.main);
}

void ShowChosenSet(Screen& screen, const ColorScheme& colors, const ChosenSets& chosen, const Limits& shown,
                   char mark) {
  screen.SetColors(Reversed(colors.main));
  const auto values = ShownCounts(chosen.counts);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const CountSpot& spot = kCountFields[i];
    WriteAt(screen, spot.at, CountField("####", values[i], spot.room()));
  }

  screen.SetColors(BorderOnMenu(colors));
  const long long limits[] = {shown.min_mean_motion, shown.max_mean_motion, shown.min_inclination,
                              shown.max_inclination};
  for (std::size_t i = 0; i < std::size(limits); ++i) WriteAt(screen, kLimitFields[i], Count4(limits[i]));

  screen.SetColors(Reversed(colors.main));
  const LatestEpoch& latest = chosen.latest;
  WriteAt(screen, kEpochField, Padded(FormatUsing("##", latest.year) + "/" + FormatUsing("###", latest.day)));
  WriteAt(screen, kChosenField, Padded(CountField("####", chosen.chosen, kChosenRoom)));
  ShowWorking(screen, colors, mark);
}

}  // namespace quarvo
