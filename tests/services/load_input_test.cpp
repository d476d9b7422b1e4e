/*
 * Writes element files into a temporary directory, runs LoadElementFile on them and compares what
 * is left behind: the table, the run state, the input file name, the log, FIXED.TLE, FAILED.TXT
 * and the screen. The result of a load goes to TakeSetsRead before the tests look at
 * element_count. The cases follow the ways a load can end: clean, with later sets left out,
 * repaired and loaded from FIXED.TLE, stopped by a blank line, cut off inside a set, or
 * overflowing the table. The last tests follow the sets one step further, into ReadInputSets,
 * which may take the loaded table instead of reading the file.
 */
#include "services/load_input.h"

#include <gtest/gtest.h>

#include "core/element_file_reader.h"
#include "services/error_trap.h"
#include "services/log_file.h"
#include "support/checksum_fixture.h"
#include "support/harness.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FileExists;
using testing::Harness;
using testing::ReadFile;
using testing::ReadLines;
using testing::SampleLines;
using testing::TempDir;
using testing::WriteFile;

// Two blanks and 76 bytes of the horizontal line in code page 437, 78 characters in all. It closes
// each block of the log, so a missing or doubled one shows up as a wrong number of lines.
const std::string kSeparator = "  " + std::string(76, '\xC4');

// "1 Line", "3 Lines", as the repair's log line counts them.
std::string LinesText(std::size_t count) { return std::to_string(count) + (count == 1 ? " Line" : " Lines"); }

// Members are built in the order they are declared and destroyed in reverse, so the directory is
// there before the harness and goes after it. Tests that loop over cases and need a fresh state
// make a Harness of their own instead of using this one.
struct LoaderTest : ::testing::Test {
  TempDir dir;
  Harness h;
  LoadedInput loaded;  // what the last load returned

  // The screen gets the main colors as well as the configuration, because the key prompt must
  // blink and then put the screen back to 14. The blink color differs from the main one, so
  // ExpectKeyPrompt can tell the two apart.
  LoaderTest() {
    h.state.config.colors.main = ColorPair{14, 1};
    h.state.config.colors.blink = 30;
    h.screen.SetColors(h.state.config.colors.main);
  }
  void Load(const std::vector<std::string>& lines) { LoadBytes(Crlf(lines)); }
  // The name is set again for each load, since the one before may have changed it to FIXED.TLE or
  // emptied it. When LoadElementFile throws, the two steps after it are skipped: loaded keeps its
  // former value and the run state takes no sets.
  void LoadBytes(std::string_view bytes) {
    WriteFile("ELEMENTS.TLE", bytes);
    h.state.config.input_file = "ELEMENTS.TLE";
    loaded = LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    TakeSetsRead(h.state.run, loaded.sets);
  }
  std::vector<std::string> Log() { return ReadLines("QUARVO.LOG"); }
  void ExpectTableHolds(const std::vector<std::string>& lines) {
    ASSERT_EQ(h.state.table.count() * 3, static_cast<int>(lines.size()));
    for (int i = 1; i <= h.state.table.count(); ++i) {
      const std::size_t at = static_cast<std::size_t>(i - 1) * 3;
      EXPECT_EQ(h.state.table.at(i).name, FitWidth(lines[at], 40)) << i;
      EXPECT_EQ(h.state.table.at(i).line1, FitWidth(lines[at + 1], 69)) << i;
      EXPECT_EQ(h.state.table.at(i).line2, FitWidth(lines[at + 2], 69)) << i;
    }
  }
  // The prompt at the bottom, blinking on the main background, and whether a key was read.
  void ExpectKeyPrompt() {
    EXPECT_EQ(h.Text(23, 31, 20), "Any Key to Continue ");
    EXPECT_EQ(h.CellAt(23, 31).fg, 30);
    EXPECT_EQ(h.CellAt(23, 31).bg, 1);
    EXPECT_EQ(h.screen.Colors().fg, 14);
    // Callers queue exactly one key, so an empty queue means the prompt has read it.
    EXPECT_EQ(h.terminal.remaining(), 0u);
  }
};

