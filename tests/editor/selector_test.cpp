/*
 * Drives the whole editor with scripted input and checks what it leaves on the screen, in its
 * files and in its run state. A test writes an input file, queues single keys with Keys and
 * answers to prompts with Type, in the order the editor will ask for them, and then calls Run,
 * which returns when the queue is used up or the editor is left. Shown looks through the screens
 * that passed by, whereas Text and CellAt read the last one. Rows and columns count from 1, but
 * the rows of a recorded screen are a vector, so row 20 is rows[19].
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "screen/keys.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// An entry is 17 columns wide: the catalog number, a colon and eleven characters of the name.
// Thirteen rows, 6 to 18, times three columns make the 39 entries, filled downwards, so set 14
// opens the second column and set 39 ends the third. With 40 sets the second page holds a single
// entry, and row 7 must be blank there: text in it would be left over from page 1.
TEST(Selector, PagesOfThirtyNineWithTheCursorBar) {
  EditorRun run;
  run.WriteInput(NumberedSets(40));
  run.Keys({keys::kEnd});
  run.Run();
  // Page 1 was shown first: three columns, marks four columns before the entries.
  EXPECT_TRUE(run.Shown(6, 7, "10001:SAT 1      "));
  EXPECT_TRUE(run.Shown(18, 60, "10039:SAT 39     "));
  EXPECT_TRUE(run.Shown(6, 33, "10014:SAT 14"));
  EXPECT_TRUE(run.Shown(4, 5, "Satellite Element Selector/Editor"));
  EXPECT_TRUE(run.Shown(23, 57, "   (Q)uit no Save"));
  // End: the last page, the bar on set 40.
  EXPECT_EQ(run.Text(6, 7, 17), "10040:SAT 40     ");
  EXPECT_EQ(run.screen.CellAt(6, 7).fg, 1);
  EXPECT_EQ(run.screen.CellAt(6, 7).bg, 14 % 8);  // backgrounds are 0 to 7
  EXPECT_EQ(run.Text(7, 7, 17), std::string(17, ' '));
  EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:  40");
  EXPECT_EQ(run.state.run.element_count, 40);
  EXPECT_NE(ReadFile("TEST.LOG").find("    IN.TLE Read into Array for EDITING\r\n"), std::string::npos);
}

// The marks can be followed by number: t and T mark sets 1 and 3, M turns that round to 2, 4 and
// 5, and W writes those at three lines each, which makes nine lines. C comes after the write, so
// the file shows the effect of M and the last screen the effect of C.
TEST(Selector, MarkOneMarkAllClearAll) {
  EditorRun run;
  run.WriteInput(NumberedSets(5));
  run.Keys({"t", keys::kDown, keys::kDown, "T", "M"});
  run.Keys({"W"});
  run.Type("Y");
  run.Keys({"C"});
  run.Run();
  // After M the sets that were marked are unmarked and the others marked.
  const std::vector<std::string> lines = ReadLines("OUT.TLE");
  // Ends the test on a wrong count, because the indexes below would otherwise run past the end of
  // the vector.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "SAT 2");
  EXPECT_EQ(lines[3], "SAT 4");
  EXPECT_EQ(lines[6], "SAT 5");
  for (int row = 6; row <= 10; ++row) EXPECT_EQ(run.Text(row, 3, 3), "   ") << row;
}

struct Search {
  std::vector<std::string> typed;  // answers and keys after F
  int cursor;                      // where the cursor ends
  std::string message;             // shown on row 20 from column 3 on the way
};

// The cursor starts on set 1 and ends on the match, or on the last set when nothing matches. An
// answer in lower case finds a name in capitals. The text searched is the catalog number directly
// followed by the name, without the colon the list shows: 44ISS (Z is found in 25544ISS (ZARYA).
// An empty answer with no earlier search, the case that begins with End, takes the cursor from set
// 3 back to set 1.
TEST(Selector, FindSatellite) {
  const Search searches[] = {
      {{"F", "25338\r", "x"}, 3, "Satellite FOUND !! -- Press N to find next, anything else exits search"},
      {{"F", "iss\r", "x"}, 2, "Satellite FOUND !!"},
      {{"F", "44ISS (Z\r", "x"}, 2, "Satellite FOUND !!"},
      {{"F", "zzz\r", "x"}, 3, "                 Satellite Not Found -- Any Key to Continue"},
      {{"F", "iss\r", "n", "x"}, 3, "                 Satellite Not Found"},
      {{keys::kEnd, "F", "\r"}, 1, "  Enter the Satellite Name/Cat # to search for:"},
      {{"F", "NOAA\r", "x", "F", "\r", "x"}, 3, "  Enter the Satellite Name/Cat # to search for (last: NOAA):"},
  };
  for (const auto& search : searches) {
    EditorRun run;
    EditorSet a, b, c;
    a.name = "SAT A";
    a.catalog = "11111";
    b.name = "ISS (ZARYA)";
    b.catalog = "25544";
    c.name = "NOAA 15";
    c.catalog = "25338";
    run.WriteInput({a, b, c});
    for (const auto& key : search.typed) {
      // Text before the \r makes it an answer, which goes to Type without the \r. A bare \r is the
      // empty answer and is sent as a single key, so the size test has to let it through to the
      // other branch.
      if (key.size() > 1 && key.back() == '\r') {
        run.Type(key.substr(0, key.size() - 1));
      } else {
        run.Keys({key});
      }
    }
    run.Run();
    // The number is right-aligned in four columns, so the three blanks fit only a cursor of one
    // digit. typed[1] labels a failure, so a case needs at least two entries.
    EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:   " + std::to_string(search.cursor)) << search.typed[1];
    EXPECT_TRUE(run.Shown(20, 3, search.message)) << search.typed[1];
    // The prompt and the messages share row 20, which has to be empty again once the search is
    // over.
    EXPECT_EQ(run.Text(20, 1, 78), std::string(78, ' ')) << search.typed[1];
  }
}

// The fixed part of the prompt takes columns 5 to 56. Ten characters of the last search, the
// bracket and the colon take 57 to 68, and the answer gets the rest of the row. With all thirty
// characters the prompt would reach column 88 and run on into row 21.
TEST(Selector, ALongLastSearchIsShownCutAndThePromptStaysOnItsRow) {
  EditorRun run;
  EditorSet a;
  a.name = "SAT A";
  run.WriteInput({a});
  const std::string longest(30, 'Q');
  run.Keys({"F"});
  run.Type(longest);
  run.Keys({"x", "F"});
  run.Type("");
  run.Keys({"x"});
  run.Run();
  // The loop skips screens without the prompt, so without this flag the test would pass even if
  // the prompt never came up.
  bool asked_again = false;
  for (const auto& rows : run.terminal.screens()) {
    if (Mid(rows[19], 5, 52) != "Enter the Satellite Name/Cat # to search for (last: ") continue;
    asked_again = true;
    // The shown last search ends the prompt with ten columns to spare for the answer.
    EXPECT_EQ(Mid(rows[19], 57, 12), std::string(10, 'Q') + "):") << rows[19];
    EXPECT_EQ(Mid(rows[20], 1, 80), "\xda" + std::string(78, '\xc4') + "\xbf");
  }
  EXPECT_TRUE(asked_again);
  // An empty answer searches again for the whole last search.
  EXPECT_TRUE(run.Shown(20, 5, "               Satellite Not Found"));
}

// The prompt ends in column 50 and the answer starts in 51, while the message that follows ends in
// 61. What was typed further right is not overwritten by the message and would remain in columns
// 62 to 80 if the row were not cleared.
TEST(Selector, AFindAnswerToTheEndOfItsFieldLeavesNothingOnTheMessageRow) {
  EditorRun run;
  EditorSet a;
  a.name = "SAT A";
  run.WriteInput({a});
  run.Keys({"F"});
  run.Type(std::string(40, 'K'));  // more than the field holds
  run.Keys({"x"});
  run.Run();
  bool not_found = false;
  for (const auto& rows : run.terminal.screens()) {
    if (Mid(rows[19], 20, 34) != "Satellite Not Found -- Any Key to ") continue;
    not_found = true;
    EXPECT_EQ(Mid(rows[19], 62, 19), std::string(19, ' ')) << rows[19];
  }
  EXPECT_TRUE(not_found);
  EXPECT_EQ(run.Text(20, 1, 80), std::string(80, ' '));
}

// The comma splits the answer into two fields where one is wanted. The editor reacts as INPUT does
// in BASIC, with ?Redo from start in row 19, and asks again in row 20, so a second answer is
// queued. These two rows are all there is between the list, which ends in row 18, and the command
// box, which starts in row 21.
TEST(Selector, AFindAnswerOfTwoFieldsIsAskedAgainInPlace) {
  EditorRun run;
  EditorSet a, b;
  a.name = "SAT A";
  a.catalog = "11111";
  b.name = "ISS (ZARYA)";
  run.WriteInput({a, b});
  run.Keys({"F"});
  run.Type("iss,a");
  run.Type("iss");
  run.Keys({"x"});
  run.Run();
  bool redo_shown = false;
  // Set only by a match seen after the redo message, so the order of the two is tested as well.
  bool found_after_redo = false;
  for (const auto& rows : run.terminal.screens()) {
    if (Mid(rows[18], 5, 16) == "?Redo from start") {
      // Above the prompt, whose answer is blanked first; the frame and the commands below stand.
      if (!redo_shown) {
        EXPECT_EQ(Mid(rows[19], 5, 46), "Enter the Satellite Name/Cat # to search for: ");
      }
      redo_shown = true;
      EXPECT_EQ(Mid(rows[20], 1, 2), "\xda\xc4");
      EXPECT_EQ(Mid(rows[21], 1, 9), "\xb3   (S)or");
      EXPECT_EQ(Mid(rows[21], 57, 22), "   (F)ind Satellite   ");
    } else if (redo_shown && Mid(rows[19], 3, 18) == "Satellite FOUND !!") {
      found_after_redo = true;
      EXPECT_EQ(Mid(rows[18], 1, 80), std::string(80, ' '));  // the message is gone
    }
  }
  EXPECT_TRUE(redo_shown);
  EXPECT_TRUE(found_after_redo);
  EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:   2");
}

// A appends an entry with catalog number 00000 and moves the cursor to it. Three sets fill rows 6
// to 8, so the new one stands in row 9, and the count goes from 3 to 4 without a write.
TEST(Selector, AddedSetsCountThoughNothingIsWritten) {
  EditorRun run;
  run.WriteInput(NumberedSets(3));
  run.Keys({"A", "Q"});
  run.Run();
  EXPECT_EQ(run.state.run.element_count, 4);
  EXPECT_EQ(run.Text(9, 7, 17), "00000:New Satelli");
  EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:   4");
  EXPECT_FALSE(FileExists("OUT.TLE"));

  EditorRun full;
  full.WriteInput(NumberedSets(3));
  full.Keys({"A", "x"});
  // The argument is the number of sets the table may hold, so three sets fill it and A is refused.
  full.Run(3);
  EXPECT_EQ(full.state.run.element_count, 3);
  EXPECT_TRUE(full.Shown(20, 5, "The table is full (3 sets) -- No Set Added"));
}

// A missing file and a file with more sets than the table may hold both end the run before the
// selector appears, with a count of 0. A file that breaks off inside a set is still edited: here
// the seventh line, a name without its two element lines, is dropped and the two whole sets
// remain.
TEST(Selector, FilesThatCannotBeEditedAreReported) {
  {
    EditorRun run;
    run.Run();
    EXPECT_TRUE(run.Shown(13, 3, "IN.TLE: File not found"));
    EXPECT_FALSE(run.Shown(4, 5, "Satellite Element Selector/Editor"));
    EXPECT_EQ(run.state.run.element_count, 0);
    EXPECT_NE(ReadFile("TEST.LOG").find("    IN.TLE: File not found\r\n"), std::string::npos);
  }
  {
    EditorRun run;
    run.WriteInput(NumberedSets(3));
    run.Run(2);
    EXPECT_TRUE(run.Shown(13, 3, "IN.TLE holds more than 2 element sets"));
    EXPECT_FALSE(run.Shown(4, 5, "Satellite Element Selector/Editor"));
    EXPECT_EQ(run.state.run.element_count, 0);
  }
  {
    EditorRun run;
    run.WriteInput(NumberedSets(2));
    WriteFile("IN.TLE", ReadFile("IN.TLE") + "SAT 3\r\n");
    run.Run();
    EXPECT_TRUE(run.Shown(13, 3, "IN.TLE ends inside an element set: 1 line not used"));
    EXPECT_TRUE(run.Shown(4, 5, "Satellite Element Selector/Editor"));
    EXPECT_EQ(run.state.run.element_count, 2);
  }
}

TEST(Selector, SortReadsTheFileItLeavesNamed) {
  EditorRun run;
  run.WriteInput(NumberedSets(3));
  std::string started_with;
  // Stands in for the sort: it writes four sets with the first and last swapped, gives the new
  // file's name in both sorted and config.input_file, and returns the count. The editor has to
  // load that file, so SAT 4 becomes the first entry. The lambda refers to run and started_with,
  // which must live until the run is over.
  run.features.sort_element_file = [&](const CommandOptions& options, Config& config, RunState&, FilesInUse&, Screen&,
                                       const std::string& starting, std::string& sorted) {
    // This is the limit Run passes on when it is called without an argument.
    EXPECT_EQ(options.max_sets, 1000);
    started_with = starting;
    std::vector<EditorSet> sets = NumberedSets(4);
    std::swap(sets[0], sets[3]);
    run.WriteInput(sets, "SORTED.TLE");
    sorted = "SORTED.TLE";
    config.input_file = "SORTED.TLE";
    return SetsRead{4};
  };
  run.Keys({"T", "S"});
  run.Run();
  EXPECT_EQ(started_with, "IN.TLE");
  EXPECT_EQ(run.state.config.input_file, "SORTED.TLE");
  EXPECT_EQ(run.state.run.element_count, 4);
  EXPECT_EQ(run.Text(6, 7, 17), "10004:SAT 4      ");
  EXPECT_EQ(run.Text(6, 3, 3), "   ");  // the mark went with the old table

  EditorRun no_sort;  // without a sort S does nothing
  no_sort.WriteInput(NumberedSets(3));
  no_sort.Keys({"T", "S"});
  no_sort.Run();
  EXPECT_EQ(no_sort.Text(6, 3, 3), "-->");
}

}  // namespace
}  // namespace quarvo

namespace quarvo::testing {
namespace {

// An inclination changed in the field editor and saved (S), not written: the sort, which
// reads the input file again, and leaving the editor ask first and say how many edited sets
// would be lost; any answer but Y keeps the editor and the edit, W writes the edit away.
TEST(Selector, EditsNotWrittenAreNotThrownAwayWithoutAsking) {
  // The fields are listed as name, catalog number, epoch, element set number, inclination, so four
  // steps down from the name reach the inclination. S in the field editor saves into the table and
  // not to a file, and Esc goes back to the list.
  const auto edit_inclination = [](EditorRun& run) {
    run.Keys({"E", "E", keys::kDown, keys::kDown, keys::kDown, keys::kDown, "\r"});
    run.Type("12.3456");
    run.Keys({"S", keys::kEsc});
  };
  const auto count_sorts = [](EditorRun& run, int& sorts) {
    // Counts the calls instead of sorting, which shows whether the question held the sort back.
    // The counter is captured by reference and must outlive the run.
    run.features.sort_element_file = [&sorts](const CommandOptions&, Config&, RunState&, FilesInUse&, Screen&,
                                              const std::string&, std::string&) {
      ++sorts;
      return SetsRead{};
    };
  };
  {
    SCOPED_TRACE("the sort and the quit refused, then the quit taken");
    EditorRun run;
    run.WriteInput(NumberedSets(3));
    int sorts = 0;
    count_sorts(run, sorts);
    edit_inclination(run);
    run.Keys({"S"});
    run.Type("n");
    run.Keys({"Q"});
    // An empty answer refuses just as n does.
    run.Type("");
    run.Keys({"E"});  // the edited set is still there
    run.Keys({keys::kEsc, "Q"});
    run.Type("y");
    run.Run();
    EXPECT_EQ(sorts, 0);
    EXPECT_TRUE(run.Shown(9, 41, " Edited Element Sets that were"));
    EXPECT_TRUE(run.Shown(10, 41, " not Written to a File:    1"));
    EXPECT_TRUE(run.Shown(16, 41, "      Enter (Y) to Go On      "));
    EXPECT_TRUE(run.Shown(12, 21, " 12.3456"));  // the detail screen's inclination after the refusals
  }
  {
    SCOPED_TRACE("the sort taken");
    EditorRun run;
    run.WriteInput(NumberedSets(3));
    int sorts = 0;
    count_sorts(run, sorts);
    edit_inclination(run);
    run.Keys({"S"});
    run.Type("y");
    run.Run();
    EXPECT_EQ(sorts, 1);
  }
  {
    SCOPED_TRACE("written, nothing is asked");
    EditorRun run;
    run.WriteInput(NumberedSets(3));
    edit_inclination(run);
    // Nothing is marked yet, so M marks all three sets and the edited one is written with them. No
    // answer is queued for the Q that follows, because no question is expected.
    run.Keys({"M", "W"});
    run.Type("y");
    run.Keys({"Q"});
    run.Run();
    EXPECT_FALSE(run.Shown(9, 41, " Edited Element Sets that were"));
    EXPECT_NE(ReadFile("OUT.TLE").find(" 12.3456 "), std::string::npos);
  }
}

}  // namespace
}  // namespace quarvo::testing
