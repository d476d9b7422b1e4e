#include "core/format_repair.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "shell/log_file.h"
#include "support/harness.h"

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

// Sample sets 1 to 3 with a lower-case "u" in column 8 of the first line 1, so that the
// first set needs the repair; `Repaired()` is what FIXED.TLE then holds for them.
std::vector<std::string> Damaged() {
  std::vector<std::string> lines = SampleLines(3);
  lines[1][7] = 'u';
  return lines;
}

std::vector<std::string> Lines(const std::vector<std::string>& all, std::initializer_list<int> indexes) {
  std::vector<std::string> out;
  for (int i : indexes) out.push_back(all[static_cast<std::size_t>(i)]);
  return out;
}

struct RepairTest : ::testing::Test {
  TempDir dir;
  Harness h;
  RepairResult Repair(const std::vector<std::string>& lines) {
    WriteFile("ELEMENTS.TLE", Crlf(lines));
    return RepairElementFile(h.state, "ELEMENTS.TLE");
  }
  std::vector<std::string> Log() { return ReadLines("QUARVO.LOG"); }
};

TEST_F(RepairTest, UpperCasesDataLinesAndLeavesTheInputAlone) {
  std::vector<std::string> lines = Damaged();
  lines[1][14] = 'b';           // column 15, international designator
  lines[4] = lines[4] + "   ";  // trailing blanks are removed
  RepairResult result = Repair(lines);
  EXPECT_TRUE(result.opened);
  EXPECT_EQ(result.stray_groups, 0);
  EXPECT_FALSE(result.name_file_available);
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(SampleLines(3)));
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(lines));
  EXPECT_FALSE(FileExists("FAILED.TXT"));
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
}

TEST_F(RepairTest, HeadingAboveTheFirstSetGoesToFailedTxtOnly) {
  std::vector<std::string> lines = SampleLines(2);
  lines.insert(lines.begin(), "CURRENT ELEMENTS FROM THE WEB   ");
  RepairResult result = Repair(lines);
  EXPECT_EQ(result.stray_groups, 1);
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

TEST_F(RepairTest, FailedTxtFromAnEarlierRunIsKeptWhenNoLineFails) {
  WriteFile("FAILED.TXT", "old\r\n");
  Repair(Damaged());
  EXPECT_EQ(ReadFile("FAILED.TXT"), "old\r\n");
}

// Damaged sets 1 to 3 with the name line of set 2 removed or emptied, repaired with and
// without a name file.
struct NameCase {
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
  if (c.name_file) WriteFile("SATNAME.DAT", Crlf({"99999 NOT THIS ONE", "14781:FIRST MATCH", "14781 SECOND MATCH"}));
  RepairResult result = Repair(lines);
  EXPECT_EQ(result.name_file_available, c.name_file);

  std::vector<std::string> expected = SampleLines(3);
  expected[3] = c.expected_name;
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(expected));
  EXPECT_FALSE(FileExists("FAILED.TXT"));
  if (c.logged) {
    EXPECT_EQ(Log(), std::vector<std::string>{"    Catalog # 14781's name bad/missing - replaced with FIRST MATCH"});
  } else {
    EXPECT_FALSE(FileExists("QUARVO.LOG"));
  }
}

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
      std::string name;
      for (const char* p = param_info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(RepairTest, ANameNotInSatnameDatStaysAPlaceholder) {
  std::vector<std::string> lines = Damaged();
  lines[3] = "";
  WriteFile("SATNAME.DAT", Crlf({"07530 OSCAR SEVEN"}));
  Repair(lines);
  EXPECT_EQ(ReadLines("FIXED.TLE")[3], "No SatName Chk Input");
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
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

TEST_F(RepairTest, ADataLineWithABlankCheckDigitIsNotRecognised) {
  std::vector<std::string> lines = Damaged();
  lines[4][68] = ' ';  // 68 characters once trailing blanks are removed
  Repair(lines);
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(Lines(SampleLines(3), {0, 1, 2, 6, 7, 8})));
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({lines[5]}));
}

TEST_F(RepairTest, AFileOfThreeLinesIsRepairedAsFarAsItGoes) {
  std::vector<std::string> one = Damaged();
  one.resize(3);
  Repair(one);
  EXPECT_EQ(ReadFile("FIXED.TLE"), Crlf(SampleLines(1)));
  EXPECT_FALSE(FileExists("FAILED.TXT"));

  RepairResult result = Repair({"HEADER", "SOMETHING", "ELSE"});
  EXPECT_EQ(result.stray_groups, 1);
  EXPECT_EQ(ReadFile("FIXED.TLE"), "");
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({"HEADER", "SOMETHING", "ELSE"}));
}

TEST_F(RepairTest, FixedTleAsTheInputIsReplacedWhole) {
  WriteFile("fixed.tle", Crlf(Damaged()));
  RepairResult result = RepairElementFile(h.state, "FIXED.TLE");
  EXPECT_TRUE(result.opened);
  EXPECT_EQ(ReadFile("fixed.tle"), Crlf(SampleLines(3)));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST_F(RepairTest, AMissingInputSetsTheFlagAndWritesNothing) {
  RepairResult result = RepairElementFile(h.state, "NOSUCH.TLE");
  EXPECT_FALSE(result.opened);
  EXPECT_EQ(h.state.errors.file_not_found, -1);
  EXPECT_FALSE(FileExists("FIXED.TLE"));
}

}  // namespace
}  // namespace quarvo