TEST_F(LoaderTest, ACleanFileIsLoadedAsItStands) {
  std::vector<std::string> lines = SampleLines(5);
  Load(lines);
  EXPECT_EQ(h.state.config.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(h.state.run.element_count, 5);
  ExpectTableHolds(lines);
  EXPECT_EQ(loaded.repairs_not_loaded, 0);
  EXPECT_FALSE(FileExists("FIXED.TLE"));
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
  EXPECT_EQ(h.TrimmedRow(12), "");
  // Not one look at the keyboard: a clean load has nothing to report and must not stop for a key,
  // even in an interactive run.
  EXPECT_EQ(h.terminal.polls(), 0);
}

TEST_F(LoaderTest, BadlyFormattedLaterSetsAreListedInTheLogAndLeftOutToFailedTxt) {
  const std::vector<std::string> clean = SampleLines(5);
  std::vector<std::string> lines = clean;
  lines[4][7] = 'u';                    // set 2: classification not exactly "U"
  lines[8][37] = '0';                   // set 3: no point in line 2 column 38
  lines[10][23] = ' ';                  // set 4: no point in line 1 column 24
  lines[13] = lines[13].substr(0, 60);  // set 5: line 1 cut short
  Load(lines);
  EXPECT_EQ(h.state.run.element_count, 1);
  ExpectTableHolds({clean[0], clean[1], clean[2]});
  EXPECT_EQ(Log(),
            (std::vector<std::string>{
                "    The following element sets were badly formatted:",
                "         14781:UOSAT 2 (UO-11)                          set #  2 -- line 1 column 8 holds \"u\" "
                "where \"U\" belongs",
                "         20442:LUSAT (LO-19)                            set #  3 -- line 2 column 38 holds \"0\" "
                "where a point belongs",
                "         22825:EYESAT-1 (AO-27)                         set #  4 -- line 1 column 24 holds \" \" "
                "where a point belongs",
                "         " + clean[13].substr(2, 5) + ":" + FitWidth(clean[12], 40) +
                    " set #  5 -- line 1 ends after column 60",
                "    4 Entries Copied to FAILED.TXT",
                kSeparator,
            }));
  // The sets as they were read, the cut line not filled out.
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf(std::vector<std::string>(lines.begin() + 3, lines.end())));
  EXPECT_EQ(h.state.run.sets_left_out, 4);
  EXPECT_EQ(h.Text(12, 26, 30), "ERROR in SATELLITE DATA FORMAT");
  EXPECT_EQ(h.Text(14, 26, 27), "  Check Log File for Report");
  EXPECT_EQ(h.terminal.polls(), 0);  // only reported, no key wait
  EXPECT_FALSE(FileExists("FIXED.TLE"));
}

