/*
 * Draws the AMSAT conversion's display at fixed rows and columns and rewrites single parts of it
 * as the conversion goes on. DrawFrame has to come first, because it clears the whole screen; the
 * functions after it write only over their own places. Some writes name no colors and take the
 * current ones, so a function that writes in other colors leaves the main ones set when it
 * returns.
 */
#include "amsat/conversion_screen.h"

#include <array>

#include "core/element_set.h"
#include "core/field_texts.h"
#include "screen/box.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/main_frame.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo::conversion_screen {

namespace {

// The lower box names the files and the process.
constexpr int kFileRow = 22;
constexpr int kProcessRow = 24;
constexpr LabelledText kFrameTexts[] = {
    {kFileRow, 10, "Input Data File:", ColorRole::kMenu},
    {kFileRow, 46, "Output Data File:", ColorRole::kMenu},
    {kProcessRow, 4, "FORMAT CONVERTION PROCESS", ColorRole::kMenu},
    {kProcessRow, 34, "Converting AMSAT Element Sets to NASA 2-Line", ColorRole::kMenu},
};
// The last 12 characters of each file's name, after its label.
constexpr layout::Position kInputName{kFileRow, 27};
constexpr layout::Position kOutputName{kFileRow, 64};
constexpr layout::Position kWriting{23, 27};
// Both end columns are written, hence the + 1.
constexpr int kWritingWidth = layout::kInteriorLast - kWriting.col + 1;  // up to the right side of the box

// The set under way: its NASA lines at column 5 of rows 4 to 6, and its fields on rows 8 to 19,
// each label at column 1 and its value (FieldTexts, in the labels' order) at column 21.
constexpr int kSetCol = 5;
constexpr int kNameRow = 4;
constexpr int kFieldTop = 8;
constexpr int kValueCol = 21;
constexpr auto kLabels = TextColumn({kFieldTop, 1}, kFieldLabels);
constexpr layout::Position kProcessed{19, 54};
// The 19-character label fills columns 54 to 72, so one blank column stands before the count.
constexpr int kProcessedCountCol = 74;
constexpr layout::Position kNotice{20, 5};

// The reversed box that warns that the output may not hold every set.
constexpr LabelledText kPossibleErrors[] = {
    {8, 43, "                            ", ColorRole::kReversedMain},
    {9, 43, "  POSSIBLE ERRORS IN FILE   ", ColorRole::kReversedMain},
    {10, 43, " OutputFile may not contain ", ColorRole::kReversedMain},
    {11, 43, "      ALL Element Sets      ", ColorRole::kReversedMain},
    {12, 43, "                            ", ColorRole::kReversedMain},
};
// The reversed end prompt, with a blank row of its width above and below it.
constexpr layout::Position kKeyPrompt{15, 46};
constexpr int kKeyPromptWidth = static_cast<int>(kAnyKeyToContinueBoxed.size());
// Rows 14 and 16; the prompt itself fills row 15, and row 13 keeps this box apart from the warning
// box above.
constexpr layout::Area kKeyBoxRows[] = {
    {{kKeyPrompt.row - 1, kKeyPrompt.row - 1}, kKeyPrompt.col, kKeyPromptWidth},
    {{kKeyPrompt.row + 1, kKeyPrompt.row + 1}, kKeyPrompt.col, kKeyPromptWidth},
};

}  // namespace

// The input name is not drawn here: the frame comes before the file is chosen, and again when the
// file prompt has spoilt the lower box. ShowAmsatFile must therefore follow the last DrawFrame.
void DrawFrame(const Config& config, Screen& screen) {
  screen.ResetScrollArea();
  screen.ClearScreen();
  DrawBox(screen, kShortTitleFrame, config.colors.border, config.colors.menu);
  DrawBox(screen, kKeyFrame, config.colors.border, config.colors.menu);
  DrawTexts(screen, config.colors, kTitleTexts);
  DrawTexts(screen, config.colors, kFrameTexts);
  // The end of a long path is kept, as the file name stands there: "C:/DATA/OUT.TLE" shows as
  // "DATA/OUT.TLE".
  screen.WriteAt(kOutputName.row, kOutputName.col, Right(config.output_file, 12), BorderOnMenu(config.colors));
  screen.SetColors(config.colors.main);
}

void ShowAmsatFile(const Config& config, Screen& screen, std::string_view name) {
  screen.WriteAt(kInputName.row, kInputName.col, Right(name, 12), BorderOnMenu(config.colors));
  screen.SetColors(config.colors.main);
}

void ShowSet(const Config& config, Screen& screen, const ElementSet& set) {
  screen.SetColors(config.colors.main);
  screen.WriteAt(kNameRow, kSetCol, set.name);
  screen.WriteAt(kNameRow + 1, kSetCol, set.line1);
  screen.WriteAt(kNameRow + 2, kSetCol, set.line2);
  DrawTexts(screen, config.colors, kLabels);
  const std::array<std::string, 12> values = FieldTexts(set);
  // Each value takes its row from its label, so values 0 to 11 land on rows 8 to 19. The index is
  // not checked: kLabels needs an entry for each of the 12 values, in the same order.
  for (std::size_t i = 0; i < values.size(); ++i) screen.WriteAt(kLabels[i].row, kValueCol, values[i]);
}

void ShowWriting(const Config& config, Screen& screen, char mark) {
  // The text is cut at the box's interior, so a long output name cannot overwrite the right side.
  screen.WriteAt(kWriting.row, kWriting.col, Left("Writing File " + config.output_file + "  " + mark, kWritingWidth),
                 config.colors.menu);
  screen.SetColors(config.colors.main);
}

void ShowProcessed(const Config& config, Screen& screen, int converted) {
  screen.SetColors(config.colors.main);
  screen.WriteAt(kProcessed.row, kProcessed.col, "ELEMENTS PROCESSED:");
  screen.WriteAt(kProcessed.row, kProcessedCountCol, PlainNumber(converted));
}

void ShowNotice(const Config& config, Screen& screen, std::string_view notice) {
  // 80 - 5 = 75 columns, 5 to 79, so a long notice never runs past the row's end.
  screen.WriteAt(kNotice.row, kNotice.col, FitWidth(notice, layout::kScreenCols - kNotice.col), config.colors.main);
}

void ShowPossibleErrors(const Config& config, Screen& screen) {
  DrawTexts(screen, config.colors, kPossibleErrors);
  screen.SetColors(config.colors.main);
}

void PauseAtEnd(const Config& config, Screen& screen) {
  // ClearArea is given no colors, so the reversed ones must be current before the blank rows are
  // drawn.
  screen.SetColors(Reversed(config.colors.main));
  for (const layout::Area& row : kKeyBoxRows) ClearArea(screen, row);
  screen.SetColors(config.colors.main);
  PauseForKey(screen, {.text = kAnyKeyToContinueBoxed,
                       .at = kKeyPrompt,
                       .colors = Reversed(config.colors.main),
                       .wait = KeyWait::kKeyOnly,
                       .after = config.colors.main});
}

}  // namespace quarvo::conversion_screen
