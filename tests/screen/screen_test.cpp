/*
 * Checks the screen against the terminal's cells: writing and scrolling, reading keys, the clock,
 * and the questions put to the user. Text wraps after column 80, and line ends scroll only inside
 * the scroll area. The Ask methods build on this: they print a prompt at the cursor and read keys
 * up to Enter, and AskField and AskNumber repeat the question until the answer fits. Scripted
 * lines must therefore be queued before the call, in the order they are to be read.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include "screen/keys.h"
#include "support/harness.h"
#include "text/cp437.h"

namespace quarvo {
namespace {

using testing::Harness;

TEST(ScreenWrite, TextThatReachesColumn80ContinuesOnTheNextRow) {
  Harness h;
  h.screen.WriteAt(3, 78, "ABCDE");
  EXPECT_EQ(h.Text(3, 78, 3), "ABC");
  EXPECT_EQ(h.Text(4, 1, 2), "DE");
  EXPECT_EQ(h.screen.CursorRow(), 4);
  EXPECT_EQ(h.screen.CursorCol(), 3);
}

TEST(ScreenWrite, WritingExactlyToColumn80LeavesTheRestOfTheScreenAlone) {
  Harness h;
  h.screen.WriteAt(24, 1, "x");
  h.screen.WriteAt(25, 1, std::string(80, '-'));
  // Ending in column 80 must neither scroll nor touch the row below, so "x" and the full row 25
  // both stay.
  h.screen.WriteAt(24, 2, std::string(79, '='));
  EXPECT_EQ(h.Text(24, 1, 1), "x");
  EXPECT_EQ(h.Text(25, 80, 1), "-");
  EXPECT_EQ(h.Text(24, 80, 1), "=");
}

TEST(ScreenWrite, UsesTheCurrentColoursAndCodePage437) {
  Harness h;
  h.screen.SetColors(14, 1);
  h.screen.WriteAt(1, 1, std::string(1, cp437::kTopLeft) + std::string(2, cp437::kHorizontal));
  EXPECT_EQ(h.Text(1, 1, 3), "┌──");
  EXPECT_EQ(h.CellAt(1, 2).fg, 14);
  EXPECT_EQ(h.CellAt(1, 2).bg, 1);
  h.screen.SetColors(23, 0);  // blinking white
  h.screen.WriteAt(2, 1, "Any");
  EXPECT_EQ(h.CellAt(2, 1).fg, 23);
}

TEST(ScreenWriteLine, ScrollsOnlyTheScrollArea) {
  Harness h;
  h.screen.WriteAt(1, 1, "title");
  h.screen.WriteAt(10, 1, "below");
  h.screen.SetScrollArea(3, 5);
  EXPECT_EQ(h.screen.CursorRow(), 3);
  // The cursor starts on row 3, so the line end after "three" is the first to scroll and drops
  // "one"; the next drops "two".
  for (const char* line : {"one", "two", "three", "four"}) h.screen.WriteLine(line);
  EXPECT_EQ(h.TrimmedRow(1), "title");
  // The line end after "four" on the area's last row scrolled it up once more.
  EXPECT_EQ(h.TrimmedRow(3), "three");
  EXPECT_EQ(h.TrimmedRow(4), "four");
  EXPECT_EQ(h.TrimmedRow(5), "");
  EXPECT_EQ(h.screen.CursorRow(), 5);
  EXPECT_EQ(h.TrimmedRow(10), "below");
  h.screen.ResetScrollArea();
  EXPECT_EQ(h.screen.CursorRow(), 1);
  EXPECT_EQ(h.screen.CursorCol(), 1);
}

TEST(ScreenWriteLine, ALineOf80CharactersAdvancesOneRow) {
  Harness h;
  h.screen.MoveCursor(5, 1);
  // The eightieth character already moves the cursor to row 6, so the line end must not add
  // another row.
  h.screen.WriteLine(std::string(80, 'a'));
  h.screen.WriteLine("b");
  EXPECT_EQ(h.Text(6, 1, 1), "b");
}

TEST(ScreenWriteLine, TheLastRowOfTheWholeScreenAreaScrollsUp) {
  Harness h;
  h.screen.WriteAt(1, 1, "first");
  h.screen.WriteAt(2, 1, "second");
  // Row 25 lies outside the default area of rows 1 to 24, so the scroll leaves it in place.
  h.screen.WriteAt(25, 1, "status");
  h.screen.MoveCursor(24, 1);
  h.screen.WriteLine("last");
  EXPECT_EQ(h.TrimmedRow(1), "second");
  EXPECT_EQ(h.TrimmedRow(23), "last");
  EXPECT_EQ(h.TrimmedRow(25), "status");
}

TEST(ScreenClear, FillsWithTheBackgroundAndHomesTheCursor) {
  Harness h;
  h.screen.WriteAt(12, 12, "text");
  h.screen.SetColors(7, 1);
  h.screen.ClearScreen();
  EXPECT_EQ(h.TrimmedRow(12), "");
  EXPECT_EQ(h.CellAt(25, 80).bg, 1);
  EXPECT_EQ(h.screen.CursorRow(), 1);
  EXPECT_EQ(h.screen.CursorCol(), 1);
}

TEST(ScreenKeys, ReadKeyReturnsKeyValuesInOrder) {
  Harness h;
  h.Keys({"a", keys::kUp, ""});
  EXPECT_EQ(h.screen.ReadKey(), "a");
  // The length is given because the value starts with a zero byte, where a plain C string would
  // end.
  EXPECT_EQ(h.screen.ReadKey(), std::string("\0H", 2));
  // An empty value means that the poll found no key; ReadKey does not wait for one.
  EXPECT_EQ(h.screen.ReadKey(), "");
}

TEST(ScreenKeys, WaitKeyWithClockRewritesTheClockOnEveryPass) {
  Harness h;
  h.terminal.TickClock(&h.clock);
  h.Keys({"", "", "x"});
  h.screen.SetColors(3, 1);
  // Two empty polls come before "x", each moving the clock on a second, so the last time written
  // is 12:00:02.
  EXPECT_EQ(h.screen.WaitKeyWithClock(), "x");
  EXPECT_EQ(h.Text(2, 35, 8), "12:00:02");
  EXPECT_EQ(h.CellAt(2, 35).fg, 3);
}

TEST(ScreenClock, TodayAndNowTimeFormats) {
  Harness h;
  h.clock.Set(DateTime{2026, 3, 7, 9, 5, 3, 0});
  EXPECT_EQ(h.screen.Today(), "03-07-2026");
  EXPECT_EQ(h.screen.NowTime(), "09:05:03");
}

struct FieldCase {
  const char* typed;
  const char* field;
};

class AskFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(AskFieldTest, ReturnsTheFirstField) {
  Harness h;
  h.TypeLine(GetParam().typed);
  h.screen.MoveCursor(18, 12);
  EXPECT_EQ(h.screen.AskField(" Enter the minimum Mean Motion:"), GetParam().field);
}

// Quotes keep a comma inside the field, and an unclosed quote runs to the end of the line. In the
// last case Backspace removes the "b" before "c" is typed.
INSTANTIATE_TEST_SUITE_P(Answers, AskFieldTest,
                         ::testing::Values(FieldCase{"13.25", "13.25"}, FieldCase{"   14  ", "14"}, FieldCase{"", ""},
                                           FieldCase{"\"a,b\"", "a,b"}, FieldCase{"\"open", "open"},
                                           FieldCase{"ab\bc", "ac"}));

TEST(AskField, ShowsPromptQuestionMarkAndMovesToTheNextRow) {
  Harness h;
  h.TypeLine("15");
  h.screen.MoveCursor(18, 12);
  h.screen.AskField(" Enter the maximum Inclination:");
  EXPECT_EQ(h.Text(18, 12, 36), " Enter the maximum Inclination:? 15 ");
  EXPECT_EQ(h.screen.CursorRow(), 19);
  EXPECT_EQ(h.screen.CursorCol(), 1);
}

TEST(AskField, MoreThanOneFieldIsRedoneFromStart) {
  Harness h;
  h.TypeLine("13,5");
  h.TypeLine("13.5");
  h.screen.MoveCursor(10, 1);
  EXPECT_EQ(h.screen.AskField("Limit"), "13.5");
  // The refused answer stays on row 10 and the message takes row 11, so the prompt is repeated on
  // row 12.
  EXPECT_EQ(h.TrimmedRow(10), "Limit? 13,5");
  EXPECT_EQ(h.TrimmedRow(11), "?Redo from start");
  EXPECT_EQ(h.TrimmedRow(12), "Limit? 13.5");
}

TEST(AskField, AnswersThatAreNotOneFieldAreRedone) {
  // A comma makes a second field even with nothing before or after it, and text behind a closing
  // quote spoils the answer too.
  for (const char* typed : {"ab,", ",ab", "\"ab\" c", "\"a\",\"b\""}) {
    Harness h;
    h.TypeLine(typed);
    h.TypeLine("ok");
    h.screen.MoveCursor(10, 1);
    EXPECT_EQ(h.screen.AskField("Name"), "ok") << typed;
    EXPECT_EQ(h.TrimmedRow(11), "?Redo from start") << typed;
  }
}

TEST(AskField, TheSameRowVariantRedoesOnTheNextRow) {
  Harness h;
  h.TypeLine("a,b");
  h.TypeLine("c");
  h.screen.MoveCursor(8, 1);
  EXPECT_EQ(h.screen.AskField("Search: ", AskStyle::kNoQuestionSameRow), "c");
  EXPECT_EQ(h.TrimmedRow(8), "Search: a,b");
  EXPECT_EQ(h.TrimmedRow(9), "?Redo from start");
  EXPECT_EQ(h.TrimmedRow(10), "Search: c");
  // The accepted answer ends no row: "Search: " takes 8 columns and "c" one, so the cursor stands
  // at column 10.
  EXPECT_EQ(h.screen.CursorRow(), 10);
  EXPECT_EQ(h.screen.CursorCol(), 10);
}

TEST(AskField, VariantsWithoutQuestionMark) {
  Harness h;
  h.TypeLine("abc");
  h.screen.MoveCursor(5, 1);
  EXPECT_EQ(h.screen.AskField("Name: ", AskStyle::kNoQuestion), "abc");
  EXPECT_EQ(h.TrimmedRow(5), "Name: abc");
  EXPECT_EQ(h.screen.CursorRow(), 6);

  h.TypeLine("find");
  h.screen.MoveCursor(8, 1);
  EXPECT_EQ(h.screen.AskField("Search: ", AskStyle::kNoQuestionSameRow), "find");
  EXPECT_EQ(h.screen.CursorRow(), 8);
}

TEST(AskNumber, NonNumericAnswersAreRedoneAndEmptyGivesZero) {
  Harness h;
  h.TypeLine("five");
  h.TypeLine("-5.5");
  h.screen.MoveCursor(3, 1);
  EXPECT_DOUBLE_EQ(h.screen.AskNumber("Offset", AskStyle::kNoQuestion), -5.5);
  EXPECT_EQ(h.TrimmedRow(4), "?Redo from start");
  h.TypeLine("");
  EXPECT_DOUBLE_EQ(h.screen.AskNumber("Offset", AskStyle::kNoQuestion), 0.0);
  // These are refused in turn: a second point, a letter, a sign without digits, and two fields.
  for (const char* redo : {"12.5.3", "5X", "-", "1,2"}) h.TypeLine(redo);
  h.TypeLine(" 1 2 ");
  // Blanks inside a number are skipped, so " 1 2 " reads as 12.
  EXPECT_DOUBLE_EQ(h.screen.AskNumber("Offset"), 12.0);
}

TEST(AskLine, ReturnsTheLineExactlyAsTyped) {
  Harness h;
  h.TypeLine(" a, b ");
  // The blanks are not trimmed and the comma does not split the line, unlike in AskField.
  EXPECT_EQ(h.screen.AskLine("Text: "), " a, b ");
}

TEST(AskCursor, TheCursorShowsOnlyWhileAnAnswerIsTyped) {
  Harness h;
  h.Keys({"x"});
  h.screen.WaitKeyWithClock();
  EXPECT_EQ(h.terminal.polls_with_cursor(), 0);

  h.TypeLine("15");  // three keys, each read with the cursor on
  h.screen.AskField("Limit");
  EXPECT_EQ(h.terminal.polls_with_cursor(), 3);
  EXPECT_FALSE(h.terminal.cursor_shown());

  h.TypeLine("a");
  h.screen.AskLine("Text: ");
  h.TypeLine("2");
  h.screen.AskNumber("Offset", AskStyle::kNoQuestionSameRow);
  // The three polls from before, plus "a" and "2" with an Enter each.
  EXPECT_EQ(h.terminal.polls_with_cursor(), 7);
  EXPECT_FALSE(h.terminal.cursor_shown());
}

TEST(AskCursor, IsHiddenAgainWhenTheWaitEndsTheProgram) {
  Harness h;
  // No keys are queued, so the program ends while AskField is still waiting; hiding the cursor
  // must not depend on an answer.
  h.terminal.set_exhausted_limit(3);
  EXPECT_EQ(h.RunUntilExit([&] { h.screen.AskField("Limit"); }), 1);
  EXPECT_FALSE(h.terminal.cursor_shown());
}

TEST(ScriptedKeys, ARunThatKeepsWaitingEndsWithStatus1) {
  Harness h;
  // The loop below has no end of its own; the limit on polls with an empty script stops it.
  h.terminal.set_exhausted_limit(5);
  EXPECT_EQ(h.RunUntilExit([&] {
    for (;;) h.screen.WaitKey();
  }),
            1);
}

}  // namespace
}  // namespace quarvo