TEST_F(LoaderTest, AFirstSetOutOfFormIsRepairedIntoFixedTleAndLoadedFromThere) {
  struct Case {
    const char* what;
    // A lambda without captures converts to this plain pointer, so a case can carry its own
    // damage.
    void (*damage)(std::vector<std::string>&);
    bool heading_failed;  // a line went to FAILED.TXT, and the log says so
  };
  const Case cases[] = {
      {"lower-case u", [](std::vector<std::string>& l) { l[1][7] = 'u'; }, false},
      {"line 1 longer than 69", [](std::vector<std::string>& l) { l[1] += "  "; }, false},
      {"heading line", [](std::vector<std::string>& l) { l.insert(l.begin(), "ELEMENTS OF 21 JAN"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A directory for each case, inside the fixture's own, keeps the log, FIXED.TLE and FAILED.TXT
    // of one case out of the checks of the next.
    TempDir case_dir;
    std::vector<std::string> lines = SampleLines(3);
    c.damage(lines);
    Load(lines);
    EXPECT_EQ(h.state.config.input_file, "FIXED.TLE");
    // All three kinds of damage can be undone completely: the letter is put back to upper case,
    // the extra blanks are dropped and the heading is moved out, so the result is the same three
    // sets. The user's own file must stay as it was.
    EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(SampleLines(3)));
    EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(lines));
    EXPECT_EQ(h.state.run.element_count, 3);
    ExpectTableHolds(SampleLines(3));
    EXPECT_EQ(loaded.repairs_not_loaded, 0);
    std::vector<std::string> log = {
        "        ELEMENTS.TLE Had an ERROR. File Reprocessed and Copied to FIXED.TLE",
        "        SATNAME.DAT not found -- No name corrections possible.",
    };
    if (c.heading_failed) log.emplace_back("        1 Line Not Placed in FIXED.TLE Copied to FAILED.TXT");
    log.push_back(kSeparator);
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(h.TrimmedRow(11), "");  // the screen is cleared after "Correcting Element File"
  }
}

// A clean first set and, further down, a set out of line: read three lines a set, every set
// below it would be shifted. The file is repaired as if its first set were bad.
TEST_F(LoaderTest, ASetOutOfLineFurtherDownIsRepairedAsABadFirstSetIs) {
  const std::vector<std::string> sample = SampleLines(4);
  std::vector<std::string> unnamed = sample;
  unnamed[6] = "Bad SatName";  // the line 2 of set 2 stands where its name is missing
  struct Case {
    const char* what;
    void (*damage)(std::vector<std::string>&);
    std::vector<std::string> fixed;
    std::vector<std::string> failed;  // the lines in FAILED.TXT
  };
  const Case cases[] = {
      {"a name line missing", [](std::vector<std::string>& l) { l.erase(l.begin() + 6); }, unnamed, {}},
      {"a stray line between two sets",
       [](std::vector<std::string>& l) { l.insert(l.begin() + 6, "CURRENT ELEMENTS -- PAGE 2"); },
       sample,
       {"CURRENT ELEMENTS -- PAGE 2"}},
      {"another catalog number in line 2",
       [](std::vector<std::string>& l) { l[8][6] = '9'; },
       {sample[0], sample[1], sample[2], sample[3], sample[4], sample[5], sample[9], sample[10], sample[11]},
       {sample[6], sample[7], sample[8].substr(0, 6) + "9" + sample[8].substr(7)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    Harness run;
    // Unattended, so that no key is waited for and the table may stand for the input file, which
    // the end of this loop relies on.
    run.options.automated = true;
    std::vector<std::string> lines = sample;
    c.damage(lines);
    WriteFile("ELEMENTS.TLE", Crlf(lines));
    run.state.config.input_file = "ELEMENTS.TLE";
    const LoadedInput repaired = LoadElementFile(run.state.options, run.state.config, run.state.run, run.state.files,
                                                 run.state.table, run.screen);
    TakeSetsRead(run.state.run, repaired.sets);

    EXPECT_EQ(run.state.config.input_file, "FIXED.TLE");
    EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(c.fixed));
    EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(lines));
    // When no line fails, FAILED.TXT is not expected to exist, and an empty list takes its place.
    EXPECT_EQ(FileExists("FAILED.TXT") ? ReadLines("FAILED.TXT") : std::vector<std::string>{}, c.failed);
    EXPECT_EQ(run.state.run.element_count, static_cast<int>(c.fixed.size() / 3));
    EXPECT_EQ(repaired.repairs_not_loaded, 0);
    // The log of a repair, and nothing of the shifted sets.
    std::vector<std::string> log = {
        "        ELEMENTS.TLE Had an ERROR. File Reprocessed and Copied to FIXED.TLE",
        "        SATNAME.DAT not found -- No name corrections possible.",
    };
    if (!c.failed.empty())
      log.push_back("        " + LinesText(c.failed.size()) + " Not Placed in FIXED.TLE Copied to FAILED.TXT");
    log.push_back(kSeparator);
    EXPECT_EQ(ReadLines("QUARVO.LOG"), log);
    EXPECT_EQ(run.TrimmedRow(12), "");
    // The next step of the run takes the repaired sets, as reading FIXED.TLE gives them.
    ElementTable read(kTableCapacity), taken(kTableCapacity);
    ReadElementSets("FIXED.TLE", read);
    EXPECT_TRUE(run.state.run.table_is_input_file);
    ReadInputSets(run.state.config, run.state.run, run.state.files, run.state.table, taken);
    EXPECT_EQ(taken.sets(), read.sets());
  }
}

// What comes first in the file decides: a blank line above the set out of line fails the
// load as before; one below it is left to the repair.
TEST_F(LoaderTest, ABlankLineAboveASetOutOfLineFailsTheLoad) {
  std::vector<std::string> lines = SampleLines(4);
  // The later line is erased first, so index 3 still points at the name of set 2. The blank is
  // then the fourth line of the file, above the seventh, where the sets fall out of line.
  lines.erase(lines.begin() + 6);  // set 3 has no name line
  lines[3] = "";                   // and set 2 an empty one
  h.terminal.Push("x");
  Load(lines);
  EXPECT_EQ(h.state.config.input_file, "");
  EXPECT_FALSE(FileExists("FIXED.TLE"));
  EXPECT_EQ(Log(), (std::vector<std::string>{"    ELEMENTS.TLE Failed Check -- Blank Lines Found", kSeparator}));

  lines = SampleLines(4);
  lines.erase(lines.begin() + 3);  // set 2 has no name line
  // With one line gone the name of set 4 has moved from index 9 to 8. Set 2 is already out of line
  // at index 3, above this blank, so the repair gets the file and no key is queued.
  lines[8] = "";                   // nor has set 4
  Load(lines);
  EXPECT_EQ(h.state.config.input_file, "FIXED.TLE");
  EXPECT_EQ(h.state.run.element_count, 4);
  EXPECT_EQ(h.state.table.at(2).name, FitWidth("Bad SatName", 40));
  EXPECT_EQ(h.state.table.at(4).name, FitWidth("No SatName Chk Input", 40));
}

// The repair after the load cannot be written: nothing of the shifted sets stays loaded.
TEST_F(LoaderTest, ARepairOfASetOutOfLineThatCannotBeWrittenLeavesNoSets) {
  std::vector<std::string> lines = SampleLines(30);
  // Index 30 is the name of set 11. The ten sets above it are clean and read before the fault
  // shows, so the table is not empty when the repair starts and has to be cleared when it fails.
  lines.erase(lines.begin() + 30);
  WriteFile("ELEMENTS.TLE", Crlf(lines));
  h.state.config.input_file = "ELEMENTS.TLE";
  h.options.automated = true;
  {
    testing::FileSizeLimit limit(2048);
    loaded = LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    TakeSetsRead(h.state.run, loaded.sets);
  }
  EXPECT_EQ(Log(), (std::vector<std::string>{"    FAILED to WRITE FIXED.TLE (Disk full)", kSeparator}));
  EXPECT_EQ(h.state.config.input_file, "");
  EXPECT_EQ(h.state.run.element_count, 0);
  EXPECT_EQ(h.state.table.count(), 0);
  EXPECT_FALSE(h.state.run.table_is_input_file);
  // Nothing of this run is in FIXED.TLE: the file utilities do not load it in its place.
  EXPECT_EQ(loaded.repairs_not_loaded, 0);
}

TEST_F(LoaderTest, TheRepairLogListsReplacedNamesBeforeItsReport) {
  std::vector<std::string> lines = SampleLines(3);
  // This first-set fault is what starts the repair; the empty name of set 2 would otherwise end
  // the load as a blank line. The name file is searched by catalog number, 14781, and its name is
  // cut to 20 characters, both in the log and in the set.
  lines[1][7] = 'u';
  lines[3] = "";
  WriteFile("satname.dat", Crlf({"14781 UOSAT-2 FROM THE NAME FILE"}));
  Load(lines);
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "    Catalog # 14781's name bad/missing - replaced with UOSAT-2 FROM THE NAM",
                       "        ELEMENTS.TLE Had an ERROR. File Reprocessed and Copied to FIXED.TLE",
                       "        SATNAME.DAT found and used for Name Corrections",
                       kSeparator,
                   }));
  EXPECT_EQ(h.state.table.at(2).name, FitWidth("UOSAT-2 FROM THE NAM", 40));
}

