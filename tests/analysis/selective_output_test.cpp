/*
 * Runs the whole analysis in writing mode and checks the file it writes, the log and the screen.
 * The input is read, the sets are chosen by limits or by a select file, the latest epoch day among
 * the chosen names the output, and a second pass writes the sets and counts them for the report.
 * The tests follow that path and then its failures: equal names, missing files, incomplete or
 * shifted sets and too many select lines. Default test sets have epoch day 245, hence the many
 * outputs called OUT.245.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "analysis/analyse_input_file.h"
#include "services/log_file.h"
#include "support/test_sets.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Writing mode on the input IN.TLE with the output name OUT.TLE.
class SelectiveOutput : public ::testing::Test {
 protected:
  SelectiveOutput() {
    h.state.config.colors = ColorScheme{{7, 1}, {14, 4}, {11, 2}, 23};
    h.state.config.input_file = "IN.TLE";
    h.state.config.output_file = "OUT.TLE";
  }
  // The state is handed over in its parts and kept between calls, so a second Run in one test
  // starts from what the first one left there.
  void Run() {
    AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files, h.state.table,
                     h.screen, AnalysisMode::kWriteNewFile);
  }
  // The prefix is compared with its letter case, so a file that differs only in case is not
  // listed. The names come in the order of the directory, which is not sorted.
  std::vector<std::string> FilesNamed(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      // Searching backwards from position 0 can match only at the start of the name.
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }
  TempDir dir;
  Harness h;
};

TEST_F(SelectiveOutput, WithoutCriteriaEverySetIsWrittenInFileOrderUnderTheLatestDay) {
  auto input = SampleLines(5);
  // Blanks are added to the name lines alone; the output is compared with the sample without them,
  // so the writing must trim the names.
  for (std::size_t i = 0; i < input.size(); i += 3) input[i] += "   ";
  WriteFile("IN.TLE", Crlf(input));
  h.Keys({"x"});
  Run();
  EXPECT_EQ(ReadLines("OUT.021"), SampleLines(5));
  EXPECT_EQ(h.Text(24, 10, 8), "FINISHED");
  EXPECT_EQ(h.Text(24, 63, 8), "FINISHED");
  EXPECT_EQ(h.Text(24, 21, 35), "        Hit any Key to Continue    ");
  // The one key was taken by the prompt at the end.
  EXPECT_EQ(h.terminal.remaining(), 0u);
  EXPECT_TRUE(LogHas("   Input File: IN.TLE   Output File: OUT.021    NASA 2-Line Format"));
  EXPECT_TRUE(LogHas("           Elements Written to Output File: 5 "));
  // Without a select file the log must not speak of one.
  EXPECT_FALSE(LogHas("    All Elements from Select File were found in Input File"));
}

TEST_F(SelectiveOutput, TheMaximumsAreCountedButNotWritten) {
  // The limits below take effect only with the filtering on.
  h.state.selection.filtering = true;
  h.state.config.limits.min_mean_motion = "13";
  h.state.config.limits.max_mean_motion = "17";
  h.state.config.limits.min_inclination = "28";
  h.state.config.limits.max_inclination = "152";
  // Four sets are chosen, since the selection includes the maximums. Writing leaves out the mean
  // motion of 17 and the inclination of 152, so two remain. BELOW misses the minimum by 0.00001
  // and is not chosen, so its day 300 does not name the file and day 250 does.
  const SetFields at_max{
      .name = "AT MAX MM", .catalog = "00001", .epoch = "18250.10000000", .mean_motion = "17.00000000"};
  const SetFields at_min{.name = "AT MIN MM", .catalog = "00002", .mean_motion = "13.00000000"};
  const SetFields below{.name = "BELOW", .catalog = "00003", .epoch = "18300.00000000", .mean_motion = "12.99999000"};
  const SetFields max_inc{.name = "AT MAX INC", .catalog = "00004", .inclination = "152.0000"};
  const SetFields min_inc{.name = "AT MIN INC", .catalog = "00005", .inclination = " 28.0000"};
  WriteSets("IN.TLE", {at_max, at_min, below, max_inc, min_inc});
  Run();
  // The day of the set at the maximum names the file though the set is not in it.
  auto expected = FileLines({at_min, min_inc});
  EXPECT_EQ(ReadLines("OUT.250"), expected);
  // The screen counts the chosen sets, the log further down the written ones.
  EXPECT_EQ(h.Text(4, 46, 6), "    4 ");
  EXPECT_EQ(h.Text(21, 31, 4), "  13");
  EXPECT_EQ(h.Text(22, 67, 4), " 152");
  EXPECT_TRUE(LogHas("          Number of Elements in Input File: 5 "));
  EXPECT_TRUE(LogHas("           Elements Written to Output File: 2 "));
  // The report counts the written sets: 15.4 and 13.0 revolutions a day.
  EXPECT_TRUE(LogHas("    Sets with MM > 14.0 and <= 15.5:  1 "));
  EXPECT_TRUE(LogHas("    Sets with MM > 12.0 and <= 14.0:  1 "));
  EXPECT_TRUE(LogHas("    Element  Sets  with  MM  > 15.5:  0 "));
}

TEST_F(SelectiveOutput, SelectFileOrderAndNamesWithTheEntriesNotFound) {
  // Three lines a set: the first 25544 has its data at input[4] and input[5], the second at
  // input[7] and input[8], which must not appear in the output.
  WriteSets("IN.TLE", {
                          {.name = "OSCAR 7", .catalog = "07530", .epoch = "18020.50000000"},
                          {.name = "ISS (ZARYA)", .catalog = "25544", .epoch = "18021.50000000"},
                          {.name = "ISS AGAIN", .catalog = "25544", .epoch = "18030.00000000"},
                          {.name = "FOX-1B", .catalog = "43017", .epoch = "18019.00000000"},
                      });
  // The output follows the order of these entries, not that of the input, and takes its names from
  // them. An entry is cut to 26 characters: "43017:" takes six, which leaves twenty for "A VERY
  // LONG SATELLIT".
  WriteFile("WANTED.SEL", Crlf({"25544:ISS", "99999:NOT IN THE FILE", "07530:OSCAR SEVEN",
                                "43017:A VERY LONG SATELLITE NAME INDEED", "88888:GONE"}));
  h.state.config.select_file = "WANTED.SEL";
  h.state.config.select_active = true;
  Run();

  const auto input = ReadLines("IN.TLE");
  const std::vector<std::string> expected{
      "ISS",         input[4],  input[5],  // the first set of 25544 only
      "OSCAR SEVEN", input[1],  input[2], "A VERY LONG SATELLIT",
      input[10],     input[11],  // the name text of a 26-character entry
  };
  // The second 25544 set is never chosen, so day 21 names the file.
  EXPECT_EQ(ReadLines("OUT.021"), expected);
  // All lines of the select file count, the two without a set included.
  EXPECT_EQ(h.state.run.select_count, 5);
  EXPECT_EQ(h.Text(23, 32, 16), "Select File: ON ");

  const auto log = ReadLines("QUARVO.LOG");
  const std::vector<std::string> head{
      "    IN.TLE Read into Array for Statistical Analysis",
      SeparatorLine(),
      "    WANTED.SEL Satellite Select File Read into Array",
      SeparatorLine(),
      "    Satellites from Select File not found in Input File",
      HyphenLine(),
      "    99999:NOT IN THE FILE     ",
      "    88888:GONE                ",
      SeparatorLine(),
      "                               STATISTICAL ANALYSIS",
  };
  ASSERT_GE(log.size(), head.size());
  // Only the head is compared, because the statistics follow it.
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<long>(head.size())), head);
}

// Select files made by a script often carry catalog numbers alone, or a blank after the
// colon: every set keeps a name line that a loader takes.
TEST_F(SelectiveOutput, AnEntryWithoutANameWritesTheSetUnderItsOwnName) {
  WriteSets("IN.TLE", {
                          {.name = "OSCAR 7   ", .catalog = "07530"},
                          {.name = "ISS (ZARYA)", .catalog = "25544"},
                          {.name = "FOX-1B", .catalog = "43017"},
                      });
  // Three forms: nothing after the colon, blanks only, and a name behind a blank. The first two
  // fall back on the name in the input, without its trailing blanks; the third gives "AO-85"
  // without the leading one.
  WriteFile("BARE.SEL", Crlf({"25544:", "07530:      ", "43017: AO-85"}));
  h.state.config.select_file = "BARE.SEL";
  h.state.config.select_active = true;
  Run();
  const auto input = ReadLines("IN.TLE");
  EXPECT_EQ(ReadLines("OUT.245"), (std::vector<std::string>{"ISS (ZARYA)", input[4], input[5], "OSCAR 7", input[1],
                                                            input[2], "AO-85", input[7], input[8]}));
  EXPECT_TRUE(LogHas("    All Elements from Select File were found in Input File"));
}

TEST_F(SelectiveOutput, AllEntriesFoundIsLogged) {
  WriteSets("IN.TLE", {{.catalog = "07530"}});
  WriteFile("ONE.SEL", Crlf({"07530:OSCAR 7"}));
  h.state.config.select_file = "ONE.SEL";
  h.state.config.select_active = true;
  Run();
  // The sentence stands in place of the list of missing entries when that list is empty.
  EXPECT_TRUE(LogHas("    All Elements from Select File were found in Input File"));
}

TEST_F(SelectiveOutput, AnEntryTwiceInTheSelectFileWritesItsSetTwice) {
  WriteSets("IN.TLE", {{.name = "A", .catalog = "00001"}, {.name = "B", .catalog = "00002"}});
  // Each entry makes a candidate of its own, so the set of 00002 is written once under each name,
  // and the count is 2 although only one set of the input was chosen.
  WriteFile("TWICE.SEL", Crlf({"00002:B", "00002:B AGAIN"}));
  h.state.config.select_file = "TWICE.SEL";
  h.state.config.select_active = true;
  Run();
  const auto output = ReadLines("OUT.245");
  ASSERT_EQ(output.size(), 6u);
  EXPECT_EQ(output[0], "B");
  EXPECT_EQ(output[3], "B AGAIN");
  EXPECT_EQ(h.Text(4, 46, 6), "    2 ");
}

TEST_F(SelectiveOutput, AMissingSelectFileIsReportedAndGivesAnEmptyDayZeroFile) {
  WriteSets("IN.TLE", {{}});
  h.state.config.select_file = "MISSING.SEL";
  h.state.config.select_active = true;
  // A count left from an earlier select file, which the failed read must set back to 0.
  h.state.run.select_count = 4;
  Run();
  EXPECT_EQ(h.state.run.select_count, 0);
  // No entries mean no chosen set and so no latest epoch: the day stays 0 and the file is empty.
  // The log still says that all entries were found, since none is missing.
  ASSERT_TRUE(FileExists("OUT.000"));
  EXPECT_EQ(ReadFile("OUT.000"), "");
  EXPECT_EQ(h.Text(18, 4, 27), "MISSING.SEL: File not found");
  EXPECT_TRUE(LogHas("    MISSING.SEL: File not found"));
  EXPECT_TRUE(LogHas("    All Elements from Select File were found in Input File"));
}

TEST_F(SelectiveOutput, WritesTheAmsatFormWhenAsked) {
  h.state.config.output_format = OutputFormat::kAmsat;
  // Values that show the conversion: trailing blanks in the name, an eccentricity without its
  // "0.", a drag without a leading zero and a mean motion with one. The expected text adds "0." to
  // the eccentricity and leaves the digits of the others as they are.
  WriteSets("IN.TLE", {{.name = "LOW INCLINATION   ",
                        .catalog = "12345",
                        .epoch = "93007.25000000",
                        .drag = "-.00000031",
                        .inclination = "  5.1000",
                        .eccentricity = "0012345",
                        .mean_motion = "01.00270000"}});
  Run();
  const auto in = ReadLines("IN.TLE");
  // The orbit number comes from the default set, so it is confirmed here before the text below
  // relies on it; its leading blank is gone in the output.
  ASSERT_EQ(in[2].substr(63, 5), " 5635");
  EXPECT_EQ(ReadFile("OUT.007"), Crlf({
                                     "Satellite: LOW INCLINATION",
                                     "Catalog Number: 12345",
                                     "Epoch Time:      93007.25000000",
                                     "Element Set:     999",
                                     "Inclination:        5.1000 deg",
                                     "RA of Node:       247.4627 deg",
                                     "Eccentricity:    0.0012345",
                                     "Arg of Perigee:   130.5360 deg",
                                     "Mean Anomaly:     325.0288 deg",
                                     "Mean Motion:   01.00270000 rev/day",
                                     "Decay rate:     -.00000031 rev/day^2",
                                     "Epoch Orbit:     5635",
                                     "",
                                 }));
  EXPECT_TRUE(LogHas("   Input File: IN.TLE   Output File: OUT.007    AMSAT Format"));
}

TEST_F(SelectiveOutput, AnExistingOutputFileIsReplaced) {
  WriteSets("IN.TLE", {{}});
  WriteFile("OUT.245", "old content\r\n");
  h.state.config.epoch_day_extension = false;
  // The configured name is in small letters, the file on disk in capitals. The new content must
  // land in the existing file.
  h.state.config.output_file = "out.245";
  Run();
  EXPECT_EQ(ReadLines("OUT.245"), FileLines({{}}));
  EXPECT_EQ(FilesNamed("OUT").size(), 1u);
  // The write must leave no working file behind.
  EXPECT_TRUE(FilesNamed(".quarvo").empty());
}

TEST_F(SelectiveOutput, TheMarkGoesOnFromTheSelectionPassAndFinishedStandsTwice) {
  WriteSets("IN.TLE", {{.catalog = "00001"}, {.catalog = "00002"}, {.catalog = "00003"}});
  // Naming by day would cut the name to eight characters and bring the mark too far to the left.
  h.state.config.epoch_day_extension = false;
  // Long enough for the mark to stand right of the blanks that "FINISHED" is written on.
  h.state.config.output_file = "A_VERY_LONG_OUTPUT_FILE_NAME_1.TLE";
  Run();
  ASSERT_TRUE(FileExists("A_VERY_LONG_OUTPUT_FILE_NAME_1.TLE"));
  // Three chosen sets (| / -), then three written (\ | /).
  EXPECT_EQ(h.Text(24, 76, 1), "/");
  EXPECT_EQ((ColorPair{h.CellAt(24, 76).fg, h.CellAt(24, 76).bg}), (ColorPair{14, 4}));
  EXPECT_EQ(h.Text(24, 10, 8), "FINISHED");
  EXPECT_EQ(h.Text(24, 63, 8), "FINISHED");
  // The foreground is that of the third colour pair, the background that of the second.
  for (int col : {10, 63}) EXPECT_EQ((ColorPair{h.CellAt(24, col).fg, h.CellAt(24, col).bg}), (ColorPair{11, 4}));
  EXPECT_EQ(h.Text(24, 18, 3), "   ");  // the 60 blanks before the key prompt at column 21
  EXPECT_TRUE(LogHas("   Input File: IN.TLE   Output File: A_VERY_LONG_OUTPUT_FILE_NAME_1.TLE    NASA 2-Line Format"));
}

TEST_F(SelectiveOutput, SameNameFailureInteractive) {
  WriteSets("SATELE.245", {{}});
  const std::string before = ReadFile("SATELE.245");
  h.state.config.input_file = "SATELE.245";
  // With day 245 this becomes SATELE.245, the input itself. The clash cannot be seen in the
  // configured names, only once the latest day is known.
  h.state.config.output_file = "SATELE";
  h.Keys({"x", "y"});
  Run();
  EXPECT_EQ(h.Text(24, 12, 58), "Sorry but your input and output filenames are the same!!!!");
  EXPECT_EQ((ColorPair{h.CellAt(24, 12).fg, h.CellAt(24, 12).bg}), (ColorPair{23, 4}));
  // The second key is there to show that it is not taken.
  EXPECT_EQ(h.terminal.remaining(), 1u);  // one key, and no "Hit any Key" wait after it
  EXPECT_EQ(ReadFile("SATELE.245"), before);
  EXPECT_FALSE(LogHas("                               STATISTICAL ANALYSIS"));
}

TEST_F(SelectiveOutput, SameNameFailureIgnoresLetterCase) {
  WriteSets("satele.245", {{}});
  const std::string before = ReadFile("satele.245");
  h.state.config.input_file = "satele.245";
  h.state.config.output_file = "SATELE.TLE";
  Run();
  EXPECT_EQ(h.Text(24, 12, 9), "Sorry but");
  EXPECT_EQ(ReadFile("satele.245"), before);
  // The output name would be SATELE.245 in capitals; none listed means that no second file was
  // made beside the input.
  EXPECT_EQ(FilesNamed("SATELE").size(), 0u);
}

TEST_F(SelectiveOutput, SameNameFailureAutomatedIsLoggedWithoutAKey) {
  WriteSets("SATELE.245", {{}});
  h.state.config.input_file = "SATELE.245";
  h.state.config.output_file = "SATELE";
  h.options.automated = true;
  Run();
  EXPECT_EQ(h.terminal.polls(), 0);
  const auto log = ReadLines("QUARVO.LOG");
  ASSERT_GE(log.size(), 2u);
  // The program's own text, then the file and why.
  EXPECT_EQ(log[log.size() - 2], "    FAILED to WRITE (Duplicate Input and Output Filenames)");
  // These two lines end the log; no separator follows them.
  EXPECT_EQ(log.back(), "    SATELE.245: in use as the input file, not written");
  EXPECT_EQ(h.state.run.job_failure_shown, "FAILED to WRITE (Duplicate Input and Output Filenames)");
}

TEST_F(SelectiveOutput, AutomatedRunsAskForNoKey) {
  WriteSets("IN.TLE", {{}});
  h.options.automated = true;
  Run();
  EXPECT_EQ(h.terminal.polls(), 0);
  EXPECT_TRUE(FileExists("OUT.245"));
  EXPECT_EQ(ReadLines("QUARVO.LOG").back(), SeparatorLine());
}

TEST_F(SelectiveOutput, AnUnreadableInputWritesNoOutputFile) {
  h.state.config.input_file = "NOFILE.TLE";
  Run();
  // Unlike a missing select file, a missing input leaves not even an empty OUT.000.
  EXPECT_TRUE(FilesNamed("OUT").empty());
  EXPECT_EQ(h.Text(18, 4, 26), "NOFILE.TLE: File not found");
  EXPECT_EQ(ReadLines("QUARVO.LOG"), (std::vector<std::string>{"    NOFILE.TLE: File not found", SeparatorLine()}));
}

TEST_F(SelectiveOutput, AnInputEndingInsideASetWritesItsCompleteSets) {
  auto lines = FileLines({{.catalog = "00001"}, {.catalog = "00002"}});
  const auto extra = SetLines({.catalog = "00003"});
  lines.push_back(extra[0]);
  lines.push_back(extra[1]);
  WriteFile("IN.TLE", Crlf(lines));
  Run();
  EXPECT_EQ(ReadLines("OUT.245"), FileLines({{.catalog = "00001"}, {.catalog = "00002"}}));
  EXPECT_TRUE(LogHas("    IN.TLE ends inside an element set: 2 lines not used"));
}

TEST_F(SelectiveOutput, AnOutputThatCannotBeWrittenIsReported) {
  WriteSets("IN.TLE", {{}});
  h.state.config.output_file = "NODIR/OUT.TLE";
  Run();
  // The message names the file with the day already in place, not the configured OUT.TLE.
  EXPECT_TRUE(LogHas("    FAILED to WRITE (NODIR/OUT.245: Path not found)"));
  // The report comes after a successful write, so none may appear here.
  EXPECT_FALSE(LogHas("                               STATISTICAL ANALYSIS"));
  EXPECT_EQ(h.Text(24, 12, 29), "NODIR/OUT.245: Path not found");
}

// A file read three lines a set past a missing name line: its sets below are out of line,
// left out of the output (in either form) and copied to FAILED.TXT as they stand.
TEST_F(SelectiveOutput, SetsOutOfLineAreLeftOut) {
  auto lines = SampleLines(3);
  lines.erase(lines.begin() + 3);
  WriteFile("IN.TLE", Crlf(lines));
  h.state.config.epoch_day_extension = false;
  for (OutputFormat format : {OutputFormat::kNasa, OutputFormat::kAmsat}) {
    h.state.config.output_format = format;
    h.Keys({"x"});
    Run();
    if (format == OutputFormat::kNasa) {
      EXPECT_EQ(ReadFile("OUT.TLE"), Crlf(SampleLines(1)));
    }
    // The same content after both runs shows that the file is replaced, not added to, and the two
    // counts likewise start again.
    EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf(std::vector<std::string>(lines.begin() + 3, lines.end())));
    EXPECT_EQ(h.state.run.sets_left_out, 1);
    EXPECT_EQ(h.state.run.lines_left_out, 2);
  }
}

TEST_F(SelectiveOutput, NoInputNameUnattendedIsLogged) {
  h.state.config.input_file = "";
  h.options.automated = true;
  Run();
  EXPECT_EQ(h.Text(24, 31, 18), "No Elements Loaded");
  EXPECT_EQ(h.terminal.polls(), 0);
  // Nothing was read, so the log has neither the line about the input nor a report.
  EXPECT_EQ(ReadLines("QUARVO.LOG"), (std::vector<std::string>{"    No Elements Loaded", SeparatorLine()}));
}

TEST_F(SelectiveOutput, MoreSelectLinesThanTheCapacityOverflowTheTable) {
  WriteSets("IN.TLE", {{}});
  WriteFile("MANY.SEL", Crlf({"00001:A", "00002:B", "00003:C"}));
  h.state.config.select_file = "MANY.SEL";
  h.state.config.select_active = true;
  // The input has one set and fits; the three select lines are what exceeds the capacity of 2.
  h.options.max_sets = 2;
  EXPECT_THROW(AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files,
                                h.state.table, h.screen, AnalysisMode::kWriteNewFile),
               TableOverflow);
}

}  // namespace
}  // namespace quarvo
