/*
 * Runs the duplicate check on small input files and compares what it leaves behind: the result
 * file NODUPS.TLE, the log, the cells of the screen and the failure noted for the job. A test
 * writes its input, changes the configuration where needed, calls Run and reads files and screen
 * back. Configuration, run state and screen live in one harness per test, so a test that runs the
 * check several times clears or rewrites what an earlier run could have left.
 */
#include "analysis/duplicate_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/log_file.h"
#include "support/file_size_limit.h"
#include "support/sgp4_reader.h"
#include "support/test_sets.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

class DuplicateCheckTest : public ::testing::Test {
 protected:
  DuplicateCheckTest() {
    // The numbers differ from pair to pair, so the colours of a cell tell which setting it was
    // drawn with: 7 on 1 for a listed satellite, 11 on 4 for the progress line.
    h.state.config.colors = ColorScheme{{7, 1}, {14, 4}, {11, 2}, 23};
    h.state.config.input_file = "IN.TLE";
  }
  // The result of the check goes through TakeSetsRead into the run state, where the tests read the
  // element count.
  void Run() { TakeSetsRead(h.state.run, CheckDuplicates(h.state.config, h.state.run, h.state.files, h.screen, 1000)); }
  std::vector<std::string> Log() { return ReadLines(h.state.config.log_file); }

  // Declared before the harness, so the directory is built first and removed last.
  TempDir dir;
  Harness h;
};

// `count` satellites each given twice (an old and a newer set), then one single one.
std::vector<SetFields> DuplicatedSatellites(int count) {
  // A count of 2 gives five sets: 10001 twice, 10002 twice and 99999 once. The newer set follows
  // the older one, so the check has to replace its first choice, and count + 1 sets are kept.
  std::vector<SetFields> sets;
  for (int i = 1; i <= count; ++i) {
    std::string catalog = std::to_string(10000 + i);
    sets.push_back({.name = "SAT " + std::to_string(i), .catalog = catalog, .epoch = "18010.00000000"});
    sets.push_back({.name = "SAT " + std::to_string(i) + " NEW", .catalog = catalog, .epoch = "18011.00000000"});
  }
  sets.push_back({.name = "SINGLE", .catalog = "99999"});
  return sets;
}

// Day 92101.25 is later than 92100.5 and replaces it; 91300.0 has the higher day but the earlier
// year and changes nothing. The kept set stands second in the file, where the first 11111 stood,
// while screen and log name the satellite by its first set.
TEST_F(DuplicateCheckTest, ThreeSetsOfOneSatelliteGiveTheLatestAtThePlaceOfTheFirst) {
  WriteSets("IN.TLE", {{.name = "LEAD", .catalog = "00001"},
                       {.name = "FIRST OF THREE", .catalog = "11111", .epoch = "92100.50000000"},
                       {.name = "SECOND OF THREE", .catalog = "11111", .epoch = "92101.25000000"},
                       {.name = "THIRD OF THREE", .catalog = "11111", .epoch = "91300.00000000"}});
  const auto input = FileLines({{.name = "LEAD", .catalog = "00001"},
                                {.name = "SECOND OF THREE", .catalog = "11111", .epoch = "92101.25000000"}});
  Run();
  EXPECT_EQ(ReadLines("NODUPS.TLE"), input);
  // The count is of the sets read, not of the two kept.
  EXPECT_EQ(h.state.run.element_count, 4);
  EXPECT_EQ(h.Text(6, 31, 18), "Duplicate Elements");
  EXPECT_EQ(h.Text(7, 4, 26), "11111:FIRST OF THREE      ");
  EXPECT_EQ(h.CellAt(7, 4).fg, 7);
  EXPECT_EQ(h.CellAt(7, 4).bg, 1);
  EXPECT_EQ(h.Text(18, 29, 22), "Checking Element Set 4");
  EXPECT_EQ(h.CellAt(18, 29).fg, 11);  // BorderColors foreground on the MenuColors background
  EXPECT_EQ(h.CellAt(18, 29).bg, 4);
  EXPECT_EQ(h.Text(25, 1, 2), "\u2514\u2500");
  EXPECT_EQ(Log(), (std::vector<std::string>{"    IN.TLE Read into Array for DUPLICATE Check", HyphenLine(),
                                             "    The Following Satellites were duplicated in the file input file",
                                             Blanks(11) + "11111:FIRST OF THREE      ", SeparatorLine()}));
}