TEST_F(LoaderTest, TheRepairLogSaysHowManyLinesWentToFailedTxt) {
  std::vector<std::string> lines = SampleLines(4);
  lines[1][7] = 'u';
  lines[7][68] = ' ';  // set 3 is not recognised: its three lines fail
  lines.insert(lines.begin(), "HEADING");
  Load(lines);
  EXPECT_EQ(ReadLines("FAILED.TXT").size(), 4u);
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "        ELEMENTS.TLE Had an ERROR. File Reprocessed and Copied to FIXED.TLE",
                       "        SATNAME.DAT not found -- No name corrections possible.",
                       "        4 Lines Not Placed in FIXED.TLE Copied to FAILED.TXT",
                       kSeparator,
                   }));
  EXPECT_EQ(h.state.run.element_count, 3);
}

TEST_F(LoaderTest, ANameFileEntryWithoutANameKeepsTheRepairedFileLoadable) {
  std::vector<std::string> lines = SampleLines(3);
  lines.erase(lines.begin());  // the first set has no name line
  WriteFile("SATNAME.DAT", "07530\r\n");
  Load(lines);
  EXPECT_EQ(h.state.config.input_file, "FIXED.TLE");
  EXPECT_EQ(h.state.run.element_count, 3);
  EXPECT_EQ(h.state.table.at(1).name, FitWidth("No SatName Chk Input", 40));
  EXPECT_EQ(h.terminal.polls(), 0);
}

