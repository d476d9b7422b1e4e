#include "core/format_repair.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "core/satellite_names.h"
#include "support/harness.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FileExists;
using testing::ReadFile;
using testing::ReadLines;
using testing::SampleLines;
using testing::TempDir;
using testing::WriteFile;

// Sample sets 1 to 3 with a lower-case "u" in column 8 of the first line 1, so that the
// first set needs the repair; `Repaired()` is what FIXED.TLE then holds for them.
std::vector<std::string> Damaged() {
  std::vector<std::string> lines = SampleLines(3);
  lines[1][7] = 'u';
  return lines;
}

// The indexes are not checked against the size of the list, so a caller must stay within it; the
// lines come out in the order of the indexes.
std::vector<std::string> Lines(const std::vector<std::string>& all, std::initializer_list<int> indexes) {
  std::vector<std::string> out;
  for (int i : indexes) out.push_back(all[static_cast<std::size_t>(i)]);
  return out;
}

struct RepairTest : ::testing::Test {
  TempDir dir;
  // The input is written anew on each call, and the empty FilesInUse means no name can conflict.
  // SatelliteNames::Read() runs here, at the call, so a SATNAME.DAT written afterwards has no
  // effect.
  RepairResult Repair(const std::vector<std::string>& lines) {
    WriteFile("ELEMENTS.TLE", Crlf(lines));
    return RepairElementFile("ELEMENTS.TLE", SatelliteNames::Read(), FilesInUse{});
  }
};

// The expected FIXED.TLE is the clean sample, so both small letters must come back as capitals and
// the blanks must be gone. The input is compared with the damaged lines, which shows that the
// repair did not write its corrections back.
TEST_F(RepairTest, UpperCasesDataLinesAndLeavesTheInputAlone) {
  std::vector<std::string> lines = Damaged();
  lines[1][14] = 'b';           // column 15, international designator
  lines[4] = lines[4] + "   ";  // trailing blanks are removed
  RepairResult result = Repair(lines);
  EXPECT_TRUE(result.opened());
  EXPECT_EQ(result.failed_lines, 0);
  EXPECT_FALSE(result.name_file_available);
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(SampleLines(3)));
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(lines));
  EXPECT_FALSE(FileExists("FAILED.TXT"));
  EXPECT_TRUE(result.name_log.empty());
}

// A set with the points in place but a letter where a digit belongs, or a NUL, is no set the
// repair places: its lines go to FAILED.TXT as they were, never into FIXED.TLE.
TEST_F(RepairTest, ASetThatFailsTheFormatCheckIsNotPlaced) {
  for (const auto& [what, damage] : std::initializer_list<std::pair<const char*, void (*)(std::string&)>>{
           {"letter O in the inclination", [](std::string& line2) { line2[9] = 'O'; }},
           {"NUL in the mean motion", [](std::string& line2) { line2[57] = '\0'; }},
       }) {
    SCOPED_TRACE(what);
    std::vector<std::string> lines = Damaged();
    damage(lines[5]);
    const RepairResult result = Repair(lines);
    EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(Lines(SampleLines(3), {0, 1, 2, 6, 7, 8})));
    EXPECT_EQ(ReadLines("FAILED.TXT"), Lines(lines, {3, 4, 5}));
    EXPECT_EQ(result.failed_lines, 3);
  }
}

// The heading stands directly above a real name line, and the name line still goes with its set.
// The blanks at the end of the heading are dropped in FAILED.TXT too, not just in FIXED.TLE.
TEST_F(RepairTest, HeadingAboveTheFirstSetGoesToFailedTxtOnly) {
  std::vector<std::string> lines = SampleLines(2);
  lines.insert(lines.begin(), "CURRENT ELEMENTS FROM THE WEB   ");
  RepairResult result = Repair(lines);
  EXPECT_EQ(result.failed_lines, 1);
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({"CURRENT ELEMENTS FROM THE WEB"}));
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(SampleLines(2)));
}

TEST_F(RepairTest, StrayLinesBetweenAndAfterSetsAreCollected) {
  std::vector<std::string> sets = SampleLines(2);
  std::vector<std::string> lines = Lines(sets, {0, 1, 2});
  lines.push_back("-- cut here --");
  for (int i : {3, 4, 5}) lines.push_back(sets[static_cast<std::size_t>(i)]);
  lines.push_back("end of list");
  lines[1][7] = 'u';
  Repair(lines);
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({"-- cut here --", "end of list"}));
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(sets));
}

