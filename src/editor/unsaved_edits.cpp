/*
 * Counts the edited entries of the working table and, when there are some, asks the user before
 * they are dropped. The edited flags are read here and not changed: writing the marked sets clears
 * them for marked entries alone, so an edited set left unmarked still counts after a write.
 */
#include "editor/unsaved_edits.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/config.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The box stands where the write's confirmation does, rows 9 to 17 from column 41, in the
// reverse of MainColors; the count after its label, the answer asked at its foot.
constexpr auto kLoseEditsBox = TextColumn<9>(
    {9, 41},
    {" Edited Element Sets that were", " not Written to a File:       ", " they would be Lost.          ",
     "                              ", " (W)rite Changes saves the    ", " Marked Sets to a File.       ",
     "                              ", "      Enter (Y) to Go On      ", "    Anything Else to Stay     "},
    ColorRole::kReversedMain);
// The label in row 10 ends in column 63, so the four places of the count take columns 65 to 68,
// inside a box that ends in column 70.
constexpr layout::Position kCount{10, 65};
constexpr layout::Position kAnswer{17, 68};

}  // namespace

int UnwrittenEdits(const EditorState& editor) {
  return static_cast<int>(std::count_if(editor.table.entries.begin(), editor.table.entries.end(),
                                        [](const EditorEntry& entry) { return entry.edited; }));
}

bool MayLoseEdits(EditorState& editor) {
  const int edits = UnwrittenEdits(editor);
  if (edits == 0) return true;
  Screen& screen = editor.screen;
  const ColorScheme& colors = editor.config.colors;
  const ColorPair reversed = Reversed(colors.main);
  DrawTexts(screen, colors, kLoseEditsBox);
  screen.WriteAt(kCount.row, kCount.col, CountField("####", edits), reversed);
  screen.MoveCursor(kAnswer.row, kAnswer.col);
  screen.SetColors(reversed);
  const std::string answer = ToUpper(screen.AskField("", AskStyle::kNoQuestion));
  screen.SetColors(colors.main);
  // A typed "y" passes because the answer was upper-cased; an empty answer means stay.
  return answer == "Y";
}

}  // namespace quarvo
