/*
 * Runs the whole element editor on scripted keys and checks the screens it showed and the files it
 * wrote. A test writes an input file, queues its keys and answers, and only then calls Run, which
 * plays them through the list of sets, the detail screen and the field editor. Shown searches the
 * screens kept at each wait for a key, while Text reads the screen left at the end. Edits are made
 * on a copy that reaches the set through S, and W writes the output file.
 */
#include <gtest/gtest.h>

#include "core/checksum.h"
#include "editor_fixture.h"
#include "screen/keys.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Opens the detail screen and the field editor with the pointer on `row`.
void OpenEditorAt(EditorRun& run, int row) {
  // The first E opens the detail screen and the second the field editor, whose pointer starts on
  // row 8, the name. Row 12 therefore takes four Downs.
  run.Keys({"E", "E"});
  for (int r = 8; r < row; ++r) run.Keys({keys::kDown});
}

TEST(EditElementSet, SavedChangesAreWrittenWithTheDragTermsAndRightCheckDigits) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 17);
  run.Keys({"\r"});
  run.Type("2.0056");
  // Nine Ups bring the pointer from the mean motion on row 17 back to the name on row 8.
  run.Keys({keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp});
  run.Keys({"\r"});
  run.Type("NEW NAME");
  run.Keys({"S", "T", keys::kEsc, "W"});
  run.Type("y");
  run.Run();
  EXPECT_TRUE(run.Shown(7, 38, " Enter New Mean Motion "));
  EXPECT_TRUE(run.Shown(17, 42, "<--"));
  const std::vector<std::string> lines = ReadLines("OUT.TLE");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "NEW NAME");
  // The columns the editor has no field for are written as the set had them.
  EXPECT_EQ(lines[1].substr(44, 19), " 00000-0  10270-3 0");
  // The typed 2.0056 is set to the field's 11 columns, with a leading blank and eight decimals, so
  // the columns after it stay in place.
  EXPECT_EQ(lines[2].substr(52, 11), " 2.00560000");
  EXPECT_TRUE(PassesChecksum(lines[1], 0));
  EXPECT_TRUE(PassesChecksum(lines[2], 0));
  EXPECT_NE(ReadFile("TEST.LOG").find("    OUT.TLE Created with  1  Element Sets\r\n"), std::string::npos);
}

TEST(EditElementSet, ASetAddedWithAHasTheZeroFormsOfTheFieldsWithoutAParameter) {
  const std::string zero_forms = "1 00000U          00000.00000000  .00000000  00000-0  00000-0 0  000";
  // Saving the new set unchanged through the field editor must give the same line as writing it
  // directly.
  for (const bool saved : {false, true}) {
    EditorRun run;
    run.WriteInput({EditorSet{}});
    run.Keys({"A", "T"});
    if (saved) run.Keys({"E", "E", "S", keys::kEsc});
    run.Keys({"W"});
    run.Type("Y");
    run.Run();
    const std::vector<std::string> lines = ReadLines("OUT.TLE");
    // Three lines are one set: the one from the input file was not marked with T and is left out.
    ASSERT_EQ(lines.size(), 3u) << saved;
    EXPECT_EQ(lines[0], "New Satellite") << saved;
    EXPECT_EQ(Left(lines[1], 68), zero_forms) << saved;
    EXPECT_TRUE(PassesChecksum(lines[1], 0)) << saved;
  }
}

// The screens the user waited at while "?Redo from start" was shown, and whether any screen
// after the last of them still showed it.
struct RedoScreens {
  std::vector<std::vector<std::string>> shown;
  bool left_behind = false;
};
// Goes through the screens in order and notes when one without the message follows one with it.
// Message, clean, message counts as left behind, and so does a message still on the last screen.
// When the message never appeared left_behind stays false, so callers must check that shown is not
// empty first.
RedoScreens ScreensWithRedo(const EditorRun& run) {
  RedoScreens redo;
  bool after = false;
  for (const auto& rows : run.terminal.screens()) {
    bool has = false;
    for (const auto& row : rows) has = has || row.find("?Redo from start") != std::string::npos;
    if (has) {
      if (after) redo.left_behind = true;
      redo.shown.push_back(rows);
    } else if (!redo.shown.empty()) {
      after = true;
    }
  }
  if (!after && !redo.shown.empty()) redo.left_behind = true;
  return redo;
}

