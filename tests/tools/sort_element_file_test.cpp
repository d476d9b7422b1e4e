/*
 * Drives the element sort from a queued script of keys, then checks the screens, files, log and
 * settings it leaves behind. A test writes its input, queues the whole script and calls Run, which
 * comes back only when the session has ended, so nothing can be typed midway. The terminal keeps a
 * picture of the screen for a key as it is read, and the checks look back through those pictures
 * by key number. A successful save ends the session by itself; scripts that stop short of one need
 * Esc or another key that leaves.
 */
#include "tools/sort_element_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/keys.h"
#include "services/log_file.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/sgp4_reader.h"
#include "support/test_sets.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Holds one session's state, screen and scripted terminal. The state outlives a call to Run, so a
// test that loops over cases has to reset what an earlier case changed.
class SortTest : public ::testing::Test {
 protected:
  SortTest() {
    // The colour pairs differ from one another, so a check of a cell's colour tells which pair was
    // used to draw it.
    state.config.colors = ColorScheme{{7, 1}, {14, 4}, {11, 2}, 23};
    state.config.input_file = "IN.TLE";
  }
  // Queues keys in order without running anything. One string is one key and so one picture, which
  // is what makes the picture numbers in the tests countable.
  void Keys(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) terminal.Push(key);
  }
  // Queues a typed answer and its Enter. An empty text leaves just the Enter, which accepts the
  // default name at the save prompt. An answer of n characters takes n + 1 keys.
  void TypeLine(std::string_view text) {
    terminal.PushText(text);
    terminal.Push("\r");
  }
  // Plays the queued script to its end and hands the result to TakeSetsRead, which updates the run
  // state. The starting name is separate from the configured input file: it is what R reads back.
  void Run(const std::string& starting = "IN.TLE") {
    TakeSetsRead(state.run, SortElementFile(state.config, state.run, state.files, screen, starting, sorted_name, 1000));
  }
  // The screen as it stood when key `k` (from 0) was read.
  const Screen& Shot(std::size_t k) { return h.Seen(k); }
  // Rows and columns count from 1, as on the terminal.
  static std::string Text(const Screen& s, int row, int col, int length) {
    return Harness::TextOf(s, row, col, length);
  }
  // The names on a page, top to bottom.
  static std::vector<std::string> PageNames(const Screen& shot) {
    std::vector<std::string> names;
    // A page has five places of three rows, with the names on rows 4, 7, 10, 13 and 16. A place
    // without a set gives an empty string, so the result has five entries even for a short file.
    for (int row = 4; row <= 16; row += 3) names.push_back(Trim(Text(shot, row, 6, 40)));
    return names;
  }
  static std::vector<std::string> SavedNames(const std::string& file) {
    std::vector<std::string> names;
    auto lines = ReadLines(file);
    for (std::size_t i = 0; i < lines.size(); i += 3) names.push_back(lines[i]);
    return names;
  }
  std::vector<std::string> Log() { return ReadLines(state.config.log_file); }

  // Members are destroyed in reverse order, so the directory outlasts the harness.
  TempDir dir;
  Harness h;
  // The references bind into the harness, so it must be declared before them.
  AppState& state = h.state;
  Screen& screen = h.screen;
  ScriptedTerminal& terminal = h.terminal;
  std::string sorted_name;
};

// Sets named S1..Sn whose mean motions run down, so a sort by M reverses them.
std::vector<SetFields> Numbered(int n) {
  std::vector<SetFields> sets;
  for (int i = 1; i <= n; ++i) {
    char mm[32];
    // Set 1 gets 49.00000000 and set 40 gets 10.00000000. Keep n below 50: set 50 would come to
    // zero and later ones would go negative.
    std::snprintf(mm, sizeof mm, "%02d.00000000", 50 - i);
    sets.push_back({.name = "S" + std::to_string(i), .catalog = std::to_string(10000 + i), .mean_motion = mm});
  }
  return sets;
}

