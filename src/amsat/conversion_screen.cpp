#include "amsat/conversion_screen.h"

#include <array>

#include "core/element_set.h"
#include "core/field_texts.h"
#include "screen/box.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/product.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo::conversion_screen {

namespace {

constexpr Box kTitleBox{1, layout::kFrameLeft, 3, layout::kFrameRight};
constexpr Box kFileBox{21, layout::kFrameLeft, 25, layout::kFrameRight};
constexpr int kSetCol = 5;  // the NASA lines of the set, rows 4 to 6
constexpr int kNameRow = 4;
constexpr int kFieldTop = 8;  // labels at column 1, values at column 21, rows 8 to 19
constexpr int kLabelCol = 1;
constexpr int kValueCol = 21;
constexpr int kNoticeRow = 20;
constexpr int kNoticeCol = 5;
constexpr int kProcessedRow = 19;
constexpr int kProcessedCol = 54;
constexpr int kProcessedCountCol = 74;
constexpr int kFileRow = 22;
constexpr int kInputLabelCol = 10;
constexpr int kOutputLabelCol = 46;
constexpr int kProcessRow = 24;
constexpr int kProcessCol = 4;
constexpr int kDirectionCol = 34;
constexpr int kInputNameCol = 27;
constexpr int kOutputNameCol = 64;
constexpr int kWritingRow = 23;
constexpr int kWritingCol = 27;
constexpr int kWritingWidth = 53;  // up to the right side of the box
constexpr int kErrorBoxCol = 43;
constexpr int kErrorBoxTop = 8;
constexpr int kKeyBoxCol = 46;
constexpr int kKeyBoxTop = 14;

constexpr std::array<const char*, 12> kLabels{
    "        Satellite:", "   Catalog Number:", "       Epoch Time:", "      Element Set:",
    "      Inclination:", "       RA of Node:", "     Eccentricity:", "   Arg of Perigee:",
    "     Mean Anomaly:", "      Mean Motion:", "       Decay rate:", "      Epoch Orbit:",
};

void ReversedRows(AppState& state, Screen& screen, int top, int col, std::initializer_list<std::string_view> rows) {
  int row = top;
  for (std::string_view text : rows) screen.WriteAt(row++, col, text, Reversed(state.config.colors.main));
  screen.SetColors(state.config.colors.main);
}

}  // namespace

void DrawFrame(AppState& state, Screen& screen) {
  screen.ResetScrollArea();
  screen.ClearScreen();
  DrawBox(screen, kTitleBox, state.config.colors.border, state.config.colors.menu);
  DrawBox(screen, kFileBox, state.config.colors.border, state.config.colors.menu);
  screen.WriteAt(layout::kTitle.row, layout::kTitle.col, kProductTitle, state.config.colors.menu);
  screen.WriteAt(layout::kNotice.row, layout::kNotice.col, kProductNotice);
  screen.WriteAt(kFileRow, kInputLabelCol, "Input Data File:");
  screen.WriteAt(kFileRow, kOutputLabelCol, "Output Data File:");
  screen.WriteAt(kFileRow, kOutputNameCol, Right(state.config.output_file, 12), BorderOnMenu(state.config.colors));
  screen.WriteAt(kProcessRow, kProcessCol, "FORMAT CONVERTION PROCESS", state.config.colors.menu);
  screen.WriteAt(kProcessRow, kDirectionCol, "Converting AMSAT Element Sets to NASA 2-Line");
  screen.SetColors(state.config.colors.main);
}

void ShowAmsatFile(AppState& state, Screen& screen, std::string_view name) {
  screen.WriteAt(kFileRow, kInputNameCol, Right(name, 12), BorderOnMenu(state.config.colors));
  screen.SetColors(state.config.colors.main);
}

void ShowSet(AppState& state, Screen& screen, const ElementSet& set) {
  screen.SetColors(state.config.colors.main);
  screen.WriteAt(kNameRow, kSetCol, set.name);
  screen.WriteAt(kNameRow + 1, kSetCol, set.line1);
  screen.WriteAt(kNameRow + 2, kSetCol, set.line2);
  const std::array<std::string, 12> values = FieldTexts(set);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int row = kFieldTop + static_cast<int>(i);
    screen.WriteAt(row, kLabelCol, kLabels[i]);
    screen.WriteAt(row, kValueCol, values[i]);
  }
}

void ShowWriting(AppState& state, Screen& screen, char mark) {
  screen.WriteAt(kWritingRow, kWritingCol,
                 Left("Writing File " + state.config.output_file + "  " + mark, kWritingWidth),
                 state.config.colors.menu);
  screen.SetColors(state.config.colors.main);
}

void ShowProcessed(AppState& state, Screen& screen, int converted) {
  screen.SetColors(state.config.colors.main);
  screen.WriteAt(kProcessedRow, kProcessedCol, "ELEMENTS PROCESSED:");
  screen.WriteAt(kProcessedRow, kProcessedCountCol, PlainNumber(converted));
}

void ShowNotice(AppState& state, Screen& screen, std::string_view notice) {
  screen.WriteAt(kNoticeRow, kNoticeCol, FitWidth(notice, layout::kScreenCols - kNoticeCol), state.config.colors.main);
}

void ShowPossibleErrors(AppState& state, Screen& screen) {
  ReversedRows(state, screen, kErrorBoxTop, kErrorBoxCol,
               {"                            ", "  POSSIBLE ERRORS IN FILE   ", " OutputFile may not contain ",
                "      ALL Element Sets      ", "                            "});
}

void PauseAtEnd(AppState& state, Screen& screen) {
  const std::string blank = Blanks(static_cast<int>(kAnyKeyToContinueBoxed.size()));
  ReversedRows(state, screen, kKeyBoxTop, kKeyBoxCol, {blank});
  ReversedRows(state, screen, kKeyBoxTop + 2, kKeyBoxCol, {blank});
  Pause pause;
  pause.text = kAnyKeyToContinueBoxed;
  pause.at = {kKeyBoxTop + 1, kKeyBoxCol};
  pause.colors = Reversed(state.config.colors.main);
  pause.wait = PauseWait::kKeyOnly;
  pause.after = state.config.colors.main;
  PauseForKey(screen, pause);
}

}  // namespace quarvo::conversion_screen