TEST_F(LoaderTest, ARepairThatCannotBeWrittenIsReportedAndTheProgramGoesOnWithoutAFile) {
  std::vector<std::string> lines = SampleLines(30);
  lines[1][7] = 'u';
  WriteFile("ELEMENTS.TLE", Crlf(lines));
  // A repair from an earlier run. The failed write must leave it whole, so the new text may not be
  // written straight over it.
  WriteFile("FIXED.TLE", "older repair\r\n");
  h.state.config.input_file = "ELEMENTS.TLE";
  h.Keys({" "});
  {
    testing::FileSizeLimit limit(2048);
    TakeSetsRead(
        h.state.run,
        LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen).sets);
  }
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "    FAILED to WRITE FIXED.TLE (Disk full)");
  EXPECT_EQ(log[1], kSeparator);
  // What the user read before the key.
  EXPECT_EQ(h.SeenText(0, 12, 26, 30), "ERROR in SATELLITE DATA FORMAT");
  EXPECT_EQ(h.SeenText(0, 13, 22, 37), "FAILED to WRITE FIXED.TLE (Disk full)");
  EXPECT_EQ(h.state.config.input_file, "");
  EXPECT_EQ(h.state.run.element_count, 0);
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(lines));
  EXPECT_EQ(ReadFile("FIXED.TLE"), "older repair\r\n");
}

