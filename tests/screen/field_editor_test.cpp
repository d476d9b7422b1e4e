/*
 * Feeds scripted keys to the field editor and compares the returned answer, the cells on the
 * screen and the cursor. The keys are queued in the harness first, since an edit reads them until
 * Enter or a cancelling Esc. Taking the first field from a typed line is checked by a table of its
 * own, and again through AskFieldInPlace, which repeats the question when more than one field was
 * typed.
 */
#include "screen/field_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/keys.h"
#include "support/harness.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::Harness;

TEST(FieldEditor, TypingBackspaceAndEscEditTheField) {
  Harness h;
  h.terminal.PushText("ABC");
  // Esc empties the field here instead of ending the edit, so "ABD" is gone before "X". The third
  // Backspace finds the field already empty and must do nothing.
  h.Keys({keys::kBackspace, "D", keys::kLeft, keys::kEsc, "X", "y", keys::kBackspace, keys::kBackspace,
          keys::kBackspace, "z", keys::kEnter});
  h.screen.SetColors(11, 3);
  const FieldAnswer answer = FieldEditor(h.screen, {18, 40, 10}).Edit();
  EXPECT_EQ(answer.text, "z");
  EXPECT_FALSE(answer.cancelled);
  EXPECT_EQ(h.Text(18, 40, 4), "z   ");
  EXPECT_EQ(h.CellAt(18, 41).bg, 3);  // erased in the colours in force
  EXPECT_EQ(h.screen.CursorCol(), 41);
  EXPECT_EQ(h.terminal.polls_with_cursor(), 14);  // the text cursor shows while typing
  EXPECT_FALSE(h.terminal.cursor_shown());
}

TEST(FieldEditor, KeysBeyondTheWidthAreIgnoredSoTheFrameStaysWhole) {
  Harness h;
  h.screen.WriteAt(18, 80, "|");
  h.screen.WriteAt(19, 1, "frame");
  h.terminal.PushText(std::string(12, 'W'));
  h.Keys({keys::kBackspace, "e", keys::kEnter});
  h.screen.MoveCursor(18, 70);
  const FieldAnswer answer = FieldEditor(h.screen, FieldAtCursor(h.screen)).Edit();
  // Columns 70 to 79 take ten of the twelve "W"; Backspace leaves nine and "e" fills the last
  // column again.
  EXPECT_EQ(answer.text, "WWWWWWWWWe");
  EXPECT_EQ(h.Text(18, 70, 11), "WWWWWWWWWe|");
  EXPECT_EQ(h.TrimmedRow(19), "frame");
}

TEST(FieldEditor, StartsFromAGivenTextAndEscCanCancel) {
  Harness h;
  h.Keys({keys::kBackspace, "9", keys::kEsc});
  // The given text is cut to the five columns, "12345", before Backspace and "9" make it "12349".
  // A cancelled answer still carries its text.
  const FieldAnswer answer = FieldEditor(h.screen, {5, 10, 5}, EscKey::kCancels).Edit("12345678");
  EXPECT_TRUE(answer.cancelled);
  EXPECT_EQ(answer.text, "12349");
  EXPECT_EQ(h.Text(5, 10, 6), "12349 ");
}

TEST(AskFieldInPlace, AnAnswerOfTwoFieldsIsAskedAgainInTheFieldAsItStood) {
  Harness h;
  h.screen.WriteAt(10, 20, "label");
  h.screen.WriteAt(12, 30, "    ", ColorPair{0, 7});  // the field, highlighted
  h.terminal.PushText("a,b");
  h.Keys({keys::kEnter});
  h.terminal.PushText("\"c,d\"");
  h.Keys({keys::kEnter});
  const std::string answer = AskFieldInPlace(h.screen, {12, 30, 10}, {10, 20}, ColorPair{14, 1});
  EXPECT_EQ(answer, "c,d");
  // While the second answer was typed the message stood at its place, over the label.
  ASSERT_GE(h.terminal.seen.size(), 5u);
  // The first answer took four polls, "a,b" and Enter, so snapshot 4 is the first one of the
  // second answer.
  EXPECT_EQ(Mid(h.terminal.seen[4].RowBytes(10), 20, 16), "?Redo from start");
  EXPECT_EQ(h.terminal.seen[4].CellAt(10, 20).fg, 14);
  EXPECT_EQ(Mid(h.terminal.seen[4].RowBytes(12), 30, 4), "    ");
  // The message's place as it was, the field blanked in its own colours before the second answer.
  EXPECT_EQ(h.Text(10, 20, 16), "label           ");
  EXPECT_EQ(h.CellAt(10, 20).fg, 7);
  EXPECT_EQ(h.Text(12, 30, 6), "\"c,d\" ");
  EXPECT_EQ(h.CellAt(12, 30).bg, 7);
  EXPECT_EQ(h.CellAt(12, 36).bg, 0);
}

TEST(FieldAtCursor, RunsFromTheCursorToTheLastColumn) {
  Harness h;
  h.screen.MoveCursor(18, 45);
  const Field to_frame = FieldAtCursor(h.screen);
  EXPECT_EQ(to_frame.row, 18);
  EXPECT_EQ(to_frame.last_col(), 79);
  EXPECT_EQ(FieldAtCursor(h.screen, 80).width, 36);
  h.screen.MoveCursor(3, 80);
  // Up to column 79 the width would be 79 - 80 + 1 = 0, so it is raised to 1.
  EXPECT_EQ(FieldAtCursor(h.screen).width, 1);  // never empty
}

TEST(FirstFieldOf, TakesTheFirstFieldAndTellsWhetherMoreFollow) {
  struct Case {
    std::string line, text;
    bool single;
  };
  // Blanks around a plain field are dropped but those inside quotes are kept, and a quoted comma
  // does not split. Anything but blanks after the field, even a lone comma, makes single false.
  const std::vector<Case> cases{
      {"", "", true},          {"   ", "", true},      {"  13.25  ", "13.25", true},
      {"13,14", "13", false},  {"13 ,", "13", false},  {"\" a,b \"", " a,b ", true},
      {"\"a\" x", "a", false}, {"\"a\"  ", "a", true}, {"\"open", "open", true},
  };
  for (const Case& c : cases) {
    const FirstField field = FirstFieldOf(c.line);
    EXPECT_EQ(field.text, c.text) << c.line;
    EXPECT_EQ(field.single, c.single) << c.line;
  }
}

TEST(AskField, TheAnswerStopsInsideTheFrame) {
  Harness h;
  h.screen.WriteAt(18, 80, "|");
  h.screen.MoveCursor(18, 70);
  h.TypeLine(std::string(15, 'A'));
  // The prompt with its "? " takes columns 70 to 72, leaving 73 to 79 for seven letters.
  EXPECT_EQ(h.screen.AskField("Q"), std::string(7, 'A'));
  EXPECT_EQ(h.Text(18, 70, 11), "Q? AAAAAAA|");
  EXPECT_EQ(h.screen.CursorRow(), 19);
}

}  // namespace
}  // namespace quarvo
