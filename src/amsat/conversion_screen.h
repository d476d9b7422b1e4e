#pragma once

#include <string_view>

#include "screen/layout.h"

namespace quarvo {

struct Config;
struct ElementSet;
class Screen;

// The full screen of the AMSAT to NASA 2-Line conversion: a title box on rows 1 to 3, the
// set under way on rows 4 to 19, notices on row 20 and a box on rows 21 to 25 naming the
// files and the process.
namespace conversion_screen {

inline constexpr int kListTop = 4;  // the file listing while the AMSAT file is chosen
inline constexpr int kListBottom = 17;
inline constexpr int kPromptRow = 19;
inline constexpr int kPromptCol = 7;
inline constexpr layout::Area kWorkArea{{4, 19}, 1, layout::kScreenCols};  // cleared once the file is chosen

// Clears the screen and draws both boxes with their labels and the output file name.
void DrawFrame(const Config& config, Screen& screen);
// The last 12 characters of the AMSAT file name in the lower box.
void ShowAmsatFile(const Config& config, Screen& screen, std::string_view name);
// The set as converted (before its check digits): the three NASA lines and each field
// beside its label.
void ShowSet(const Config& config, Screen& screen, const ElementSet& set);
// "Writing File ", the output name and the progress mark.
void ShowWriting(const Config& config, Screen& screen, char mark);
// "ELEMENTS PROCESSED:" and the count of converted sets.
void ShowProcessed(const Config& config, Screen& screen, int converted);
// A message about the file or a set that could not be converted, on row 20 (the last one
// stays).
void ShowNotice(const Config& config, Screen& screen, std::string_view notice);
// The reversed box that warns that the output may not hold every set.
void ShowPossibleErrors(const Config& config, Screen& screen);
// " ANY KEY TO CONTINUE " reversed, then a key (no clock).
void PauseAtEnd(const Config& config, Screen& screen);

}  // namespace conversion_screen
}  // namespace quarvo