// Builds the names expected on a page, from and to included. Numbers below 1 stand for empty
// places.
std::vector<std::string> Names(int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(i > 0 ? "S" + std::to_string(i) : "");
  return names;
}

TEST_F(SortTest, TheScreenAfterReading) {
  WriteSets("IN.TLE", Numbered(7));
  // Esc is the only key, so picture 0 is the page as drawn after reading, before any key has
  // acted.
  Keys({keys::kEsc});
  Run();
  const Screen& shot = Shot(0);
  EXPECT_EQ(Text(shot, 1, 1, 3), "\u250c\u2500\u2500");
  EXPECT_EQ(Text(shot, 2, 1, 13), "\u2502 Quarvo 1.8 ");
  EXPECT_EQ(Text(shot, 3, 79, 2), "\u2500\u2518");
  EXPECT_EQ(shot.Row(22),
            "\u2502 (E)pochDay  e(X)centricity  (M)ean Motion   Satellite (N)ame" + Blanks(17) + "\u2502");
  EXPECT_EQ(Text(shot, 23, 3, 70), "(D)rag      Arg of (P)eri   Epoch (O)rbit   NORAD Set n(U)mber  (Q)uit");
  EXPECT_EQ(Text(shot, 24, 3, 75), "(I)nc       Mean (A)nomaly  (C)at Number    (R)estore Original  (S)ave File");
  EXPECT_EQ(shot.CellAt(24, 3).fg, 14);  // MenuColors
  EXPECT_EQ(shot.CellAt(24, 3).bg, 4);
  EXPECT_EQ(shot.CellAt(25, 1).fg, 11);  // BorderColors
  EXPECT_EQ(Text(shot, 25, 1, 2), "\u2514\u2500");
  // The first page after reading: the label from column 51, the number ending at 68.
  auto lines = FileLines(Numbered(7));
  // The pieces add up to the full 80 columns: 5 + 40 + 5 + 18 + 12. The two element lines below
  // are 69 characters long, so 5 + 69 + 6 fills their rows too.
  EXPECT_EQ(shot.Row(4), Blanks(5) + FitWidth("S1", 40) + Blanks(5) + "Element Set #:   1" + Blanks(12));
  EXPECT_EQ(shot.Row(5), Blanks(5) + lines[1] + Blanks(6));
  EXPECT_EQ(shot.Row(6), Blanks(5) + lines[2] + Blanks(6));
  // Row 16 is the fifth place, 4 + 4 * 3, so sets 6 and 7 are off this page.
  EXPECT_EQ(Text(shot, 16, 51, 18), "Element Set #:   5");
  EXPECT_EQ(Text(shot, 20, 6, 16), " TOP of FILE    ");
  EXPECT_EQ(shot.CellAt(20, 6).fg, 1);  // reversed MainColors
  EXPECT_EQ(shot.CellAt(20, 6).bg, 7);
  EXPECT_EQ(Log(), (std::vector<std::string>{"    IN.TLE Read into Array for Sorting", SeparatorLine()}));
  EXPECT_EQ(state.config.input_file, "IN.TLE");
  EXPECT_EQ(state.run.element_count, 7);
  EXPECT_FALSE(FileExists("SORTED.TLE"));
  // Leaving clears the page and the status row.
  for (int row = 4; row <= 20; ++row) EXPECT_EQ(Trim(screen.Row(row)), "") << row;
}