// Each case must come out with the values of the plain sample. The older copy stands once before
// and once after the newer sets, so neither "keep the first" nor "keep the last" would pass.
TEST_F(DuplicateCheckTest, TheRealSetsJoinedWithThemselvesOrAnOlderCopyKeepTheNewestAsPythonSgp4ReadsThem) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::vector<std::string> sample = SampleLines();
  std::vector<std::string> older = sample;  // the same sets a year earlier
  for (std::size_t i = 1; i < older.size(); i += 3) older[i] = WithCheckDigit(Place(older[i], 19, "17"));
  auto joined = [](std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"the file twice", joined(sample, sample)},
      {"an older copy first", joined(older, sample)},
      {"an older copy after", joined(sample, older)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("IN.TLE", Crlf(c.lines));
    Run();
    EXPECT_TRUE(Sgp4ReadsEverySet("NODUPS.TLE", 199));
    EXPECT_TRUE(Sgp4ReadsTheValuesOf("NODUPS.TLE", SampleElementsPath(), 199));
  }
}

TEST_F(DuplicateCheckTest, NoDuplicatesLeaveNoFileBehind) {
  // A result of an earlier run must go, or it would be taken for the result of this one.
  WriteFile("NODUPS.TLE", "an older result\r\n");
  WriteSets("IN.TLE", {{.name = "A", .catalog = "00001"}, {.name = "B", .catalog = "00002"}});
  Run();
  EXPECT_FALSE(FileExists("NODUPS.TLE"));
  EXPECT_EQ(h.Text(11, 28, 27), "NO DUPLICATE ELEMENTS FOUND");
  EXPECT_EQ(h.TrimmedRow(6), "");
  EXPECT_EQ(Log(), (std::vector<std::string>{"    IN.TLE Read into Array for DUPLICATE Check", HyphenLine(),
                                             "    No Duplicates Found", SeparatorLine()}));
}

TEST_F(DuplicateCheckTest, TwentySatellitesAllInTheLogAndTheLastFourteenOnTheScreen) {
  WriteSets("IN.TLE", DuplicatedSatellites(20));
  Run();
  auto log = Log();
  // Two head lines, the sentence about the duplicates, twenty entries and the separator; entry i
  // therefore stands at index 2 + i.
  ASSERT_EQ(log.size(), 2u + 1 + 20 + 1);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(log[static_cast<std::size_t>(2 + i)],
              Blanks(11) + FitWidth(std::to_string(10000 + i) + ":SAT " + std::to_string(i), 26));
  }
  // Entries 1-7 went down the left column, 8-14 the right, 15-20 over 1-6 on the left.
  for (int row = 7; row <= 13; ++row) {
    // Row 7 shows entry 15 and row 12 entry 20; row 13 was not reached the second time and still
    // shows entry 7.
    int left = row <= 12 ? row + 8 : 7;
    EXPECT_EQ(h.Text(row, 4, 26), FitWidth(std::to_string(10000 + left) + ":SAT " + std::to_string(left), 26)) << row;
    int right = row + 1;
    EXPECT_EQ(h.Text(row, 44, 26), FitWidth(std::to_string(10000 + right) + ":SAT " + std::to_string(right), 26))
        << row;
  }
  auto kept = ReadLines("NODUPS.TLE");
  // Twenty satellites and the single one, three lines each, so the name of the last set is at
  // index 60.
  ASSERT_EQ(kept.size(), 21u * 3);
  EXPECT_EQ(kept[0], "SAT 1 NEW");
  EXPECT_EQ(kept[60], "SINGLE");
}

