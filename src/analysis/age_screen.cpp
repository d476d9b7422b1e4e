#include "analysis/age_screen.h"

#include "analysis/analysis_screen.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/config.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

using layout::Position;

// The display's rows 6 to 20: the heading, the 19 classes and the problems of the reading;
// the prompts below row 21.
constexpr int kLastDisplayRow = kAgeProblemRow;

constexpr LabelledText kLabels[] = {
    {layout::kHeadingRow, 4, "Element File:                 Offset:             Number of Sets:", ColorRole::kMenu},
    {6, 30, "EPOCH DAY AGE ANALYSIS"},
    {8, 4, "    Element Sets <= 1  Day Old:      Element Sets >  9 <= 10 Days Old:"},
    {9, 4, "Element Sets > 1 <= 2 Days Old:      Element Sets > 10 <= 11 Days Old:"},
    {10, 4, "Element Sets > 2 <= 3 Days Old:      Element Sets > 11 <= 12 Days Old:"},
    {11, 4, "Element Sets > 3 <= 4 Days Old:      Element Sets > 12 <= 13 Days Old:"},
    {12, 4, "Element Sets > 4 <= 5 Days Old:      Element Sets > 13 <= 14 Days Old:"},
    {13, 4, "Element Sets > 5 <= 6 Days Old:      Element Sets > 14 <= 21 Days Old:"},
    {14, 4, "Element Sets > 6 <= 7 Days Old:      Element Sets > 21 <= 28 Days Old:"},
    {15, 4, "Element Sets > 7 <= 8 Days Old:      Element Sets > 28 <= 60 Days Old:"},
    {16, 4, "Element Sets > 8 <= 9 Days Old:      Element Sets > 60 <= 90 Days Old:"},
    {18, 20, "Element Sets Older Than 90 Days Old:"},
};

// The fields beside the labels.
constexpr Position kFileField{layout::kHeadingRow, 17};
constexpr Position kOffsetField{layout::kHeadingRow, 41};
constexpr Position kProcessedField{layout::kHeadingRow, 69};
// A count has the columns up to the labels of the right half (column 41) or the frame
// (column 80); the sets processed, between their blanks, up to the frame.
constexpr int kRightHalf = 41;
constexpr int kFrameCol = layout::kScreenCols;
constexpr int kProcessedRoom = kFrameCol - kProcessedField.col - 2;

// Where the counts stand: classes 1 to 9 in the left column of rows 8 to 16, classes 10 to 18
// in the right one, the oldest class on row 18.
constexpr int kFirstClassRow = 8;
constexpr int kClassesPerColumn = 9;
constexpr int kLeftCountCol = 35;
constexpr int kRightCountCol = 74;
constexpr Position kOldestCount{18, 56};

Position CountPlace(int age_class) {
  if (age_class <= kClassesPerColumn) return {kFirstClassRow + age_class - 1, kLeftCountCol};
  if (age_class <= 2 * kClassesPerColumn) return {kFirstClassRow + age_class - kClassesPerColumn - 1, kRightCountCol};
  return kOldestCount;
}

}  // namespace

void DrawAgeScreen(Screen& screen, const Config& config) {
  DrawDisplayFrame(screen, config.colors, kLastDisplayRow);
  TitleRow(screen, config.colors);
  DrawTexts(screen, config.colors, kLabels);
  screen.WriteAt(kFileField.row, kFileField.col, FileField(config.input_file), Reversed(config.colors.main));
  screen.WriteAt(kOffsetField.row, kOffsetField.col, FormatUsing("+###.##", config.utc_offset) + " ");
  screen.SetColors(config.colors.main);
}

void ShowAgeCounts(Screen& screen, const ColorScheme& colors, const AgeCounts& counts, int processed, char mark) {
  screen.SetColors(Reversed(colors.main));
  for (int c = 1; c <= kAgeClassCount; ++c) {
    const Position place = CountPlace(c);
    const int end = place.col < kRightHalf ? kRightHalf : kFrameCol;
    screen.WriteAt(place.row, place.col, CountField("####", counts[c - 1], end - place.col));
  }
  screen.WriteAt(kProcessedField.row, kProcessedField.col, Padded(CountField("####", processed, kProcessedRoom)));
  ShowWorking(screen, colors, mark);
}

}  // namespace quarvo