// With twelve sets and five to a page, the last full page starts at set 8. Moves that would go
// past an end stop there: five on from 6 gives 8, not 11, and five back from 3 gives 1.
TEST_F(SortTest, PagesMoveByOneAndByFiveToTheEndsAndMarkTheTopAndBottom) {
  WriteSets("IN.TLE", Numbered(12));
  // Each key and the first set and row-20 marker of the page it leaves.
  struct Step {
    std::string key;
    int first;
    std::string marker;
  };
  // The steps form one continuous walk, where the page one key leaves is the start for the next.
  // Adding or removing a step shifts the expected values after it.
  const std::vector<Step> steps = {
      {keys::kUp, 1, " TOP of FILE    "},   {keys::kPgUp, 1, " TOP of FILE    "},
      {keys::kDown, 2, Blanks(16)},         {keys::kUp, 1, " TOP of FILE    "},
      {keys::kPgDn, 6, Blanks(16)},         {keys::kRight, 8, " BOTTOM of FILE "},  // next index 11 past n - 4
      {keys::kPgDn, 8, " BOTTOM of FILE "}, {keys::kDown, 8, " BOTTOM of FILE "},
      {keys::kPgUp, 3, Blanks(16)},         {keys::kLeft, 1, " TOP of FILE    "},  // next index 8 below 11
      {keys::kEnd, 8, " BOTTOM of FILE "},  {keys::kHome, 1, " TOP of FILE    "},
      {keys::kHome, 1, " TOP of FILE    "}, {keys::kDown, 2, Blanks(16)},
      {keys::kDown, 3, Blanks(16)},         {keys::kDown, 4, Blanks(16)},
      {keys::kDown, 5, Blanks(16)},         {keys::kPgUp, 1, " TOP of FILE    "},  // next index 10 below 11
  };
  for (const auto& step : steps) terminal.Push(step.key);
  Keys({keys::kEsc});
  Run();
  for (std::size_t k = 0; k < steps.size(); ++k) {
    // Picture k is taken before key k acts, so its effect is seen in picture k + 1. The closing
    // Esc provides the picture for the last step.
    const Screen& shot = Shot(k + 1);
    const int first = steps[k].first;
    EXPECT_EQ(PageNames(shot), Names(first, first + 4)) << "after key " << k;
    EXPECT_EQ(Text(shot, 20, 6, 16), steps[k].marker) << "after key " << k;
  }
  // A later page has its label from column 50.
  EXPECT_EQ(Text(Shot(3), 4, 50, 19), "Element Set #:    2");
}

TEST_F(SortTest, FourSetsShowBothEndsAndTheMovesDoNothing) {
  WriteSets("IN.TLE", Numbered(4));
  Keys({keys::kDown, keys::kUp, keys::kPgDn, keys::kPgUp, keys::kEnd, keys::kEsc});
  Run();
  // The fifth place stays empty. The file's top and bottom are both on this page, and the bottom
  // marker is the one shown.
  EXPECT_EQ(PageNames(Shot(0)), (std::vector<std::string>{"S1", "S2", "S3", "S4", ""}));
  EXPECT_EQ(Text(Shot(0), 20, 6, 16), " BOTTOM of FILE ");
  // Pictures 1 to 5 follow the five moves, the last being the one taken as Esc is read. Whole rows
  // are compared, so a changed marker or label would show as well as a changed name.
  for (std::size_t k = 1; k <= 5; ++k) {
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(Shot(k).Row(row), Shot(0).Row(row)) << k << " row " << row;
  }
}