TEST(EditElementSet, AnAnswerOfTwoFieldsIsAskedAgainInPlace) {
  for (const int row : {12, 19}) {
    EditorRun run;
    run.WriteInput({EditorSet{}});
    OpenEditorAt(run, row);
    run.Keys({"\r"});
    // The comma splits the answer into two fields where one is asked for, which brings the message
    // and a second prompt.
    run.Type("51.7,2");
    run.Type(row == 12 ? "51.7" : "777");
    run.Keys({"x"});
    run.Run();
    const RedoScreens redo = ScreensWithRedo(run);
    ASSERT_FALSE(redo.shown.empty()) << row;
    const std::vector<std::string>& rows = redo.shown.front();
    // The message on the row below the answer at its column; the labels and the frame stand.
    EXPECT_EQ(Mid(rows[static_cast<std::size_t>(row)], 46, 16), "?Redo from start") << row;
    // The indexes count from 0, so rows[11] is screen row 12. Labels and frame at their usual rows
    // show that the message did not scroll the screen, even below row 19, the last parameter.
    EXPECT_EQ(Mid(rows[11], 1, 18), "      Inclination:") << row;
    EXPECT_EQ(Mid(rows[12], 1, 18), "       RA of Node:") << row;
    EXPECT_EQ(Mid(rows[18], 1, 18), "      Epoch Orbit:") << row;
    EXPECT_EQ(Mid(rows[20], 1, 2), "\xda\xc4") << row;
    EXPECT_EQ(Mid(rows[21], 55, 24), "  [ESC] from Editor     ") << row;
    EXPECT_EQ(Mid(rows[static_cast<std::size_t>(row - 1)], 46, 8), "        ") << row;  // the answer is blanked
    EXPECT_FALSE(redo.left_behind) << row;
    // The second answer is taken.
    EXPECT_TRUE(row == 12 ? run.Shown(6, 5, "2 25544  51.7000 ") : run.Shown(6, 68, "  777")) << row;
  }
}

TEST(EditElementSet, ThePointerGoesRoundFromTheFirstParameterToTheLastAndBack) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 8);
  // Up from row 8 wraps to row 19, and Left then moves one row up like Up, to row 18.
  run.Keys({keys::kUp, keys::kLeft});
  run.Run();
  EXPECT_TRUE(run.Shown(19, 42, "<--"));  // Up from the name's row
  EXPECT_TRUE(run.Shown(18, 42, "<--"));
  EXPECT_EQ(run.Text(19, 42, 3), "   ");

  EditorRun down;
  down.WriteInput({EditorSet{}});
  OpenEditorAt(down, 19);
  down.Keys({keys::kDown});
  down.Run();
  EXPECT_TRUE(down.Shown(8, 42, "<--"));  // Down from the epoch orbit's row
  EXPECT_EQ(down.Text(19, 42, 3), "   ");
}

TEST(EditElementSet, LeavingWithoutSaveKeepsTheSet) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 8);
  run.Keys({"\r"});
  run.Type("OTHER");
  run.Keys({keys::kEsc});
  run.Run();
  EXPECT_TRUE(run.Shown(4, 5, "OTHER   "));  // the edit copy on the editor screen
  // The list still has the old name, since Esc came without an S before it.
  EXPECT_EQ(run.Text(6, 7, 17), "25544:TEST SAT   ");
}

TEST(EditElementSet, RefusalsAndNoticesAtColumn46) {
  struct Case {
    int row;
    std::string entry;
    int message_row;
    std::string message;
  };
  const Case cases[] = {
      {12, "180.5", 15, "between 0 and 180"},
      {12, "98", 12, "You MUST ENTER a Decimal"},
      {8, std::string(34, 'N'), 12, "Length of Entry exceeds"},
      {9, "123", 13, "Record Length --  5  Characters."},
      {10, "9374.25", 17, "MM/DD/YY HH:MM:SS.ssssss"},
      {10, "93074.25", 13, "Record Length -- 14  Characters."},
      {14, "1.5", 12, "Eccentricity must be a"},
      {17, "17.1", 12, "Value entered out of"},
      {18, "1.5", 14, "You MUST enter the decimal."},
  };
  // A fresh run for each case keeps one entry's message or changed field out of the next.
  for (const auto& c : cases) {
    EditorRun run;
    run.WriteInput({EditorSet{}});
    OpenEditorAt(run, c.row);
    run.Keys({"\r"});
    run.Type(c.entry);
    run.Keys({"x", "S"});
    run.Run();
    EXPECT_TRUE(run.Shown(c.message_row, 46, c.message)) << c.entry;
  }
  // The epoch shorter than 14 characters is placed after its notice.
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 10);
  run.Keys({"\r"});
  run.Type("93074.25");
  run.Keys({"x"});
  run.Run();
  EXPECT_TRUE(run.Shown(5, 23, "93074.25000000"));
}

}  // namespace
}  // namespace quarvo