// An old FAILED.TXT survives a repair that places every line, so its presence says nothing about
// the latest run; failed_lines does.
TEST_F(RepairTest, FailedTxtFromAnEarlierRunIsKeptWhenNoLineFails) {
  WriteFile("FAILED.TXT", "old\r\n");
  Repair(Damaged());
  EXPECT_EQ(ReadFile("FAILED.TXT"), "old\r\n");
}

// Damaged sets 1 to 3 with the name line of set 2 removed or emptied, repaired with and
// without a name file.
struct NameCase {
  // Also becomes the name of the test, so two cases must still differ once their punctuation has
  // been replaced.
  const char* what;
  bool remove_name;  // else the name line is `name_line`
  const char* name_line;
  bool name_file;
  const char* expected_name;
  bool logged;  // a "name bad/missing" line in the log
};

class RepairNames : public RepairTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RepairNames, GiveAPlaceholderOrTheNameFromSatnameDat) {
  const NameCase& c = GetParam();
  std::vector<std::string> lines = Damaged();
  if (c.remove_name) {
    lines.erase(lines.begin() + 3);
  } else {
    lines[3] = c.name_line;
  }
  // Catalog number 14781 is that of set 2. It stands here twice, once with a colon and once with a
  // blank after it, so the expected FIRST MATCH shows that the earlier entry wins and that the
  // colon is accepted as a separator.
  if (c.name_file) WriteFile("SATNAME.DAT", Crlf({"99999 NOT THIS ONE", "14781:FIRST MATCH", "14781 SECOND MATCH"}));
  RepairResult result = Repair(lines);
  EXPECT_EQ(result.name_file_available, c.name_file);

  std::vector<std::string> expected = SampleLines(3);
  expected[3] = c.expected_name;
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(expected));
  EXPECT_FALSE(FileExists("FAILED.TXT"));
  if (c.logged) {
    EXPECT_EQ(result.name_log,
              std::vector<std::string>{"    Catalog # 14781's name bad/missing - replaced with FIRST MATCH"});
  } else {
    EXPECT_TRUE(result.name_log.empty());
  }
}

// Placeholders left in the input count as no name, even with blanks around them, so a later run
// that has a name file can still fill them in. A real name is kept although the file has an entry
// for its number, and it just loses its trailing blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairNames,
    ::testing::Values(NameCase{"missing", true, "", false, "Bad SatName", false},
                      NameCase{"missing, looked up", true, "", true, "FIRST MATCH", true},
                      NameCase{"empty", false, "", false, "No SatName Chk Input", false},
                      NameCase{"blanks only", false, "     ", false, "No SatName Chk Input", false},
                      NameCase{"empty, looked up", false, "", true, "FIRST MATCH", true},
                      NameCase{"placeholder, looked up", false, "  No SatName Chk Input ", true, "FIRST MATCH", true},
                      NameCase{"bad placeholder, looked up", false, "Bad SatName", true, "FIRST MATCH", true},
                      NameCase{"a real name is kept", false, "UOSAT 2  ", true, "UOSAT 2", false}),
    [](const ::testing::TestParamInfo<NameCase>& param_info) {
      // GoogleTest accepts only letters, digits and underscores here, so "missing, looked up"
      // becomes "missing__looked_up". The cast is needed because isalnum is undefined for negative
      // char values.
      std::string name;
      for (const char* p = param_info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(RepairTest, ANameNotInSatnameDatStaysAPlaceholder) {
  std::vector<std::string> lines = Damaged();
  lines[3] = "";
  WriteFile("SATNAME.DAT", Crlf({"07530 OSCAR SEVEN"}));
  RepairResult result = Repair(lines);
  EXPECT_EQ(ReadLines("FIXED.TLE")[3], "No SatName Chk Input");
  EXPECT_TRUE(result.name_log.empty());
}

TEST_F(RepairTest, AnEntryWithoutANameLeavesThePlaceholder) {
  // The first entry of a catalog number counts, also when it has no name.
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"14781"}, std::vector<std::string>{"14781:     ", "14781 LATER NAME"}}) {
    SCOPED_TRACE(names.front());
    // A directory of its own for each pass, so that no file of the pass before can decide the
    // result.
    TempDir case_dir;
    std::vector<std::string> lines = Damaged();
    lines[3] = "";
    WriteFile("SATNAME.DAT", Crlf(names));
    RepairResult result = Repair(lines);
    EXPECT_EQ(ReadLines("FIXED.TLE")[3], "No SatName Chk Input");
    EXPECT_TRUE(result.name_log.empty());
  }
}