TEST_F(SortTest, SortsSavesUnderTheDefaultNameAndBecomesTheInput) {
  WriteSets("IN.TLE", Numbered(2));
  // The sort key is lower case here and upper case in other tests; both are accepted.
  Keys({"e", "S"});
  TypeLine("");
  // Progress messages come and go between keys, so no picture catches them. Row 20 has to be
  // watched from before the run for its passing contents to be recorded.
  terminal.watched_row = 20;
  Run();
  // While it worked the status row said so, and the writing showed one mark a set.
  const auto& shown = terminal.shown;
  auto showed = [&](const std::string& text) {
    return std::any_of(shown.begin(), shown.end(), [&](const std::string& row) { return row.find(text) != row.npos; });
  };
  EXPECT_TRUE(showed(" TOP of FILE ") || showed(" BOTTOM of FILE "));
  EXPECT_TRUE(showed("  Working"));
  EXPECT_TRUE(showed("   Writing SORTED.TLE |"));
  EXPECT_TRUE(showed("   Writing SORTED.TLE /"));
  const Screen& sorted = Shot(1);  // when S was read
  EXPECT_EQ(Text(sorted, 20, 37, 8), "Finished");
  EXPECT_EQ(Text(sorted, 20, 6, 16), " BOTTOM of FILE ");
  // Numbered sets no epochs, so the two sets tie on this key and stay in their file order. That is
  // why the saved file can be compared with the unsorted lines.
  EXPECT_EQ(PageNames(sorted)[0], "S1");
  EXPECT_EQ(Text(Shot(2), 20, 6, 48), "Enter Filename for Sorted Elements (SORTED.TLE):");
  EXPECT_EQ(ReadLines("SORTED.TLE"), FileLines(Numbered(2)));
  EXPECT_EQ(state.config.input_file, "SORTED.TLE");
  // The name is also handed back through the argument given to SortElementFile; a failed save
  // leaves it empty.
  EXPECT_EQ(sorted_name, "SORTED.TLE");
  EXPECT_EQ(Log(), (std::vector<std::string>{"    IN.TLE Read into Array for Sorting", HyphenLine(),
                                             "         SORTED.TLE output file sorted by Epochday", SeparatorLine()}));
}

TEST_F(SortTest, TheSortedRealSetsAreReadByPythonSgp4WithTheirValues) {
  // The check needs the outside reader, so the test is skipped before any work when it is not
  // there.
  QUARVO_SKIP_WITHOUT_SGP4();
  WriteFile("IN.TLE", Crlf(SampleLines()));
  Keys({"m", "S"});
  TypeLine("");
  Run();
  // The first check is that all 199 sets can be read, the second that their values match those of
  // the sample file, so a sort that mixed lines of different sets would be caught.
  EXPECT_TRUE(Sgp4ReadsEverySet("SORTED.TLE", 199));
  EXPECT_TRUE(Sgp4ReadsTheValuesOf("SORTED.TLE", SampleElementsPath(), 199));
}

TEST_F(SortTest, OneSetIsSortedWithoutAnExchange) {
  WriteSets("IN.TLE", Numbered(1));
  Keys({"M", "S"});
  TypeLine("");
  Run();
  EXPECT_EQ(Text(Shot(1), 20, 37, 8), "Finished");
  EXPECT_EQ(Text(Shot(1), 20, 6, 16), " BOTTOM of FILE ");
  EXPECT_EQ(ReadLines("SORTED.TLE"), FileLines(Numbered(1)));
}

TEST_F(SortTest, SortsByEveryKeyAndLogsItsName) {
  struct Case {
    std::string key;
    std::vector<SetFields> sets;
    std::vector<std::string> order;
    std::string log_name;
  };
  const Case cases[] = {
      {"M", Numbered(3), {"S3", "S2", "S1"}, "Mean Motion"},
      {"N", {{.name = "alpha"}, {.name = "Beta"}, {.name = "ALPHA"}}, {"ALPHA", "Beta", "alpha"}, "Satellite Name"},
      {"I",
       {{.name = "HIGH", .inclination = " 98.0000"},
        {.name = "ZERO", .inclination = "  0.0000"},
        {.name = "LOW", .inclination = " 28.5000"}},
       {"ZERO", "LOW", "HIGH"},
       "Inclination"},
      {"C", {{.name = "B", .catalog = "20000"}, {.name = "A", .catalog = " 1000"}}, {"A", "B"}, "Catalog Number"},
      {"U", Numbered(2), {"S1", "S2"}, "Element Set Number"},
  };
  for (const auto& c : cases) {
    // The log grows from run to run, so it is removed to let the line count and positions below
    // hold for this case alone.
    fs::DeleteFile(state.config.log_file);
    // The previous case's save made OUT.TLE the input, so the setting must go back before the next
    // run.
    state.config.input_file = "IN.TLE";
    WriteSets("IN.TLE", c.sets);
    terminal.Push(c.key);
    Keys({"S"});
    // The answer is typed in small letters, and the name comes out in capitals both on disk and in
    // the settings.
    TypeLine("out.tle");
    Run();
    EXPECT_EQ(SavedNames("OUT.TLE"), c.order) << c.key;
    EXPECT_EQ(state.config.input_file, "OUT.TLE");
    auto log = Log();
    // Stops the test if lines are missing, since the next check reads the third one.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "         OUT.TLE output file sorted by " + c.log_name);
  }
}