TEST_F(LoaderTest, ABlankLineEndsTheLoadAndClearsTheInputName) {
  struct Case {
    const char* what;
    std::string bytes;
    // The message says "Line", but the number counts sets of three lines: an empty fifth line of
    // the file lies in set 2 and is reported as 2, and one after three complete sets as 4.
    int ordinal;
  };
  const std::string three = Crlf(SampleLines(3));
  std::vector<std::string> blank_line1 = SampleLines(3);
  blank_line1[4] = "";
  std::vector<std::string> blank_name = SampleLines(3);
  // One leading blank is enough for a name line to count as blank, even with the name behind it.
  blank_name[6] = " " + blank_name[6];
  const Case cases[] = {
      {"an empty line after the last set", three + "\r\n", 4},
      {"a line 1 that is empty", Crlf(blank_line1), 2},
      {"a name line beginning with a blank", Crlf(blank_name), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    // The harness is shared by the cases, so each queues the one key its prompt will read.
    h.terminal.Push("x");
    LoadBytes(c.bytes);
    EXPECT_EQ(h.TrimmedRow(11), "");
    EXPECT_EQ(h.Text(12, 26, 30), "ERROR in SATELLITE DATA FORMAT");
    EXPECT_EQ(h.Text(13, 30, 20), "   BLANK LINES FOUND");
    const std::string on_line = " on Line " + std::to_string(c.ordinal) + " of InputFile";
    EXPECT_EQ(h.Text(14, 28, static_cast<int>(on_line.size())), on_line);
    ExpectKeyPrompt();
    EXPECT_EQ(Log(), (std::vector<std::string>{"    ELEMENTS.TLE Failed Check -- Blank Lines Found", kSeparator}));
    EXPECT_EQ(h.state.config.input_file, "");
    EXPECT_EQ(h.state.run.element_count, 0);
    // The complete sets above the blank line are given up too, unlike in a file that merely ends
    // too early.
    EXPECT_EQ(h.state.table.count(), 0);
    EXPECT_EQ(loaded.repairs_not_loaded, 0);
  }
}

TEST_F(LoaderTest, ABlankLineInAnAutomatedRunWaitsForNoKey) {
  h.options.automated = true;
  // This key must still be in the queue at the end, which shows that the unattended run did not
  // read it.
  h.terminal.Push("x");
  LoadBytes(Crlf(SampleLines(2)) + "\r\n");
  EXPECT_EQ(h.Text(14, 28, 23), " on Line 3 of InputFile");
  EXPECT_EQ(h.TrimmedRow(23), "");
  EXPECT_EQ(h.terminal.remaining(), 1u);
  EXPECT_EQ(h.state.config.input_file, "");
  EXPECT_EQ(h.state.run.element_count, 0);
}

TEST_F(LoaderTest, AFileThatEndsInsideASetKeepsTheCompleteSets) {
  struct Case {
    const char* what;
    // Whole sets are lines / 3 and the rest is cut off: 10 lines make 3 sets and 1 unused line, 2
    // lines make no set and 2 unused ones.
    int lines;  // of the sample
    int sets;
    const char* problem;
  };
  const Case cases[] = {
      {"a name line only", 10, 3, "ELEMENTS.TLE ends inside an element set: 1 line not used"},
      {"name and line 1", 11, 3, "ELEMENTS.TLE ends inside an element set: 2 lines not used"},
      {"one line", 1, 0, "ELEMENTS.TLE ends inside an element set: 1 line not used"},
      {"two lines", 2, 0, "ELEMENTS.TLE ends inside an element set: 2 lines not used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    h.terminal.Push("x");
    std::vector<std::string> lines = SampleLines(4);
    lines.resize(static_cast<std::size_t>(c.lines));
    Load(lines);
    EXPECT_EQ(h.state.config.input_file, "ELEMENTS.TLE");
    EXPECT_EQ(h.state.run.element_count, c.sets);
    // Shortened a second time, now to the complete sets, since those alone are in the table.
    lines.resize(static_cast<std::size_t>(c.sets) * 3);
    ExpectTableHolds(lines);
    // The lines of the last set go to FAILED.TXT as they were.
    const std::size_t cut = static_cast<std::size_t>(c.lines - c.sets * 3);
    // The list of what was left out writes "line" in lower case, so the first two characters,
    // digit and blank, are kept and the rest is lowered. This works because cut is only ever 1 or
    // 2. The cut lines count as one entry, however many they are.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{std::string("    ") + c.problem, kSeparator, "    Left out of ELEMENTS.TLE:",
                                        "         " + LinesText(cut).substr(0, 2) + ToLower(LinesText(cut).substr(2)) +
                                            " of a last set cut short",
                                        "    1 Entry Copied to FAILED.TXT", kSeparator}));
    const std::vector<std::string> sample = SampleLines(4);
    EXPECT_EQ(ReadFile("FAILED.TXT"),
              Crlf(std::vector<std::string>(sample.begin() + c.sets * 3, sample.begin() + c.lines)));
    EXPECT_EQ(h.Text(12, 26, 30), "ERROR in SATELLITE DATA FORMAT");
    EXPECT_EQ(Trim(h.TrimmedRow(13)), c.problem);
    EXPECT_EQ(h.Text(14, 26, 27), "  Check Log File for Report");
    ExpectKeyPrompt();
    // Even a first set that is cut short does not start the repair.
    EXPECT_FALSE(FileExists("FIXED.TLE"));
  }
}

TEST_F(LoaderTest, BadSetsBeforeAnIncompleteEndCloseTheirListFirst) {
  h.options.automated = true;
  std::vector<std::string> lines = SampleLines(3);
  lines[5][11] = '0';
  lines.resize(7);
  Load(lines);
  EXPECT_EQ(h.state.run.element_count, 1);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{
                "    The following element sets were badly formatted:",
                "         14781:UOSAT 2 (UO-11)                          set #  2 -- line 2 column 12 holds \"0\" "
                "where a point belongs",
                "    1 Entry Copied to FAILED.TXT",
                kSeparator,
                "    ELEMENTS.TLE ends inside an element set: 1 line not used",
                kSeparator,
                "    Left out of ELEMENTS.TLE:",
                "         1 line of a last set cut short",
                "    1 Entry Copied to FAILED.TXT",
                kSeparator,
            }));
  EXPECT_EQ(h.state.run.sets_left_out, 1);
  EXPECT_EQ(h.state.run.lines_left_out, 1);
  EXPECT_EQ(h.TrimmedRow(23), "");
}