TEST_F(RepairTest, TheNameFileIsReadOnceBeforeTheRepair) {
  std::vector<std::string> lines = Damaged();
  lines[3] = "";
  lines[6] = "";
  WriteFile("SATNAME.DAT", Crlf({"14781 UOSAT TWO", "20442 LUSAT"}));
  // The list is read while the file still exists and handed over directly; the fixture's Repair()
  // would read again after the removal and find nothing. name_file_available therefore tells of
  // that first reading, not of the disk at the time of the repair.
  const SatelliteNames names = SatelliteNames::Read();
  std::filesystem::remove("SATNAME.DAT");  // the lookups do not go back to the file
  WriteFile("ELEMENTS.TLE", Crlf(lines));
  RepairResult result = RepairElementFile("ELEMENTS.TLE", names, FilesInUse{});
  EXPECT_TRUE(result.name_file_available);
  std::vector<std::string> fixed = ReadLines("FIXED.TLE");
  EXPECT_EQ(fixed[3], "UOSAT TWO");
  EXPECT_EQ(fixed[6], "LUSAT");
  EXPECT_EQ(result.name_log.size(), 2u);
}

TEST_F(RepairTest, TheFirstSetWithoutANameLineIsKept) {
  std::vector<std::string> sets = SampleLines(3);
  std::vector<std::string> lines(sets.begin() + 1, sets.end());
  Repair(lines);
  std::vector<std::string> expected = sets;
  expected[0] = "No SatName Chk Input";
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(expected));
  EXPECT_FALSE(FileExists("FAILED.TXT"));
}

// Every line the repair does not place in FIXED.TLE is in FAILED.TXT, in input order.
TEST_F(RepairTest, EveryLineNotPlacedGoesToFailedTxt) {
  struct Case {
    const char* what;
    void (*damage)(std::vector<std::string>&);
    std::vector<int> placed_sets;  // sample sets (from 0) in FIXED.TLE
    std::vector<int> failed;       // input lines (after the damage) in FAILED.TXT
    const char* second_name;       // of the second set in FIXED.TLE, if not its own
  };
  const Case cases[] = {
      {"line 1 with a blank check digit",
       [](std::vector<std::string>& l) { l[4][68] = ' '; },
       {0, 2},
       {3, 4, 5},
       nullptr},
      {"line 2 cut short", [](std::vector<std::string>& l) { l[5].resize(60); }, {0, 2}, {3, 4, 5}, nullptr},
      {"a line standing twice",
       [](std::vector<std::string>& l) { l.insert(l.begin() + 3, l[2]); },
       {0, 1, 2},
       {3},
       nullptr},
      {"a broken set before one without a name",
       [](std::vector<std::string>& l) {
         l[4][68] = ' ';
         l.erase(l.begin() + 6);
       },
       {0, 2},
       {3, 4, 5},
       "Bad SatName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir case_dir;
    std::vector<std::string> lines = Damaged();
    c.damage(lines);
    RepairResult result = Repair(lines);

    const std::vector<std::string> sample = SampleLines(3);
    std::vector<std::string> fixed;
    for (int set : c.placed_sets) {
      for (int k = 0; k < 3; ++k) fixed.push_back(sample[static_cast<std::size_t>(set * 3 + k)]);
    }
    if (c.second_name != nullptr) fixed[3] = c.second_name;
    std::vector<std::string> failed;
    // The indexes count lines after the damage. The trim matters for the blank check digit: that
    // line of 69 characters reaches FAILED.TXT with 68.
    for (int i : c.failed) failed.push_back(TrimRight(lines[static_cast<std::size_t>(i)]));
    EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(fixed));
    EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf(failed));
    EXPECT_EQ(result.failed_lines, static_cast<int>(failed.size()));
  }
}