TEST_F(DuplicateCheckTest, AFailedWriteLeavesTheOlderFileWhole) {
  const std::string older = Crlf(FileLines({{.name = "OLDER RESULT"}}));
  WriteFile("NODUPS.TLE", older);
  WriteSets("IN.TLE", DuplicatedSatellites(30));
  {
    // The input of 61 sets is itself larger than the limit and so is written before it. The block
    // keeps the limit to the run alone.
    FileSizeLimit limit(4096);  // the new NODUPS.TLE would be some 9 KB
    Run();
  }
  EXPECT_EQ(ReadFile("NODUPS.TLE"), older);
  // The reason is the file layer's; the message names the file and that it was kept.
  const std::string failure = Trim(h.TrimmedRow(16));
  EXPECT_TRUE(failure.starts_with("FAILED to WRITE NODUPS.TLE (")) << failure;
  EXPECT_TRUE(failure.ends_with(") -- file left unchanged")) << failure;
  auto log = Log();
  ASSERT_GE(log.size(), 2u);
  // The log has the same text as the screen, set in by four blanks, as its last line but one.
  EXPECT_EQ(log[log.size() - 2], "    " + failure);
  EXPECT_TRUE(h.state.run.job_failure.starts_with("NODUPS.TLE: ")) << h.state.run.job_failure;
  EXPECT_TRUE(h.state.run.job_failure.ends_with(", file left unchanged")) << h.state.run.job_failure;
}

TEST_F(DuplicateCheckTest, AnInputOrLogNamedNodupsIsNeitherReplacedNorRemoved) {
  // The first table has duplicates and would make the check write NODUPS.TLE; the second has none
  // and would make it delete the file. Both ways have to spare the input.
  for (const auto& sets : {DuplicatedSatellites(2), std::vector<SetFields>{{.name = "A"}}}) {
    h.state.config.input_file = "NODUPS.TLE";
    WriteSets("NODUPS.TLE", sets);
    const std::string input = ReadFile("NODUPS.TLE");
    Run();
    EXPECT_EQ(ReadFile("NODUPS.TLE"), input);
  }
  // The file is still the input of the runs above. It has to go before the same name serves as the
  // log, whose first line is checked below.
  fs::DeleteFile("NODUPS.TLE");
  h.state.run.job_failure.clear();
  h.state.config.input_file = "IN.TLE";
  // Small letters, so the names must be compared without regard to case.
  h.state.config.log_file = "nodups.tle";
  WriteSets("IN.TLE", DuplicatedSatellites(2));
  Run();
  const auto log = Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "    IN.TLE Read into Array for DUPLICATE Check");
  EXPECT_NE(std::find(log.begin(), log.end(), "    NODUPS.TLE not written -- it is the log file of this run"),
            log.end());
  EXPECT_EQ(h.state.run.job_failure, "NODUPS.TLE: in use as the log file of this run, not written");
}

// The select file in use (under another spelling too) is neither written over by the
// duplicate check nor deleted by one that finds no duplicates.
TEST_F(DuplicateCheckTest, ASelectFileNamedNodupsIsNeitherReplacedNorRemoved) {
  for (const char* select : {"NODUPS.TLE", "./nodups.tle"}) {
    for (const auto& sets : {DuplicatedSatellites(2), std::vector<SetFields>{{.name = "A"}}}) {
      SCOPED_TRACE(select);
      WriteFile("NODUPS.TLE", "25544:ISS\r\n");
      WriteSets("IN.TLE", sets);
      h.state.config.select_file = select;
      Run();
      EXPECT_EQ(ReadFile("NODUPS.TLE"), "25544:ISS\r\n");
      // The message belongs to a result that could not be written; without duplicates there is no
      // result to write.
      if (sets.size() > 1) {
        EXPECT_EQ(h.TrimmedRow(16), "  NODUPS.TLE not written -- it is the select file");
      }
    }
  }
}