TEST_F(LoaderTest, AnEmptyFileLoadsNoSets) {
  h.terminal.Push("x");
  // An old count that the load must replace by 0. The input name stays, whereas a blank line would
  // have emptied it.
  h.state.run.element_count = 7;
  LoadBytes("");
  EXPECT_EQ(h.state.run.element_count, 0);
  EXPECT_EQ(h.state.table.count(), 0);
  EXPECT_EQ(h.state.config.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(Log(), (std::vector<std::string>{"    ELEMENTS.TLE holds no element sets", kSeparator}));
  EXPECT_EQ(Trim(h.TrimmedRow(13)), "ELEMENTS.TLE holds no element sets");
  ExpectKeyPrompt();
}

// A repair that finds no set: the reason names the file the user named, not FIXED.TLE, and
// says how to convert a file in the AMSAT form.
TEST_F(LoaderTest, ARepairThatFindsNoSetNamesTheUsersFile) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string problem;
    std::string reason;  // for standard error
  };
  const Case cases[] = {
      {"other text",
       {"HEADER", "SOMETHING", "ELSE", "MORE"},
       "ELEMENTS.TLE holds no element sets",
       "ELEMENTS.TLE: holds no element sets"},
      {"an AMSAT file",
       {"Satellite: OSCAR 7 (AO-7)", "Catalog Number: 07530", "Epoch Time:      18020.92882759",
        "Element Set:     999"},
       "ELEMENTS.TLE holds no element sets -- AMSAT form: convert it with /C",
       "ELEMENTS.TLE: holds no element sets, AMSAT form: convert it with /C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    Harness run;
    run.options.automated = true;
    WriteFile("ELEMENTS.TLE", Crlf(c.lines));
    run.state.config.input_file = "ELEMENTS.TLE";
    TakeSetsRead(run.state.run, LoadElementFile(run.state.options, run.state.config, run.state.run, run.state.files,
                                                run.state.table, run.screen)
                                    .sets);
    // The repair counts as done although it wrote no set: FIXED.TLE becomes the input, and the
    // whole text ends up in FAILED.TXT.
    EXPECT_EQ(run.state.config.input_file, "FIXED.TLE");
    EXPECT_EQ(run.state.run.element_count, 0);
    EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf(c.lines));
    EXPECT_EQ(ReadLines("QUARVO.LOG"),
              (std::vector<std::string>{
                  "        ELEMENTS.TLE Had an ERROR. File Reprocessed and Copied to FIXED.TLE",
                  "        SATNAME.DAT not found -- No name corrections possible.",
                  "        4 Lines Not Placed in FIXED.TLE Copied to FAILED.TXT",
                  kSeparator,
                  "    " + c.problem,
                  kSeparator,
              }));
    EXPECT_EQ(run.state.run.job_failure, c.reason);
  }
}

TEST_F(LoaderTest, AMissingOrBadlyNamedFileSetsTheFlagsAndReadsNothing) {
  h.state.config.input_file = "NOSUCH.TLE";
  // A file that cannot be opened must leave this count alone, unlike an empty one, which sets it
  // to 0.
  h.state.run.element_count = 4;
  TakeSetsRead(
      h.state.run,
      LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen).sets);
  EXPECT_TRUE(h.state.run.errors.file_not_found);
  EXPECT_FALSE(h.state.run.errors.bad_file_name);
  EXPECT_EQ(h.state.run.element_count, 4);
  EXPECT_EQ(h.state.config.input_file, "NOSUCH.TLE");

  h.state.config.input_file = "BAD*NAME.TLE";
  TakeSetsRead(
      h.state.run,
      LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen).sets);
  EXPECT_TRUE(h.state.run.errors.file_not_found);
  EXPECT_TRUE(h.state.run.errors.bad_file_name);
  EXPECT_FALSE(FileExists("QUARVO.LOG"));

  // A file that is found clears both flags; no name does nothing at all.
  WriteFile("ELEMENTS.TLE", Crlf(SampleLines(1)));
  // Lower case on purpose: the file was written as ELEMENTS.TLE and has to be found all the same.
  h.state.config.input_file = "elements.tle";
  TakeSetsRead(
      h.state.run,
      LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen).sets);
  EXPECT_FALSE(h.state.run.errors.file_not_found);
  EXPECT_FALSE(h.state.run.errors.bad_file_name);
  EXPECT_EQ(h.state.run.element_count, 1);
  h.state.config.input_file = "";
  // Set by hand after the good load cleared it. With no name the flag stays set and the count
  // stays at 1, from the load before.
  h.state.run.errors.file_not_found = true;
  TakeSetsRead(
      h.state.run,
      LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen).sets);
  EXPECT_TRUE(h.state.run.errors.file_not_found);
  EXPECT_EQ(h.state.run.element_count, 1);
}