TEST_F(RepairTest, AFileOfThreeLinesIsRepairedAsFarAsItGoes) {
  std::vector<std::string> one = Damaged();
  one.resize(3);
  Repair(one);
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(SampleLines(1)));
  EXPECT_FALSE(FileExists("FAILED.TXT"));

  // Runs in the same directory as the repair above: with no set to place, FIXED.TLE is still
  // written, and its earlier content gives way to an empty file.
  RepairResult result = Repair({"HEADER", "SOMETHING", "ELSE"});
  EXPECT_EQ(result.failed_lines, 3);
  EXPECT_EQ(ReadFile("FIXED.TLE"), "");
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({"HEADER", "SOMETHING", "ELSE"}));
}

// The repair files are never written over a file in use: an input named FIXED.TLE, this
// run's log, the select file, a link to any of them.
TEST_F(RepairTest, ARepairFileInUseIsLeftAsItIsAndNothingIsWritten) {
  struct Case {
    FileUse use;
    const char* name;  // the file in use
    const char* unwritten;
  };
  // The failed.txt case shows that both names are checked before anything is written. These sets
  // leave no line over, yet the repair stops, and fixed.tle, which that case does not list as in
  // use, keeps its damaged content.
  const Case cases[] = {
      {FileUse::kInput, "FIXED.TLE", "FIXED.TLE"}, {FileUse::kInput, "./fixed.tle", "FIXED.TLE"},
      {FileUse::kLog, "failed.txt", "FAILED.TXT"}, {FileUse::kSelect, "FIXED.TLE", "FIXED.TLE"},
      {FileUse::kInput, "link.tle", "FIXED.TLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir case_dir;
    WriteFile("fixed.tle", Crlf(Damaged()));
    WriteFile("failed.txt", "older lines\r\n");
    ASSERT_EQ(::symlink("fixed.tle", "link.tle"), 0);
    FilesInUse files;
    files.Name(c.use, c.name);
    RepairResult result = RepairElementFile("fixed.tle", SatelliteNames{}, files);
    ASSERT_TRUE(result.in_use);
    EXPECT_EQ(*result.in_use, c.use);
    EXPECT_EQ(result.unwritten_file, c.unwritten);
    EXPECT_EQ(ReadFile("fixed.tle"), Crlf(Damaged()));
    EXPECT_EQ(ReadFile("failed.txt"), "older lines\r\n");
  }
}

// FIXED.TLE and FAILED.TXT made by an earlier repair of this run are the repair's own.
TEST_F(RepairTest, TheRepairFilesOfThisRunAreWrittenAgain) {
  WriteFile("ELEMENTS.TLE", Crlf(Damaged()));
  WriteFile("FIXED.TLE", "an earlier repair\r\n");
  FilesInUse files;
  files.Name(FileUse::kInput, "ELEMENTS.TLE");
  // The same name given as the input would stop the repair; listed as made by a repair, it may be
  // replaced.
  files.Made(FileUse::kRepaired, "FIXED.TLE");
  files.Made(FileUse::kUnplaced, "FAILED.TXT");
  RepairResult result = RepairElementFile("ELEMENTS.TLE", SatelliteNames{}, files);
  EXPECT_FALSE(result.in_use);
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(SampleLines(3)));
}

// No FIXED.TLE appears, so a failed open of the input is noticed before the output is created.
TEST_F(RepairTest, AMissingInputSetsTheFlagAndWritesNothing) {
  RepairResult result = RepairElementFile("NOSUCH.TLE", SatelliteNames{}, FilesInUse{});
  EXPECT_FALSE(result.opened());
  EXPECT_EQ(result.open_error, 53);
  EXPECT_FALSE(FileExists("FIXED.TLE"));
}

TEST_F(RepairTest, AnEntryOfBinaryDataLeavesThePlaceholder) {
  // The length of 14 is needed because a string built from the bare literal would end at the first
  // NUL and hold no NAME at all. It counts six characters up to the colon, three NULs, NAME and
  // the closing NUL.
  for (const std::string& entry : {std::string("14781 \x01\x1b[2J\x7f"), std::string("14781:\0\0\0NAME", 14)}) {
    SCOPED_TRACE(entry);
    TempDir case_dir;
    std::vector<std::string> lines = Damaged();
    lines[3] = "";
    WriteFile("SATNAME.DAT", Crlf({entry}));
    RepairResult result = Repair(lines);
    EXPECT_EQ(ReadLines("FIXED.TLE")[3], "No SatName Chk Input");
    EXPECT_TRUE(result.name_log.empty());
  }
}

}  // namespace
}  // namespace quarvo
