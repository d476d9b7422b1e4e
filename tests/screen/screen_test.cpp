#include "screen/screen.h"

#include <gtest/gtest.h>

#include "screen/cp437.h"
#include "screen/keys.h"
#include "support/harness.h"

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
  h.screen.WriteLine(std::string(80, 'a'));
  h.screen.WriteLine("b");
  EXPECT_EQ(h.Text(6, 1, 1), "b");
}

TEST(ScreenWriteLine, TheLastRowOfTheWholeScreenAreaScrollsUp) {
  Harness h;
  h.screen.WriteAt(1, 1, "first");
  h.screen.WriteAt(2, 1, "second");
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
  EXPECT_EQ(h.screen.ReadKey(), std::string("\0H", 2));
  EXPECT_EQ(h.screen.ReadKey(), "");
}

TEST(ScreenKeys, WaitKeyWithClockRewritesTheClockOnEveryPass) {
  Harness h;
  h.terminal.TickClock(&h.clock);
  h.Keys({"", "", "x"});
  h.screen.SetColors(3, 1);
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

INSTANTIATE_TEST_SUITE_P(Answers, AskFieldTest,
                         ::testing::Values(FieldCase{"13.25", "13.25"}, FieldCase{"   14  ", "14"},
                                           FieldCase{"", ""}, FieldCase{"\"a,b\"", "a,b"},
                                           FieldCase{"\"open", "open"}, FieldCase{"ab\bc", "ac"}));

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
  EXPECT_EQ(h.TrimmedRow(10), "Limit? 13,5");
  EXPECT_EQ(h.TrimmedRow(11), "?Redo from start");
  EXPECT_EQ(h.TrimmedRow(12), "Limit? 13.5");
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
}

TEST(AskLine, ReturnsTheLineExactlyAsTyped) {
  Harness h;
  h.TypeLine(" a, b ");
  EXPECT_EQ(h.screen.AskLine("Text: "), " a, b ");
}

TEST(ScriptedKeys, ARunThatKeepsWaitingEndsWithStatus1) {
  Harness h;
  h.terminal.set_exhausted_limit(5);
  EXPECT_EQ(h.RunUntilExit([&] {
    for (;;) h.screen.WaitKey();
  }),
            1);
}

}  // namespace
}  // namespace quarvo