TEST_F(SortTest, SaveBeforeAnySortAndRestoreWriteNothing) {
  WriteSets("IN.TLE", Numbered(3));
  WriteSets("START.TLE", Numbered(2));
  // Sorted, then R: the order is forgotten and the starting file read; S leaves unsaved.
  Keys({"M", "R", "S"});
  Run("START.TLE");
  EXPECT_EQ(state.config.input_file, "START.TLE");
  // Picture 2 is taken as S is read, after R has replaced the three sorted sets with the two from
  // the starting file.
  EXPECT_EQ(PageNames(Shot(2)), (std::vector<std::string>{"S1", "S2", "", "", ""}));
  EXPECT_EQ(state.run.element_count, 2);
  EXPECT_FALSE(FileExists("SORTED.TLE"));
  EXPECT_EQ(Log(), (std::vector<std::string>{"    IN.TLE Read into Array for Sorting",
                                             "    START.TLE Read into Array for Sorting", SeparatorLine()}));
}

TEST_F(SortTest, TheFileNameMustKeepToEightDotThree) {
  WriteSets("IN.TLE", Numbered(2));
  Keys({"M", "S"});
  TypeLine("ABCDEFGHI.TLE");
  TypeLine("SORTED.TLEX");
  TypeLine("in.tle");  // the file being sorted
  TypeLine("quarvo.log");
  TypeLine("ABCDEFGH.TLE");
  Run();
  // The shots when each answer's first character was read show the prompt before it.
  const std::size_t first_answer = 2, second = first_answer + 14, third = second + 12, fourth = third + 7,
                    fifth = fourth + 11;
  EXPECT_EQ(Text(Shot(second), 20, 6, 36), "BAD Filename try again (SORTED.TLE):");
  EXPECT_EQ(Text(Shot(third), 20, 6, 36), "BAD Filename try again (SORTED.TLE):");
  EXPECT_EQ(Text(Shot(fourth), 20, 6, 42), "SAME as Input File try again (SORTED.TLE):");
  EXPECT_EQ(Text(Shot(fifth), 20, 6, 40), "SAME as Log File try again (SORTED.TLE):");
  // The accepted name has exactly eight letters before the dot and three after, the longest that
  // fits. The input file keeps its own order.
  EXPECT_EQ(SavedNames("ABCDEFGH.TLE"), (std::vector<std::string>{"S2", "S1"}));
  EXPECT_EQ(SavedNames("IN.TLE"), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_FALSE(FileExists("ABCDEFGHI.TLE"));
  EXPECT_EQ(state.config.input_file, "ABCDEFGH.TLE");
}

// No file in use is written over by the save: the prompt names what the file is and asks
// again. The file the editor started from is one of them, once a save has made the sorted
// file the input.
TEST_F(SortTest, TheSaveNeverReplacesAFileInUse) {
  struct Case {
    const char* name;
    const char* prompt;
  };
  // One name is typed in small letters to show that the comparison with files in use ignores case.
  const Case cases[] = {
      {"START.TLE", "SAME as Input File try again (SORTED.TLE):"},
      {"am.sel", "SAME as Select File try again (SORTED.TLE):"},
      {"QUARVO.CFG", "SAME as Configuration File try again (SORTED.TLE):"},
      {"SATNAME.DAT", "SAME as Name File try again (SORTED.TLE):"},
      {"IN.BAK", "SAME as Backup File try again (SORTED.TLE):"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSets("IN.TLE", Numbered(2));
    // These need only exist with known contents. The starting file is never read here, as the
    // script has no R.
    for (const char* kept : {"START.TLE", "AM.SEL", "QUARVO.CFG", "SATNAME.DAT", "IN.BAK"}) WriteFile(kept, "kept\r\n");
    state.config.input_file = "IN.TLE";
    state.config.select_file = "AM.SEL";
    // Backups are known through the list of files made, not through a setting, so this one must be
    // entered there.
    state.files.Made(FileUse::kBackup, "IN.BAK");
    // Pictures pile up across runs. Without clearing them, the search below could find a prompt
    // from an earlier case.
    terminal.seen.clear();
    Keys({"M", "S"});
    TypeLine(c.name);
    // A free name follows the refused one so that the save can finish and the session end.
    TypeLine("OTHER.TLE");
    Run("START.TLE");
    for (const char* kept : {"START.TLE", "AM.SEL", "QUARVO.CFG", "SATNAME.DAT", "IN.BAK"}) {
      EXPECT_EQ(ReadFile(kept), "kept\r\n") << kept;
    }
    const std::string prompt(c.prompt);
    // The picture with the prompt depends on the length of the typed name, so all pictures are
    // searched.
    const bool asked = std::any_of(terminal.seen.begin(), terminal.seen.end(), [&](const Screen& shot) {
      return Text(shot, 20, 6, static_cast<int>(prompt.size())) == prompt;
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(SavedNames("OTHER.TLE"), (std::vector<std::string>{"S2", "S1"}));
  }
}

TEST_F(SortTest, AFailedSaveKeepsTheOlderFileAndTheSortedPage) {
  WriteSets("IN.TLE", Numbered(40));
  const std::string older = "an older sorted file\r\n";
  WriteFile("SORTED.TLE", older);
  Keys({"M", "S"});
  TypeLine("");
  // A failed save goes back to the sorted page instead of ending, so the script needs its own way
  // out.
  Keys({keys::kEsc});
  {
    // The limit lasts only to the end of the block, so it covers the run and nothing after it. It
    // must stay below the size of the sorted file, or the save would succeed.
    FileSizeLimit limit(4096);  // the sorted file would be some 6 KB
    Run();
  }
  EXPECT_EQ(ReadFile("SORTED.TLE"), older);
  EXPECT_EQ(state.config.input_file, "IN.TLE");
  EXPECT_EQ(sorted_name, "");
  const Screen& after = terminal.seen.back();  // the Esc
  const std::string shown = Trim(Text(after, 20, 1, 80));
  EXPECT_TRUE(shown.starts_with("FAILED to WRITE SORTED.TLE (")) << shown;
  EXPECT_TRUE(shown.ends_with(") -- file left unchanged")) << shown;
  EXPECT_EQ(PageNames(after), (std::vector<std::string>{"S40", "S39", "S38", "S37", "S36"}));
  auto log = Log();
  // Three lines are the reading, the failure and the separator, with no entry for an output file.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1], "    " + shown);
  EXPECT_EQ(log[2], SeparatorLine());
}

TEST_F(SortTest, AnImpossibleTargetIsReportedAndAnotherNameSaves) {
  WriteSets("IN.TLE", Numbered(2));
  Keys({"M", "S"});
  // This name passes the prompt's check and fails only at the writing. The session returns to the
  // page, so S is pressed again rather than another name typed straight away.
  TypeLine("NODIR\\OUT.TLE");
  Keys({"S"});
  TypeLine("OUT.TLE");
  Run();
  EXPECT_EQ(SavedNames("OUT.TLE"), (std::vector<std::string>{"S2", "S1"}));
  auto log = Log();
  ASSERT_EQ(log.size(), 5u);
  // The failure sits between the reading and the hyphen line, which moves the output entry to
  // index 3.
  EXPECT_TRUE(log[1].starts_with("    FAILED to WRITE NODIR\\OUT.TLE (")) << log[1];
  EXPECT_EQ(log[3], "         OUT.TLE output file sorted by Mean Motion");
}

TEST_F(SortTest, BlankEpochDigitsAreSavedAsZeros) {
  // The later day comes first in the input, so the order shows that day 5 sorts before day 45 with
  // blanks in the field.
  WriteSets("IN.TLE", {{.name = "B", .epoch = "18 45.50000000"}, {.name = "A", .epoch = "18  5.50000000"}});
  Keys({"E", "S"});
  TypeLine("");
  Run();
  auto lines = ReadLines("SORTED.TLE");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "A");
  EXPECT_EQ(Columns(lines[1], 19, 32), "18005.50000000");
  // Index 4 is the first element line of the second set, after that set's name at index 3.
  EXPECT_EQ(Columns(lines[4], 19, 32), "18045.50000000");
}

TEST_F(SortTest, AFileThatCannotBeSortedIsReported) {
  struct Case {
    const char* content;  // nullptr: no file
    std::string problem;
  };
  // A missing file and an empty one are told apart in the message, but both end after a single
  // key.
  const Case cases[] = {{nullptr, "IN.TLE: File not found"}, {"", "IN.TLE holds no element sets"}};
  for (const auto& c : cases) {
    fs::DeleteFile("IN.TLE");
    fs::DeleteFile(state.config.log_file);
    if (c.content != nullptr) WriteFile("IN.TLE", c.content);
    // The count below must cover this run only.
    terminal.seen.clear();
    Keys({" "});
    Run();
    ASSERT_EQ(terminal.seen.size(), 1u);  // the one key of the pause, then back
    EXPECT_EQ(Trim(Shot(0).Row(11)), c.problem);
    EXPECT_EQ(Text(Shot(0), 20, 31, 19), "Any Key to Continue");
    // A failed read leaves the input setting as it was.
    EXPECT_EQ(state.config.input_file, "IN.TLE");
    auto log = Log();
    EXPECT_EQ(log.back(), SeparatorLine());
    EXPECT_NE(std::find(log.begin(), log.end(), "    " + c.problem), log.end());
  }
}

TEST_F(SortTest, EscAtTheNamePromptGivesUpTheSaveAndACommaIsNoName) {
  WriteSets("IN.TLE", Numbered(2));
  Keys({"M", "S", "X", keys::kEsc});  // the prompt given up: the sorted page again
  Keys({"S"});
  TypeLine("A,B");
  TypeLine("OUT.TLE");
  Run();
  // M, S, X and Esc are keys 0 to 3, so picture 4 is taken as the second S is read.
  const std::size_t after_esc = 4;
  EXPECT_EQ(Text(Shot(after_esc), 20, 6, 16), " BOTTOM of FILE ");
  // The rest of the status row is blank, so neither the prompt nor the typed X is left behind.
  EXPECT_EQ(Trim(Text(Shot(after_esc), 20, 22, 58)), "");
  EXPECT_EQ(PageNames(Shot(after_esc))[0], "S2");
  const std::size_t second_prompt = after_esc + 1 + 4;  // "S", "A,B" and Enter
  EXPECT_EQ(Text(Shot(second_prompt), 20, 6, 36), "BAD Filename try again (SORTED.TLE):");
  EXPECT_EQ(SavedNames("OUT.TLE"), (std::vector<std::string>{"S2", "S1"}));
  // The comma must not cut the answer short and save under the part before it.
  EXPECT_FALSE(FileExists("A"));
}

TEST_F(SortTest, SavesInTheOutputFormatChosen) {
  QUARVO_SKIP_WITHOUT_SGP4();
  WriteFile("IN.TLE", Crlf(SampleLines()));
  state.config.output_format = OutputFormat::kJson;
  Keys({"m", "S"});
  // The three-letter ending keeps the name within the length the prompt accepts.
  TypeLine("SORTED.JSN");
  Run();
  EXPECT_EQ(ReadFile("SORTED.JSN").substr(0, 20), "[{\r\n    \"OBJECT_NAME");
  EXPECT_TRUE(Sgp4ReadsOmmValuesOf("SORTED.JSN", "json", SampleElementsPath(), 199));
}

}  // namespace
}  // namespace quarvo
