// The file utilities menu on the in-memory screen: its redraw, the cursor, the file-name
// prompts with their listing masks, the error display and the items that reach the tools.
#include "tools/file_utilities_menu.h"

#include <gtest/gtest.h>

#include "feature_table.h"
#include "screen/keys.h"
#include "services/features.h"
#include "services/main_frame.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/shell_harness.h"

namespace quarvo {
namespace {

using testing::ColorsAt;
using testing::Crlf;
using testing::SampleLines;
using testing::TempDir;
using testing::WriteFile;

constexpr int kBlinkOnMenuFg = 30;  // DistinctColors: blink 30, menu {11, 3}

// The fixture pairs three files on disk with a state that already claims ELEMENTS.TLE is loaded.
// `dir` is declared before `h`, so it is built first and destroyed last, and the constructor body
// writes the files once it exists. Tests that build a ShellHarness of their own share the files
// and `features`, but start from a state without these names, counts and colours unless they set
// them.
class FileUtilities : public ::testing::Test {
 protected:
  FileUtilities() {
    testing::DistinctColors(h.state);
    h.state.config.input_file = "ELEMENTS.TLE";
    h.state.config.output_file = "OUTPUT.TLE";
    // The count is set by hand and nothing is loaded for it here. It has to agree with the three
    // sets written to ELEMENTS.TLE below, because the menu shows it and items 5 to 7 refuse to run
    // without loaded sets.
    h.state.run.element_count = 3;
    WriteFile("ELEMENTS.TLE", Crlf(SampleLines(3)));
    WriteFile("AMATEUR.SEL", "07530:OSCAR 7 (AO-7)\r\n14781:UOSAT 2 (UO-11)\r\n");
    WriteFile("OTHER.SEL", "07530:OSCAR 7 (AO-7)\r\n");
  }
  void Run() {
    FileUtilitiesMenu(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files, h.state.table,
                      h.screen, features);
  }

  // The first screen seen at a key read whose row shows `text` at `col`, or -1.
  int SeenWhen(int row, int col, const std::string& text) const {
    // The snapshots are searched in key order, so two results can be compared to show which screen
    // came first. The width compared is that of `text`: to prove that a field was wiped, the
    // caller has to pass the trailing blanks as well.
    for (std::size_t i = 0; i < h.terminal.seen.size(); ++i) {
      if (h.SeenText(i, row, col, static_cast<int>(text.size())) == text) return static_cast<int>(i);
    }
    return -1;
  }