// Repeats the first 199 sample sets as often as needed: i = 199 starts again with the first. The
// sample must hold at least 199 sets, or the index runs past its end.
std::vector<std::string> SetsOf(int count) {
  std::vector<std::string> sample = SampleLines();
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 3; ++k) lines.push_back(sample[static_cast<std::size_t>(i % 199) * 3 + k]);
  }
  return lines;
}

// Beyond 199 the sets are repeats, and 1000 in the table shows that duplicates are kept as sets of
// their own. One more throws out of Load, with the flag already set.
TEST_F(LoaderTest, ThousandSetsFitAndSet1001Overflows) {
  Load(SetsOf(1000));
  EXPECT_EQ(h.state.run.element_count, 1000);
  EXPECT_EQ(h.state.table.count(), 1000);

  EXPECT_THROW(Load(SetsOf(1001)), TableOverflow);
  EXPECT_TRUE(h.state.run.errors.table_overflow);
}

// An unattended run keeps a clean load for the next step, which then reads the file no more;
// anything but the whole file, as a plain read gives it, is read again.
TEST_F(LoaderTest, OnlyACleanUnattendedLoadStandsForTheFile) {
  // Five lines: one complete set and two left over. The table alone cannot tell of those two, so
  // such a file has to be read again for leftover_lines to come out right.
  std::vector<std::string> cut_off = SampleLines(2);
  cut_off.pop_back();
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool automated;
    bool stands_for_file;
  };
  const Case cases[] = {
      {"clean, unattended", SampleLines(3), true, true},
      {"clean, interactive", SampleLines(3), false, false},
      {"ends inside a set", cut_off, true, false},
      {"empty", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    Harness run;
    run.options.automated = c.automated;
    WriteFile("ELEMENTS.TLE", Crlf(c.lines));
    run.state.config.input_file = "ELEMENTS.TLE";
    TakeSetsRead(run.state.run, LoadElementFile(run.state.options, run.state.config, run.state.run, run.state.files,
                                                run.state.table, run.screen)
                                    .sets);
    EXPECT_EQ(run.state.run.table_is_input_file, c.stands_for_file);

    // Whichever way the sets come, the step gets what reading the file gives.
    ElementTable read_table(kTableCapacity), step_table(kTableCapacity);
    const SetReadResult read = ReadElementSets("ELEMENTS.TLE", read_table);
    const SetReadResult taken =
        ReadInputSets(run.state.config, run.state.run, run.state.files, run.state.table, step_table);
    EXPECT_EQ(taken.sets, read.sets);
    EXPECT_EQ(taken.leftover_lines, read.leftover_lines);
    EXPECT_EQ(step_table.sets(), read_table.sets());
    EXPECT_FALSE(run.state.run.table_is_input_file) << "the sets are taken once";
    // Taking the sets empties the loaded table, so a later step cannot get them a second time.
    // Where the file was read instead, the loaded table still holds what the load put there.
    EXPECT_EQ(run.state.table.count(), c.stands_for_file ? 0 : run.state.run.element_count);
  }
}

TEST_F(LoaderTest, AReleasedTableIsNeverTakenForTheFile) {
  h.options.automated = true;
  Load(SampleLines(3));
  ASSERT_TRUE(h.state.run.table_is_input_file);
  // The flag is part of the run state and the sets are in the table, so releasing the table can
  // leave the flag saying more than is true. ReadInputSets must then go back to the file, or the
  // step would get 0 sets instead of 3.
  h.state.table.Release();
  ElementTable table(kTableCapacity);
  EXPECT_EQ(ReadInputSets(h.state.config, h.state.run, h.state.files, h.state.table, table).sets, 3);
  EXPECT_EQ(table.count(), 3);
}

}  // namespace
}  // namespace quarvo