TEST_F(DuplicateCheckTest, FilesThatCannotBeCheckedAreReported) {
  struct Case {
    const char* content;  // nullptr: no file
    std::string problem;
    std::string failure;  // the job's failure: the file and the plain reason
  };
  const Case cases[] = {
      {nullptr, "IN.TLE: File not found", "IN.TLE: file not found"},
      {"", "IN.TLE holds no element sets", "IN.TLE: holds no element sets"},
  };
  for (const auto& c : cases) {
    // Input, log and failure are cleared for each case, since the log is compared whole and the
    // first case needs the input to be absent.
    fs::DeleteFile("IN.TLE");
    if (c.content != nullptr) WriteFile("IN.TLE", c.content);
    fs::DeleteFile(h.state.config.log_file);
    h.state.run.job_failure.clear();
    Run();
    EXPECT_EQ(h.TrimmedRow(16), "  " + c.problem);
    EXPECT_EQ(Log(), (std::vector<std::string>{"    " + c.problem, SeparatorLine()}));
    EXPECT_EQ(h.state.run.job_failure, c.failure);
    EXPECT_FALSE(FileExists("NODUPS.TLE"));
  }
}

TEST_F(DuplicateCheckTest, AnIncompleteLastSetIsReportedAndTheCompleteSetsChecked) {
  auto lines = FileLines(DuplicatedSatellites(1));
  lines.push_back("HALF A SET");
  WriteFile("IN.TLE", Crlf(lines));
  Run();
  // Three complete sets of two satellites leave two sets, six lines; the single line after them
  // takes no part.
  EXPECT_EQ(ReadLines("NODUPS.TLE").size(), 6u);
  EXPECT_EQ(h.TrimmedRow(16), "  IN.TLE ends inside an element set: 1 line not used");
}

// NODUPS.TLE of an OMM catalogue is written in the catalogue's form, whatever the output
// format: the records' own values and keywords stay.
TEST_F(DuplicateCheckTest, NoDupsKeepsTheOmmFormOfTheInput) {
  const std::string kvn =
      "CCSDS_OMM_VERS = 2.0\nCREATION_DATE = 2020-10-13T00:00:00\nORIGINATOR = CELESTRAK\n"
      "OBJECT_NAME = VANGUARD 1\nOBJECT_ID = 1958-002B\nCENTER_NAME = EARTH\nREF_FRAME = TEME\n"
      "TIME_SYSTEM = UTC\nMEAN_ELEMENT_THEORY = SGP4\nEPOCH = 2020-10-13T04:52:48.472320\n"
      "MEAN_MOTION = 10.848691638\nECCENTRICITY = 0.1845686\nINCLINATION = 34.2443\nRA_OF_ASC_NODE = 225.5254\n"
      "ARG_OF_PERICENTER = 162.2516\nMEAN_ANOMALY = 205.2356\nEPHEMERIS_TYPE = 0\nCLASSIFICATION_TYPE = U\n"
      "NORAD_CAT_ID = 5\nELEMENT_SET_NO = 999\nREV_AT_EPOCH = 21814\nBSTAR = -0.22483E-4\n"
      "MEAN_MOTION_DOT = -0.00000016\nMEAN_MOTION_DDOT = 0\n";
  std::string newer = kvn;
  // The second record differs from the first in its time of day alone, so 06:00:00 must win over
  // 04:52:48.
  newer.replace(newer.find("04:52:48"), 8, "06:00:00");
  WriteFile("IN.TLE", kvn + "\n" + newer);
  // A format other than that of the input, to show that the setting has no effect on NODUPS.TLE.
  h.state.config.output_format = OutputFormat::kCsv;
  Run();
  const std::string nodups = ReadFile("NODUPS.TLE");
  EXPECT_EQ(nodups.find("CCSDS_OMM_VERS"), 0u) << nodups;
  EXPECT_NE(nodups.find("ORIGINATOR           = CELESTRAK"), std::string::npos);
  EXPECT_NE(nodups.find("EPOCH                = 2020-10-13T06:00:00"), std::string::npos);
  EXPECT_EQ(nodups.find("04:52:48"), std::string::npos);
  // Nine decimals are one more than a two-line set holds, so the value cannot have gone through
  // that form.
  EXPECT_NE(nodups.find("MEAN_MOTION          = 10.848691638"), std::string::npos);
}

}  // namespace
}  // namespace quarvo