  TempDir dir;
  testing::ShellHarness h;
  Features features;
  std::vector<std::string> calls;
};

TEST_F(FileUtilities, TheRedrawShowsTheItemsTheFilesAndTheMarker) {
  // "0" is the one key read, and the menu returns on it. The plain `h.Text` and `h.Row` checks
  // after a run look at the screen as the menu left it, not at a snapshot.
  h.Keys({"0"});
  Run();
  EXPECT_EQ(h.Text(4, 31, 19), "File Utilities Menu");
  EXPECT_EQ(h.TrimmedRow(6), std::string(16, ' ') + "-->  1. Load Input Data File");
  EXPECT_EQ(h.TrimmedRow(14), std::string(21, ' ') + "9. Convert AMSAT format File to Nasa 2-Line");
  EXPECT_EQ(h.TrimmedRow(15), std::string(21, ' ') + "V. File Viewer");
  EXPECT_EQ(h.TrimmedRow(16), std::string(21, ' ') + "0. Return to Main Menu");
  EXPECT_EQ(ColorsAt(h.screen, 6, 17), (ColorPair{11, 1}));
  EXPECT_EQ(ColorsAt(h.screen, 6, 22), h.state.config.colors.main);
  EXPECT_EQ(h.Text(18, 23, 35), "Select the Item you wish to change ");
  EXPECT_EQ(h.Text(20, 4, 21), "DEFAULT CONFIGURATION");
  EXPECT_EQ(h.Text(20, 52, 3), "OFF");
  EXPECT_EQ(h.Text(22, 27, 16), "ELEMENTS.TLE (3)");
  EXPECT_EQ(h.Text(22, 64, 10), "OUTPUT.TLE");
  // No select file is named in this state, so the field is the empty name followed by the count in
  // brackets.
  EXPECT_EQ(h.Text(23, 27, 4), " (0)");
  EXPECT_EQ(ColorsAt(h.screen, 22, 27), (ColorPair{12, 3}));
  EXPECT_EQ(
      h.Row(25), "└" + [] {
        // The line character takes several bytes in UTF-8, so the count-and-char constructor of
        // std::string cannot repeat it. One corner, 78 line characters and one corner make the 80
        // columns of the row.
        std::string line;
        for (int i = 0; i < 78; ++i) line += "─";
        return line;
      }() + "┘");
}

TEST_F(FileUtilities, TheMarkerWrapsBetweenRows6And16AndEnterRunsItsRow) {
  struct Case {
    std::vector<std::string> keys;
    int row;
  };
  // The marker has eleven rows to stand on, 6 to 16. Up from row 6 goes to 16 and Down from 16
  // goes to 6. End followed by Up gives 15, which shows that End went to the last row and that Up
  // there is a plain step.
  const std::vector<Case> cases{
      {{keys::kUp}, 16},
      {{keys::kUp, keys::kDown}, 6},
      {{keys::kEnd, keys::kDown}, 6},
      {{keys::kDown, keys::kDown, keys::kHome}, 6},
      {{keys::kEnd, keys::kUp}, 15},
  };
  for (const Case& c : cases) {
    // A new harness for each case puts the marker back on row 6, so no case depends on where the
    // one before it stopped.
    testing::ShellHarness run;
    for (const auto& key : c.keys) run.terminal.Push(key);
    run.Keys({"0"});
    FileUtilitiesMenu(run.state.options, run.state.config, run.state.run, run.state.selection, run.state.files,
                      run.state.table, run.screen, features);
    // A snapshot is taken when a key is read, before that key acts. The last one belongs to the
    // closing "0" and so shows the marker after all the keys of the case.
    const Screen& last = run.Seen(run.terminal.seen.size() - 1);
    // All eleven rows are compared, so a marker left behind on its old row fails the test just as
    // a missing one does.
    for (int row = 6; row <= 16; ++row) {
      EXPECT_EQ(testing::ShellHarness::TextOf(last, row, 17, 3), row == c.row ? "-->" : "   ")
          << "after " << c.keys.size() << " keys, row " << row;
    }
  }
  // Enter on row 16 leaves at once; Esc leaves too.
  for (const std::string& key : {keys::kUp, keys::kEsc}) {
    testing::ShellHarness run;
    run.Keys({key, "\r", "1"});
    FileUtilitiesMenu(run.state.options, run.state.config, run.state.run, run.state.selection, run.state.files,
                      run.state.table, run.screen, features);
    // Three keys are queued. Up moves to row 16 and Enter runs "Return", which uses two and leaves
    // the "1". Esc leaves at once, so Enter and the "1" both remain.
    EXPECT_EQ(run.terminal.remaining(), key == keys::kUp ? 1u : 2u);
  }
}

TEST_F(FileUtilities, AMaskNarrowsTheListingAndAPlainNameThenLoads) {
  WriteFile("NEW.TLE", Crlf(SampleLines(5)));
  h.Keys({"1"});
  h.TypeLine("*.sel");
  h.TypeLine("new.tle");
  h.Keys({"0"});
  Run();
  const int first = SeenWhen(18, 3, "Enter the filename.ext for your data file? ");
  ASSERT_GE(first, 0);
  EXPECT_EQ(h.SeenText(first, 6, 1, 11), "AMATEUR.SEL");
  EXPECT_EQ(h.SeenText(first, 6, 21, 12), "ELEMENTS.TLE");
  // Column 21 of row 6 tells the two listings apart: it holds ELEMENTS.TLE in the unfiltered one
  // and OTHER.SEL once the mask applies. Column 1 shows AMATEUR.SEL in both and would prove
  // nothing. The mask is typed in lower case and still matches the upper-case names.
  const int narrowed = SeenWhen(6, 21, "OTHER.SEL");
  ASSERT_GT(narrowed, first);
  EXPECT_EQ(h.SeenText(narrowed, 6, 1, 11), "AMATEUR.SEL");
  EXPECT_EQ(h.SeenText(narrowed, 18, 3, 43), "Enter the filename.ext for your data file? ");

  EXPECT_EQ(h.state.config.input_file, "NEW.TLE");
  EXPECT_EQ(h.state.run.element_count, 5);
  // The twelfth column is compared on purpose. The shorter "NEW.TLE (5)" has eleven characters,
  // and the E that ends the earlier ELEMENTS.TLE would still stand in the next column if the field
  // were not wiped.
  EXPECT_EQ(h.Text(22, 27, 12), "NEW.TLE (5) ");
  EXPECT_EQ(h.Text(24, 30, 20), std::string(20, ' '));
}

TEST_F(FileUtilities, ItemsTwoAndFiveShareTheirMaskWithinAVisit) {
  WriteFile("SATS.TXT", "x\r\n");
  features.create_select_file = [](const Config&, RunState&, const Selection&, const FilesInUse&, ElementTable&,
                                   Screen&) { return 0; };
  h.Keys({"2"});
  h.TypeLine("*.TXT");
  h.TypeLine("");  // back to the menu
  h.Keys({"5"});
  h.TypeLine("");
  h.Keys({"0"});
  Run();
  const int item5 = SeenWhen(18, 3, "Enter filename to CREATE new Select file? ");
  ASSERT_GE(item5, 0);
  EXPECT_EQ(h.SeenText(item5, 6, 1, 8), "SATS.TXT");
  // With "*.SEL" in force this row would list AMATEUR.SEL and OTHER.SEL. SATS.TXT standing alone
  // shows that item 5 took over the mask typed at item 2.
  EXPECT_EQ(h.SeenText(item5, 6, 21, 20), std::string(20, ' '));

  // And the other way round; a new visit starts from "*.SEL" again.
  testing::ShellHarness again;
  // This harness does not get the fixture's values, and item 5 would answer with its "no input
  // file" message instead of the prompt if nothing counted as loaded.
  again.state.run.element_count = 3;
  again.state.config.input_file = "ELEMENTS.TLE";
  again.Keys({"5"});
  again.TypeLine("*.TXT");
  again.TypeLine("");
  again.Keys({"2"});
  again.TypeLine("");
  again.Keys({"0"});
  FileUtilitiesMenu(again.state.options, again.state.config, again.state.run, again.state.selection, again.state.files,
                    again.state.table, again.screen, features);
  // The second call runs on the same state and harness. A mask kept in the state would therefore
  // survive into it; the listing expected below shows that it lasts for one call of the menu.
  again.Keys({"2"});
  again.TypeLine("");
  again.Keys({"0"});
  FileUtilitiesMenu(again.state.options, again.state.config, again.state.run, again.state.selection, again.state.files,
                    again.state.table, again.screen, features);
  // `seen` keeps growing over both calls. The empty answer is a single Enter, so each stop at item
  // 2 adds exactly one snapshot with its prompt, and the vector gets one entry per visit.
  std::vector<std::string> item2_listings;
  for (std::size_t i = 0; i < again.terminal.seen.size(); ++i) {
    if (again.SeenText(i, 18, 3, 42) == "Enter filename.ext of Select Element file?") {
      item2_listings.push_back(again.SeenText(i, 6, 1, 11));
    }
  }
  // The first entry is padded to the eleven columns read. It comes from the visit in which item 5
  // had set "*.TXT", the second from the new visit with its starting mask.
  EXPECT_EQ(item2_listings, (std::vector<std::string>{"SATS.TXT   ", "AMATEUR.SEL"}));
}

TEST_F(FileUtilities, AnEmptyAnswerReturnsWithoutAnErrorMessage) {
  // The flag is raised beforehand so that there is an old error about when the empty answer
  // returns to the menu. With no flag set, the blank message field checked below would prove
  // little.
  h.state.run.errors.file_not_found = true;
  h.Keys({"4"});
  h.TypeLine("");
  h.Keys({"0"});
  Run();
  EXPECT_EQ(h.state.config.output_file, "OUTPUT.TLE");
  const Screen& menu = h.Seen(h.terminal.seen.size() - 1);
  EXPECT_EQ(testing::ShellHarness::TextOf(menu, 24, 30, 20), std::string(20, ' '));
  EXPECT_EQ(testing::ShellHarness::TextOf(menu, 6, 22, 23), "1. Load Input Data File");
}

TEST_F(FileUtilities, ANameTypedAfterAnUnmatchedListingShowsTheFileError) {
  h.Keys({"3"});
  h.TypeLine("run.log");  // no *.LOG files to list
  h.Keys({"0"});
  Run();
  // The name is accepted and stored in upper case even though the menu then reports an error. The
  // message comes from the listing that matched nothing, not from the log name.
  EXPECT_EQ(h.state.config.log_file, "RUN.LOG");
  const Screen& menu = h.Seen(h.terminal.seen.size() - 1);
  EXPECT_EQ(testing::ShellHarness::TextOf(menu, 24, 30, 20), "NO FILE BY THAT NAME");
  EXPECT_EQ(ColorsAt(menu, 24, 30), (ColorPair{kBlinkOnMenuFg, 3}));
  EXPECT_EQ(testing::ShellHarness::TextOf(menu, 23, 64, 7), "RUN.LOG");
  // A bad file name replaces the message; neither shows before the first key.
  testing::ShellHarness bad;
  // Here both errors are present once item 3 has been chosen: this flag from the start, and the
  // unmatched "*.LOG" listing. The last check shows that the bad-name message wins.
  bad.state.run.errors.bad_file_name = true;
  bad.Keys({"3"});
  bad.TypeLine("x.log");
  bad.Keys({"0"});
  FileUtilitiesMenu(bad.state.options, bad.state.config, bad.state.run, bad.state.selection, bad.state.files,
                    bad.state.table, bad.screen, features);
  EXPECT_EQ(bad.SeenText(0, 24, 30, 22), std::string(22, ' '));
  EXPECT_EQ(bad.SeenText(bad.terminal.seen.size() - 1, 24, 30, 22), "BAD FILENAME TRY AGAIN");
}

TEST_F(FileUtilities, ItemsFiveSixAndSevenNeedLoadedSets) {
  // The counter stands outside the loop and all three stubs raise it, so the single check at the
  // end covers every item: a refusal must come before the tool is called.
  int tool_calls = 0;
  features.create_select_file = [&](const Config&, RunState&, const Selection&, const FilesInUse&, ElementTable&,
                                    Screen&) { return ++tool_calls; };
  features.edit_element_file = [&](const CommandOptions&, Config&, RunState&, FilesInUse&, Screen&, const Features&) {
    ++tool_calls;
    return SetsRead{};
  };
  features.check_duplicates = [&](const CommandOptions&, const Config&, RunState&, FilesInUse&, Screen&) {
    ++tool_calls;
    return SetsRead{};
  };
  for (const std::string item : {"5", "6", "7"}) {
    testing::ShellHarness run;
    testing::DistinctColors(run.state);
    run.Keys({item, "x", "0"});
    FileUtilitiesMenu(run.state.options, run.state.config, run.state.run, run.state.selection, run.state.files,
                      run.state.table, run.screen, features);
    // Snapshot 0 is the menu reading the item key, snapshot 1 the message waiting for "x", and
    // snapshot 2 the menu reading "0".
    const Screen& message = run.Seen(1);
    EXPECT_EQ(testing::ShellHarness::TextOf(message, 18, 16, 49), "NO INPUT FILE ACTIVE - First Load Input Data File")
        << item;
    EXPECT_EQ(ColorsAt(message, 18, 16), (ColorPair{kBlinkOnMenuFg, 3}));
    // The row has two colours. "NO INPUT FILE ACTIVE" blinks in columns 16 to 35, while column 40
    // falls inside "First", in the part drawn in the plain menu colours.
    EXPECT_EQ(ColorsAt(message, 18, 40), run.state.config.colors.menu);
    EXPECT_EQ(testing::ShellHarness::TextOf(message, 24, 29, 22), "HIT RETURN to CONTINUE");
    EXPECT_EQ(testing::ShellHarness::TextOf(message, 6, 22, 23), "1. Load Input Data File");  // no listing
    EXPECT_EQ(run.SeenText(2, 24, 29, 22), std::string(22, ' '));
    EXPECT_EQ(run.SeenText(2, 18, 23, 35), "Select the Item you wish to change ");
  }
  EXPECT_EQ(tool_calls, 0);
}

TEST_F(FileUtilities, ASelectFileThatDoesNotLoadLeavesTheInputAsItWas) {
  // An earlier selection of two satellites is in place, so the checks can tell a count that was
  // reset from one that was never set.
  h.state.config.select_file = "AMATEUR.SEL";
  h.state.run.select_count = 2;
  h.Keys({"2"});
  h.TypeLine("MISSING.SEL");
  // The "x" answers the wait after the failed load. Without it the "0" would be used up there and
  // the menu would have no key to leave on.
  h.Keys({"x", "0"});
  Run();
  const int failed = SeenWhen(18, 3, "File DID NOT load LOAD Check filename");
  ASSERT_GE(failed, 0);
  EXPECT_EQ(ColorsAt(h.Seen(failed), 18, 3), h.state.config.colors.menu);
  EXPECT_EQ(h.state.run.select_count, 0);
  EXPECT_FALSE(h.state.config.select_active);
  EXPECT_EQ(h.state.config.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(h.state.run.element_count, 3);
  // Item 2 leaves the flag off after a failure, so row 24 of the menu stays blank. A missing input
  // file under item 1 does end with "NO FILE BY THAT NAME" there.
  EXPECT_FALSE(h.state.run.errors.file_not_found);
  EXPECT_EQ(h.Text(23, 27, 16), "MISSING.SEL (0) ");
  EXPECT_EQ(h.Text(24, 30, 20), std::string(20, ' '));
}

TEST_F(FileUtilities, ASelectFileThatLoadsIsCountedAndSwitchedOn) {
  h.Keys({"2"});
  h.TypeLine("amateur.sel");
  h.Keys({"0"});
  Run();
  EXPECT_EQ(h.state.config.select_file, "AMATEUR.SEL");
  // The two satellites are the two lines the fixture wrote to AMATEUR.SEL.
  EXPECT_EQ(h.state.run.select_count, 2);
  EXPECT_TRUE(h.state.config.select_active);
  // Three columns are read, so the last F of an earlier "OFF" would show up behind the "ON".
  EXPECT_EQ(h.Text(20, 75, 3), "ON ");
}

TEST_F(FileUtilities, AnInputFileThatDoesNotLoadLeavesNoSets) {
  h.Keys({"1"});
  h.TypeLine("NONE.TLE");
  h.Keys({"x", "0"});
  Run();
  EXPECT_GE(SeenWhen(18, 3, "File DID NOT load LOAD Check filename"), 0);
  // The three sets counted before are given up although the new file did not load, and the name
  // typed stays on display with a count of zero.
  EXPECT_EQ(h.state.run.element_count, 0);
  EXPECT_EQ(h.Text(22, 27, 14), "NONE.TLE (0)  ");
  EXPECT_EQ(h.Text(24, 30, 20), "NO FILE BY THAT NAME");
}

TEST_F(FileUtilities, ARepairedInputFileIsLoadedFromFixedTle) {
  auto lines = SampleLines(2);
  lines[1][7] = 'u';  // a lower-case classification makes the loader repair the file
  WriteFile("NEEDS.TLE", Crlf(lines));
  h.Keys({"1"});
  h.TypeLine("NEEDS.TLE");
  h.Keys({"0"});
  Run();
  // The repaired copy takes the place of the chosen file as the input, so the name in the
  // configuration is no longer the one typed.
  EXPECT_EQ(h.state.config.input_file, "FIXED.TLE");
  EXPECT_EQ(h.state.run.element_count, 2);
  // Equality with the untouched sample shows that the repair put the upper-case letter back and
  // changed nothing else.
  EXPECT_EQ(testing::ReadLines("FIXED.TLE"), SampleLines(2));
  // The frame stands again around the menu.
  EXPECT_EQ(h.Text(2, 3, 10), "Quarvo 1.8");
  EXPECT_EQ(h.Text(4, 31, 19), "File Utilities Menu");
}

// The repair cannot be written (the disk is full): an older FIXED.TLE is not loaded in the
// place of the file chosen.
TEST_F(FileUtilities, ARepairThatCannotBeWrittenLoadsNoOlderFixedTle) {
  // Thirty sets make the repaired copy too large for the limit set below: the two 69-character
  // data lines of a set with their line ends take 142 bytes, so the file has at least 4260 bytes
  // against 2048.
  auto lines = SampleLines(30);
  lines[1][7] = 'u';
  WriteFile("NEEDS.TLE", Crlf(lines));
  // Five sets give the older file a count of its own. Loading it by mistake would show up as 5,
  // neither the 30 of the chosen file nor the expected 0.
  WriteFile("FIXED.TLE", Crlf(SampleLines(5)));
  h.Keys({"1"});
  h.TypeLine("NEEDS.TLE");
  h.Keys({"x", "0"});
  {
    // The limit lasts for this block. The files above are written before it starts, and of the
    // steps in this test it covers the run of the menu alone.
    testing::FileSizeLimit limit(2048);
    Run();
  }
  // After the failed repair the state names no input at all: neither NEEDS.TLE, which was not
  // usable as it stood, nor the older FIXED.TLE, which is still on disk unchanged.
  EXPECT_EQ(h.state.config.input_file, "");
  EXPECT_EQ(h.state.run.element_count, 0);
  EXPECT_EQ(testing::ReadLines("FIXED.TLE"), SampleLines(5));
}

TEST_F(FileUtilities, TheToolsRunWithTheTableReleasedAndComeBackToTheMenu) {
  // The tools that are not handed the program's table see it in the run.
  auto note = [this](const std::string& what) {
    // The capacity is read at the moment a stub runs, so the note records what the table was
    // during the tool and not before or after it.
    calls.push_back(what + (h.state.table.capacity() == 0 ? " released" : " loaded"));
  };
  features.edit_element_file = [&](const CommandOptions& options, Config&, RunState&, FilesInUse&, Screen&,
                                   const Features&) {
    note("edit " + std::to_string(options.max_sets));
    return SetsRead{};
  };
  features.check_duplicates = [&](const CommandOptions& options, const Config&, RunState&, FilesInUse&, Screen&) {
    note("dups " + std::to_string(options.max_sets));
    return SetsRead{};
  };
  features.convert_amsat = [&](const CommandOptions&, const Config&, RunState&, FilesInUse&, Screen& screen) {
    note("convert");
    screen.ClearScreen();
  };
  features.view_file = [&](const Config&, RunState&, Screen&, const Features&, const std::string& name) {
    note("view " + name);
  };
  // Item 6 returns straight to the menu, while item 7 waits for a key, here the "x". The "9" runs
  // without a question, and "V" asks for the name typed next.
  h.Keys({"6", "7", "x", "9", "V"});
  h.TypeLine("elements.tle");
  h.Keys({"0"});
  Run();
  // The order of the notes is part of the check. The converter runs with the table still
  // allocated; the editor, the duplicate check and the viewer run with it released. The 1000 is
  // `max_sets` as the options hold it.
  EXPECT_EQ(calls, (std::vector<std::string>{"edit 1000 released", "dups 1000 released", "convert loaded",
                                             "view ELEMENTS.TLE released"}));
  // The full capacity has to be back after the last tool, since the menu's own loading fills this
  // same table.
  EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
  // Item 7 ends with a pause of its own, with the clock field cleared while it ran.
  const int pause = SeenWhen(24, 30, "Any Key to Continue ");
  ASSERT_GE(pause, 0);
  EXPECT_EQ(ColorsAt(h.Seen(pause), 24, 30), (ColorPair{kBlinkOnMenuFg, 3}));
  // After the conversion cleared the screen the frame and the menu are back.
  EXPECT_EQ(h.Text(2, 3, 10), "Quarvo 1.8");
  EXPECT_EQ(h.Text(16, 22, 22), "0. Return to Main Menu");
}

TEST_F(FileUtilities, SelectFileCreationKeepsTheNameOnlyWhenSatellitesWereAdded) {
  for (int added : {0, 2}) {
    testing::ShellHarness run;
    run.state.config.input_file = "ELEMENTS.TLE";
    run.state.run.element_count = 3;
    std::string loaded_when_called;
    // The lambda refers to `added` and `loaded_when_called`, which live for one pass of the loop.
    // It is therefore assigned anew in each pass before the menu can call it.
    features.create_select_file = [&](const Config& config, RunState& state_run, const Selection&, const FilesInUse&,
                                      ElementTable&, Screen&) {
      // The tool must find the new name already in the configuration and the loaded sets still
      // counted. The note is taken inside the call because the menu may take the name out again
      // afterwards.
      loaded_when_called = std::to_string(state_run.element_count) + " " + config.select_file;
      if (added > 0) WriteFile("NEW.SEL", "07530:OSCAR 7 (AO-7)\r\n14781:UOSAT 2 (UO-11)\r\n");
      return added;
    };
    run.Keys({"5"});
    run.TypeLine("new.sel");
    run.Keys({"0"});
    FileUtilitiesMenu(run.state.options, run.state.config, run.state.run, run.state.selection, run.state.files,
                      run.state.table, run.screen, features);
    EXPECT_EQ(loaded_when_called, "3 NEW.SEL");
    // With nothing added no file was written either, and the configuration ends without a select
    // name. With two added, the name stays and the count follows.
    EXPECT_EQ(run.state.config.select_file, added > 0 ? "NEW.SEL" : "");
    EXPECT_EQ(run.state.run.select_count, added);
    // Creating a select file does not switch the selection on, unlike loading one through item 2.
    EXPECT_FALSE(run.state.config.select_active);
  }
}

TEST_F(FileUtilities, NamesChangedInTheConfigurationEditorAreLoaded) {
  features.edit_config = [](const CommandOptions&, Config& config, RunState&, const FilesInUse&, Screen&) {
    // The stub changes names and loads nothing. The menu itself has to notice the changes after
    // the editor returns, and load both files.
    config.input_file = "GONE.TLE";
    config.select_file = "OTHER.SEL";
    return SetsRead{};
  };
  h.Keys({"8", "x", "0"});
  Run();
  const int failed = SeenWhen(12, 20, "File DID NOT load LOAD Check filename");
  ASSERT_GE(failed, 0);
  EXPECT_EQ(h.SeenText(failed, 11, 28, 26), "LOADING SATELLITE ELEMENTS");
  EXPECT_EQ(h.SeenText(failed, 22, 27, 19), std::string(19, ' '));  // no names while it loads
  EXPECT_EQ(h.SeenText(failed, 22, 10, 16), "Input Data File:");
  EXPECT_EQ(h.state.run.element_count, 0);
  // The failure of the input file does not keep the select file from being loaded: OTHER.SEL has
  // one line, hence the count of 1. One "x" is enough because one of the two loads fails.
  EXPECT_EQ(h.state.run.select_count, 1);
  EXPECT_FALSE(h.state.run.errors.file_not_found);

  testing::ShellHarness select;
  features.edit_config = [](const CommandOptions&, Config& config, RunState&, const FilesInUse&, Screen&) {
    config.select_file = "MISSING.SEL";
    return SetsRead{};
  };
  select.state.config.select_file = "AMATEUR.SEL";
  select.state.run.select_count = 2;
  select.Keys({"8", "x", "0"});
  FileUtilitiesMenu(select.state.options, select.state.config, select.state.run, select.state.selection,
                    select.state.files, select.state.table, select.screen, features);
  // Snapshot 0 is the menu reading "8", so snapshot 1 is the wait after the failed load.
  EXPECT_EQ(select.SeenText(0 + 1, 12, 20, 39), "Select DID NOT load LOAD Check filename");
  // On this path the name that failed is removed from the configuration, while a failure under
  // item 2 leaves the typed name in place.
  EXPECT_EQ(select.state.config.select_file, "");
  EXPECT_EQ(select.state.run.select_count, 0);
}

}  // namespace
}  // namespace quarvo

namespace quarvo {
namespace {

TEST(FileUtilitiesFlags, ItemsFourAndFiveClearTheFlagsTheirPromptsWouldOtherwiseShow) {
  TempDir dir;
  // This folder holds no .SEL file, which the item 5 case below depends on. The FileUtilities
  // fixture writes two of them, so these cases stand outside it.
  WriteFile("ELEMENTS.TLE", Crlf(SampleLines(3)));
  Features features;
  // Item 4: a bad name left from before is cleared, and "*.*" lists files.
  testing::ShellHarness four;
  four.state.run.errors.bad_file_name = true;
  four.Keys({"4"});
  four.TypeLine("new.tle");
  four.Keys({"0"});
  FileUtilitiesMenu(four.state.options, four.state.config, four.state.run, four.state.selection, four.state.files,
                    four.state.table, four.screen, features);
  EXPECT_EQ(four.state.config.output_file, "NEW.TLE");
  EXPECT_EQ(four.SeenText(four.terminal.seen.size() - 1, 24, 30, 22), std::string(22, ' '));

  // Item 5: its listing of "*.SEL" matches nothing, which clears the file-not-found flag
  // (here nothing is added, so no count follows that would clear it as well); the next
  // redraw with the error display on shows no message.
  testing::ShellHarness five;
  five.state.config.input_file = "ELEMENTS.TLE";
  five.state.run.element_count = 3;
  five.state.run.errors.file_not_found = true;
  features.create_select_file = [](const Config&, RunState&, const Selection&, const FilesInUse&, ElementTable&,
                                   Screen&) { return 0; };
  five.Keys({"5"});
  five.TypeLine("new.sel");
  // Item 4 follows because its return to the menu gives the redraw on which a flag still set would
  // be seen.
  five.Keys({"4"});
  five.TypeLine("new.tle");
  five.Keys({"0"});
  FileUtilitiesMenu(five.state.options, five.state.config, five.state.run, five.state.selection, five.state.files,
                    five.state.table, five.screen, features);
  EXPECT_FALSE(five.state.run.errors.file_not_found);
  EXPECT_EQ(five.SeenText(five.terminal.seen.size() - 1, 24, 30, 22), std::string(22, ' '));
}

}  // namespace
}  // namespace quarvo

namespace quarvo {
namespace {

TEST(FileUtilitiesLog, ALogNameThatIsAFileInUseIsRefused) {
  TempDir dir;
  WriteFile("ELEMENTS.TLE", Crlf(SampleLines(3)));
  testing::Harness h;
  testing::DistinctColors(h.state);
  h.state.config.input_file = "ELEMENTS.TLE";
  h.Keys({"3"});
  // The name is typed in lower case, so the comparison with the input file has to ignore case.
  h.TypeLine("elements.tle");
  h.Keys({"x", "0"});
  FileUtilitiesMenu(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files, h.state.table,
                    h.screen, Features{});
  EXPECT_EQ(h.state.config.log_file, "QUARVO.LOG");
  // The last snapshot belongs to "0" at the menu. The one before it was taken when "x" was read,
  // with the refusal still on the screen.
  EXPECT_EQ(h.SeenText(h.terminal.seen.size() - 2, 18, 3, 59),
            "ELEMENTS.TLE is the input file -- Log File Name not changed");
  EXPECT_EQ(ColorsAt(h.Seen(h.terminal.seen.size() - 2), 18, 3), h.state.config.colors.menu);
  // The input file must come through byte for byte, with no log text added to it.
  EXPECT_EQ(testing::ReadFile("ELEMENTS.TLE"), Crlf(SampleLines(3)));
}

}  // namespace
}  // namespace quarvo

namespace quarvo {
namespace {

TEST(FileUtilitiesPrompt, ARedoFromStartLeavesTheFrameWhole) {
  TempDir dir;
  testing::Harness h;
  h.Keys({"3"});
  h.TypeLine("A.LOG,B.LOG");  // two fields: asked again
  h.TypeLine("*.TXT");        // a mask: listed and asked again
  h.TypeLine("C,D");
  h.TypeLine("RUN.LOG");
  h.Keys({"0"});
  DrawFrame(h.state.config.colors, h.screen);  // as the main menu leaves it
  FileUtilitiesMenu(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files, h.state.table,
                    h.screen, Features{});
  EXPECT_EQ(h.state.config.log_file, "RUN.LOG");
  testing::Harness clean;
  DrawFrame(clean.state.config.colors, clean.screen);
  FileUtilitiesMenu(clean.state.options, clean.state.config, clean.state.run, clean.state.selection, clean.state.files,
                    clean.state.table, clean.screen, Features{});  // Esc at once: the menu as drawn
  // A second run without any prompt serves as the pattern, so scrolled or overwritten frame rows
  // show as a difference. Row 23 is not compared, as it carries the log name and that differs
  // between the runs.
  for (int row : {1, 2, 3, 5, 17, 19, 20, 21, 25}) EXPECT_EQ(h.Row(row), clean.Row(row)) << "row " << row;
  EXPECT_EQ(h.Text(23, 64, 7), "RUN.LOG");
}

}  // namespace
}  // namespace quarvo

namespace quarvo {
namespace {

// The menu with the program's own feature table.
TEST(FileUtilitiesWithTheTools, TheDuplicateCheckRunsOnTheInputAndEndsWithThePause) {
  TempDir dir;
  auto lines = SampleLines(3);
  const auto first = SampleLines(1);
  // The file now has four sets, and the fourth repeats the first. The count in the state below is
  // set to match.
  lines.insert(lines.end(), first.begin(), first.end());  // the first satellite twice
  WriteFile("ELEMENTS.TLE", Crlf(lines));
  testing::Harness h;
  h.state.config.input_file = "ELEMENTS.TLE";
  h.state.run.element_count = 4;
  h.Keys({"7", "x", "0"});
  FileUtilitiesMenu(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files, h.state.table,
                    h.screen, MakeFeatures());
  // The copy kept is the earlier one: dropping the first set and keeping the last would leave the
  // same three satellites in a different order.
  EXPECT_EQ(testing::ReadLines("NODUPS.TLE"), SampleLines(3));
  // Snapshot 0 is the menu reading "7". The pause being snapshot 1 shows that the check itself
  // reads no key on the way.
  const Screen& pause = h.Seen(1);
  EXPECT_EQ(testing::ShellHarness::TextOf(pause, 24, 30, 20), "Any Key to Continue ");
  EXPECT_EQ(h.state.table.capacity(), kTableCapacity);
  EXPECT_EQ(h.Text(24, 30, 20), std::string(20, ' '));
  EXPECT_EQ(h.Text(6, 22, 23), "1. Load Input Data File");
}

}  // namespace
}  // namespace quarvo
