/*
 * Checks the statistics analysis in two layers. The first tests feed hand-made element sets
 * straight to the class counters, the limit checks and the latest-epoch tracker, where the exact
 * bounds matter. The later ones write a small input file, run AnalyseInputFile in statistics mode
 * and compare what it leaves behind: the log, the screen cells and the element count in the run
 * state. Those runs share one order: configuration, limits and keys are set in the harness first,
 * then the analysis runs, then its traces are read.
 */
#include <gtest/gtest.h>

#include "analysis/analyse_input_file.h"
#include "analysis/selection.h"
#include "analysis/statistics_classes.h"
#include "screen/progress_mark.h"
#include "services/log_file.h"
#include "support/test_sets.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Builds one set from its name line and two data lines. Fields left out keep the defaults of
// SetFields, and the tables below lean on them: a default set falls in mean motion class 5,
// inclination class 2, the low eccentricity class and the low drag class.
ElementSet MakeSet(const SetFields& fields) {
  const auto lines = SetLines(fields);
  return ElementSet::From(lines[0], lines[1], lines[2]);
}

// A value equal to a bound counts in the class below it: mean motion 12.0 lands in class 3 (above
// 7.0 up to 12.0), and 15.50001 is the first to reach class 6. Eccentricity is the exception, as
// .3 itself opens the upper class.
TEST(StatisticsClasses, BoundsBelongToTheLowerClass) {
  struct Case {
    SetFields fields;
    // Expected index into the counter array of that name, with drag indexing first_derivative.
    // Classes run from the lowest values upwards, so mean motion 0 means at most 1.0 and 6 means
    // above 15.5.
    int mean_motion, inclination, eccentricity, drag;
  };
  const Case cases[] = {
      {{.drag = "-.00100000"}, 5, 2, 0, 1},       // a negative drag counts by its size
      {{.drag = " .00050000"}, 5, 2, 0, 0},       // exactly .0005 is low drag
      {{.eccentricity = "3000000"}, 5, 2, 1, 0},  // exactly .3 is .3 and above
      {{.eccentricity = "2999999"}, 5, 2, 0, 0},    {{.inclination = " 10.0000"}, 5, 0, 0, 0},
      {{.inclination = "105.0000"}, 5, 3, 0, 0},    {{.inclination = "105.0001"}, 5, 4, 0, 0},
      {{.mean_motion = "01.00000000"}, 0, 2, 0, 0}, {{.mean_motion = "01.00001000"}, 1, 2, 0, 0},
      {{.mean_motion = "15.50000000"}, 5, 2, 0, 0}, {{.mean_motion = "15.50001000"}, 6, 2, 0, 0},
      {{.mean_motion = "12.00000000"}, 3, 2, 0, 0},
  };
  for (const auto& c : cases) {
    // Fresh counters for each case, so that a 1 in the expected class can come from this set
    // alone.
    StatisticsCounts counts;
    counts.Count(MakeSet(c.fields));
    // The cases have no names, so the two data lines are printed to tell which one failed.
    const std::string what = SetLines(c.fields)[1] + " / " + SetLines(c.fields)[2];
    EXPECT_EQ(counts.mean_motion[c.mean_motion], 1) << what;
    EXPECT_EQ(counts.inclination[c.inclination], 1) << what;
    EXPECT_EQ(counts.eccentricity[c.eccentricity], 1) << what;
    EXPECT_EQ(counts.first_derivative[c.drag], 1) << what;
  }
}

TEST(Selection, LimitTextsAreRoundedToWholeNumbersHalfToEven) {
  Harness h;
  h.state.config.limits.min_mean_motion = "13.5";
  h.state.config.limits.max_mean_motion = "12.5";
  h.state.config.limits.min_inclination = "14.5";
  h.state.config.limits.max_inclination = "15.7";
  Limits limits = ReadLimits(h.state.config);
  EXPECT_EQ(limits.min_mean_motion, 14);
  EXPECT_EQ(limits.max_mean_motion, 12);
  EXPECT_EQ(limits.min_inclination, 14);
  EXPECT_EQ(limits.max_inclination, 16);
  // Empty text and text that is no number both read as 0 instead of raising an error.
  h.state.config.limits.min_mean_motion = "15.5";
  h.state.config.limits.max_mean_motion = "";
  h.state.config.limits.min_inclination = "abc";
  limits = ReadLimits(h.state.config);
  EXPECT_EQ(limits.min_mean_motion, 16);
  EXPECT_EQ(limits.max_mean_motion, 0);
  EXPECT_EQ(limits.min_inclination, 0);
}

// With limits 13 to 17, a mean motion of exactly 17 is chosen but not written, while exactly 13 is
// both. Making the two checks agree at the maximum would change which sets are counted or written.
TEST(Selection, TheSelectionPassIncludesTheMaximumsTheWritingPassExcludesThem) {
  // Order is minimum and maximum mean motion, then minimum and maximum inclination. The defaults
  // of a set lie inside both ranges, so each case is decided by the one field it gives.
  const Limits limits{13, 17, 28, 152};
  struct Case {
    SetFields fields;
    bool chosen, written;
  };
  const Case cases[] = {
      {{.mean_motion = "17.00000000"}, true, false},  {{.mean_motion = "13.00000000"}, true, true},
      {{.mean_motion = "12.99999000"}, false, false}, {{.mean_motion = "17.00001000"}, false, false},
      {{.inclination = "152.0000"}, true, false},     {{.inclination = " 28.0000"}, true, true},
      {{.inclination = " 27.9999"}, false, false},
  };
  for (const auto& c : cases) {
    const ElementSet set = MakeSet(c.fields);
    EXPECT_EQ(IsChosen(set, limits, true), c.chosen) << set.line2;
    EXPECT_EQ(IsWritten(set, limits, true), c.written) << set.line2;
    // With the last argument false the limits are ignored, so even the sets outside them pass both
    // checks.
    EXPECT_TRUE(IsChosen(set, limits, false));
    EXPECT_TRUE(IsWritten(set, limits, false));
  }
}

// The year is compared before the day: 92001 replaces 91345 although day 1 is less than 345, and
// 91350 then changes nothing. Day 7.99 is cut to 7, not rounded to 8.
TEST(Selection, LatestEpochIsTheGreatestYearThenTheGreatestWholeDay) {
  LatestEpoch latest;
  latest.Update(MakeSet({.epoch = "91345.90000000"}));
  latest.Update(MakeSet({.epoch = "92001.10000000"}));
  EXPECT_EQ(latest.year, 92);
  EXPECT_EQ(latest.day, 1);
  latest.Update(MakeSet({.epoch = "91350.00000000"}));
  latest.Update(MakeSet({.epoch = "92007.99000000"}));
  EXPECT_EQ(latest.year, 92);
  EXPECT_EQ(latest.day, 7);  // the fraction of the day is not used
}

// Ten calls run through the cycle twice and start a third round, which shows that the mark after
// the backslash is the bar again.
TEST(ProgressMark, CyclesThroughFourMarks) {
  ProgressMark mark;
  std::string marks;
  for (int i = 0; i < 10; ++i) marks += mark.Next();
  EXPECT_EQ(marks, "|/-\\|/-\\|/");
}

// Three sets spread over the classes, read in statistics mode.
class StatisticsRun : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, on a new harness. The colour pairs are foreground then
  // background, in the order main, menu, border; the tests below spell out the colours that follow
  // from them.
  void SetUp() override {
    h.state.config.colors = ColorScheme{{7, 1}, {14, 4}, {11, 2}, 23};
    h.state.config.input_file = "IN.TLE";
    // The first and third sets sit on or beyond class bounds and the second is all defaults but
    // for its epoch. That second set is the latest, 18/245: the third has the greater day, 300,
    // but the earlier year 17.
    WriteSets("IN.TLE", {
                            {.epoch = "18100.25000000",
                             .drag = "-.00100000",
                             .inclination = " 10.0000",
                             .eccentricity = "3000000",
                             .mean_motion = "01.00000000"},
                            {.epoch = "18245.50000000"},
                            {.epoch = "17300.00000000",
                             .drag = " .00050000",
                             .inclination = "105.0000",
                             .eccentricity = "2999999",
                             .mean_motion = "16.00000000"},
                        });
  }
  // Declared before the harness, so the directory is there before the harness is built and
  // outlives it when the members are destroyed in reverse order.
  TempDir dir;
  Harness h;
};

// The whole log is compared, so wording, spacing and line order are all fixed here. The counts in
// each block add up to the three chosen sets. The line on elements written also says 3 although
// the output file is none, because in this mode it carries the number of chosen sets.
TEST_F(StatisticsRun, AppendsTheReportWithTheCountsOfTheChosenSets) {
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));
  const std::vector<std::string> expected{
      "    IN.TLE Read into Array for Statistical Analysis",
      SeparatorLine(),
      "                               STATISTICAL ANALYSIS",
      HyphenLine(),
      "   Input File: IN.TLE   Output File: none    NASA 2-Line Format",
      HyphenLine(),
      "      Epoch year/day of Latest Element Set: 18 / 245 ",
      "          Number of Elements in Input File: 3 ",
      "           Elements Written to Output File: 3 ",
      HyphenLine(),
      "                                Mean Motion Stats",
      HyphenLine(),
      "    Element  Sets  with  MM  > 15.5:  1 ",
      "    Sets with MM > 14.0 and <= 15.5:  1 ",
      "    Sets with MM > 12.0 and <= 14.0:  0 ",
      "    Sets with MM >  7.0 and <= 12.0:  0 ",
      "    Sets with MM >  1.5 and <=  7.0:  0 ",
      "    Sets with MM >  1.0 and <=  1.5:  0 ",
      "    Element Sets with an MM <=  1.0:  1 ",
      HyphenLine(),
      "                               Inclination Stats",
      HyphenLine(),
      "    El Sets  with Inc <=  10 deg: 1 ",
      "    Sets Inc > 10 and <=  35 deg: 0 ",
      "    Sets Inc > 35 and <=  75 deg: 1 ",
      "    Sets Inc > 75 and <= 105 deg: 1 ",
      "    El Sets  with Inc  > 105 deg: 0 ",
      HyphenLine(),
      "                              Eccentricity Stats",
      HyphenLine(),
      "    El Sets with ECC <  .3: 2 ",
      "    El Sets with ECC >= .3: 1 ",
      HyphenLine(),
      "                                Drag Stats",
      HyphenLine(),
      "    Low Drag Sets <= .0005: 2 ",
      "    High Drag Sets > .0005: 1 ",
      SeparatorLine(),
  };
  EXPECT_EQ(ReadLines("QUARVO.LOG"), expected);
  EXPECT_EQ(h.state.run.element_count, 3);
}

// The screen groups mean motion more coarsely than the log: its first field takes everything up to
// 1.5, which the log splits at 1.0, giving six counts instead of seven. The single key answers the
// prompt at the end.
TEST_F(StatisticsRun, ShowsTheCountsNamesAndLimitsOnTheDisplay) {
  h.state.selection.filtering = false;
  h.state.config.limits.min_mean_motion = "13";
  h.state.config.limits.max_mean_motion = "15";
  h.Keys({"x"});
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));

  // Text takes a row, a column and a number of cells, counted from 1. It counts cells, not bytes,
  // as each of these three frame characters takes several bytes in UTF-8.
  EXPECT_EQ(h.Text(1, 1, 3), "┌──");
  EXPECT_EQ(h.Text(2, 3, 10), "Quarvo 1.8");
  EXPECT_EQ(h.Text(4, 3, 13), "Element File:");
  EXPECT_EQ(h.Text(4, 16, 8), " IN.TLE ");
  EXPECT_EQ(h.Text(4, 46, 6), "    3 ");
  EXPECT_EQ(h.Text(4, 69, 8), " 18/245 ");
  // Result fields show the main colours swapped: 7 on 1 becomes 1 on 7.
  EXPECT_EQ((ColorPair{h.CellAt(4, 17).fg, h.CellAt(4, 17).bg}), (ColorPair{1, 7}));

  struct Field {
    int row, col;
    const char* text;
  };
  const Field fields[] = {
      {7, 36, "   1"},
      {8, 36, "   0"},
      {9, 36, "   0"},
      {7, 74, "   0"},
      {8, 74, "   1"},
      {9, 74, "   1"},
      {12, 32, "   1"},
      {13, 32, "   0"},
      {12, 70, "   1"},
      {13, 70, "   1"},
      {16, 27, "   2"},
      {17, 27, "   1"},
      {16, 65, "   2"},
      {17, 65, "   1"},
      // with the filtering off the limits shown are 0 to 17 and 0 to 180, whatever is set
      {21, 31, "   0"},
      {22, 31, "  17"},
      {21, 67, "   0"},
      {22, 67, " 180"},
  };
  for (const auto& f : fields) EXPECT_EQ(h.Text(f.row, f.col, 4), f.text) << f.row << "," << f.col;
  EXPECT_EQ((ColorPair{h.CellAt(12, 32).fg, h.CellAt(12, 32).bg}), (ColorPair{1, 7}));
  // The limits are drawn in the border foreground on the menu background, 11 on 4, which sets them
  // apart from the counts.
  EXPECT_EQ((ColorPair{h.CellAt(21, 31).fg, h.CellAt(21, 31).bg}), (ColorPair{11, 4}));
  EXPECT_EQ(h.Text(23, 32, 16), "Select File: OFF");
  EXPECT_EQ(h.Text(7, 4, 32), "Element Sets  with  MM  <=  1.5:");
  EXPECT_EQ(h.Text(24, 21, 35), "        Hit any Key to Continue    ");
  EXPECT_EQ((ColorPair{h.CellAt(24, 30).fg, h.CellAt(24, 30).bg}), (ColorPair{11, 4}));
  // The one queued key has been used, so the analysis did wait for it.
  EXPECT_EQ(h.terminal.remaining(), 0u);
}

// Samples the frame at the rows where the colours change. The two side columns keep the border
// colours on all the rows checked, also where the inside belongs to the main or menu area.
TEST_F(StatisticsRun, TheFrameRowsAreDrawnInTheirColourRoles) {
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));
  // The dividers inside the main area, rows 10 and 14, mix two roles: border foreground 11 on main
  // background 1.
  const ColorPair main{7, 1}, menu{14, 4}, border{11, 2}, border_on_main{11, 1};
  struct Row {
    int row;
    const char* text;  // columns 1, 2 and 80
    ColorPair inside;  // the colours of column 2
  };
  const Row rows[] = {
      {1, "┌─┐", border},
      {2, "│ │", menu},
      {3, "├─┤", border},
      {4, "│ │", menu},
      {5, "├─┤", border},
      {6, "│ │", main},
      {9, "│ │", main},
      {10, "├─┤", border_on_main},
      {11, "│ │", main},
      {13, "│ │", main},
      {14, "├─┤", border_on_main},
      {15, "│ │", main},
      {18, "│ │", main},
      {19, "├─┤", border},
      {20, "│ │", border},
      {24, "│ │", border},
      {25, "└─┘", border},
  };
  for (const auto& r : rows) {
    // Joins three single cells, the left edge, the first inside cell and the right edge, so one
    // short text describes a row.
    EXPECT_EQ(h.Text(r.row, 1, 1) + h.Text(r.row, 2, 1) + h.Text(r.row, 80, 1), r.text) << r.row;
    EXPECT_EQ((ColorPair{h.CellAt(r.row, 2).fg, h.CellAt(r.row, 2).bg}), r.inside) << r.row;
    EXPECT_EQ((ColorPair{h.CellAt(r.row, 1).fg, h.CellAt(r.row, 1).bg}), border) << r.row;
    EXPECT_EQ((ColorPair{h.CellAt(r.row, 80).fg, h.CellAt(r.row, 80).bg}), border) << r.row;
  }
  // The divider runs up to the cell beside the right edge and keeps its mixed colours there.
  EXPECT_EQ(h.Text(10, 79, 1), "─");
  EXPECT_EQ((ColorPair{h.CellAt(10, 79).fg, h.CellAt(10, 79).bg}), border_on_main);
  struct Label {
    int row, col;
    const char* text;
    ColorPair colors;
  };
  const Label labels[] = {
      {4, 31, "Number of Sets:", menu},
      {4, 54, "Epoch year/day:", menu},
      {6, 35, "Mean Motion", main},
      {11, 35, "Inclination", main},
      {15, 12, "Eccentricity", main},
      {15, 52, "Drag Stats", main},
      {17, 42, "High Drag Sets > .0005:", main},
      {20, 25, "Element Set Selection Criteria", menu},
      {22, 47, "Maximum Inclination:", menu},
  };
  for (const auto& l : labels) {
    // The byte length can serve as the cell count because these labels are plain ASCII.
    EXPECT_EQ(h.Text(l.row, l.col, static_cast<int>(std::string(l.text).size())), l.text) << l.row << "," << l.col;
    EXPECT_EQ((ColorPair{h.CellAt(l.row, l.col).fg, h.CellAt(l.row, l.col).bg}), l.colors) << l.text;
  }
  EXPECT_EQ((ColorPair{h.CellAt(4, 69).fg, h.CellAt(4, 69).bg}), (ColorPair{1, 7}));
  EXPECT_EQ((ColorPair{h.CellAt(4, 46).fg, h.CellAt(4, 46).bg}), (ColorPair{1, 7}));
}

// The range 20 to 30 lies above the mean motion of all three sets. The screen then leaves its
// fields blank, the limits included, while the log still gets a full report with zeros.
TEST_F(StatisticsRun, NothingChosenLeavesTheFieldsEmptyAndReportsZeros) {
  h.state.selection.filtering = true;
  h.state.config.limits.min_mean_motion = "20";
  h.state.config.limits.max_mean_motion = "30";
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));
  EXPECT_EQ(h.Text(4, 46, 6), "      ");
  EXPECT_EQ(h.Text(4, 69, 8), "        ");
  EXPECT_EQ(h.Text(7, 36, 4), "    ");
  EXPECT_EQ(h.Text(21, 31, 4), "    ");
  const auto log = ReadLines("QUARVO.LOG");
  EXPECT_EQ(log[6], "      Epoch year/day of Latest Element Set: 0 / 0 ");
  EXPECT_EQ(log[8], "           Elements Written to Output File: 0 ");
}

// No input file name is configured here, so the analysis stops at a message. It takes one of the
// two queued keys, leaves the other for whoever reads next, and creates no log.
TEST(Statistics, NoInputFileNameShowsNoElementsLoaded) {
  TempDir dir;
  Harness h;
  h.state.config.colors = ColorScheme{{7, 1}, {14, 4}, {11, 2}, 23};
  h.Keys({"x", "y"});
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));
  EXPECT_EQ(h.Text(24, 31, 18), "No Elements Loaded");
  // The message uses the scheme's single fourth colour, 23, on the main background.
  EXPECT_EQ((ColorPair{h.CellAt(24, 31).fg, h.CellAt(24, 31).bg}), (ColorPair{23, 1}));
  EXPECT_EQ(h.Text(4, 16, 2), "  ");
  EXPECT_EQ(h.terminal.remaining(), 1u);
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
}

// Two whole sets and a lone name line make seven lines. The two sets are counted as usual, and the
// leftover line is reported on the screen and in the log without ending the analysis.
TEST(Statistics, AFileEndingInsideASetIsAnalysedUpToItsLastCompleteSet) {
  TempDir dir;
  Harness h;
  h.state.config.input_file = "CUT.TLE";
  auto lines = FileLines({{}, {.catalog = "00005"}});
  lines.push_back("NAME OF A SET WITHOUT ITS LINES");
  WriteFile("CUT.TLE", Crlf(lines));
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));
  EXPECT_EQ(h.state.run.element_count, 2);
  EXPECT_EQ(h.Text(4, 46, 6), "    2 ");
  EXPECT_EQ(h.Text(18, 4, 51), "CUT.TLE ends inside an element set: 1 line not used");
  const auto log = ReadLines("QUARVO.LOG");
  // Stops the test if the log is too short, as indexing past the end of a vector is undefined. The
  // notices about the cut push the report down: its title is at index 8 here, not 2.
  ASSERT_GE(log.size(), 9u);
  EXPECT_EQ(log[1], "         1 line of a last set cut short");
  EXPECT_EQ(log[4], "    CUT.TLE Read into Array for Statistical Analysis");
  EXPECT_EQ(log[6], "    CUT.TLE ends inside an element set: 1 line not used");
  EXPECT_EQ(log[7], SeparatorLine());
  EXPECT_EQ(log[8], "                               STATISTICAL ANALYSIS");
}

// An empty file still produces the statistics report. The notice takes the place of the line that
// says the file was read, so the title stays at index 2.
TEST(Statistics, AnEmptyFileIsReportedAndCountsNothing) {
  TempDir dir;
  Harness h;
  h.state.config.input_file = "EMPTY.TLE";
  WriteFile("EMPTY.TLE", "");
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));
  EXPECT_EQ(h.Text(18, 4, 31), "EMPTY.TLE holds no element sets");
  const auto log = ReadLines("QUARVO.LOG");
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "    EMPTY.TLE holds no element sets");
  EXPECT_EQ(log[2], "                               STATISTICAL ANALYSIS");
}

// Unlike an empty file, a missing one gets no report: the log holds just the message and a
// separator. The prompt for a key is still shown.
TEST(Statistics, AMissingFileIsReportedWithoutAReport) {
  TempDir dir;
  Harness h;
  h.state.config.input_file = "NOFILE.TLE";
  // A count left from an earlier file, which must drop to 0 rather than survive the failed read.
  h.state.run.element_count = 12;
  TakeSetsRead(h.state.run, AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection,
                                             h.state.files, h.state.table, h.screen, AnalysisMode::kStatistics));
  EXPECT_EQ(h.state.run.element_count, 0);
  EXPECT_EQ(h.Text(18, 4, 26), "NOFILE.TLE: File not found");
  EXPECT_EQ(ReadLines("QUARVO.LOG"), (std::vector<std::string>{"    NOFILE.TLE: File not found", SeparatorLine()}));
  EXPECT_EQ(h.Text(24, 21, 35), "        Hit any Key to Continue    ");
}

// Three sets against room for two. The sets are identical, so repeats take up places in the table
// like any others. The analysis throws instead of cutting the file short, and there is no result
// to hand to TakeSetsRead.
TEST(Statistics, MoreSetsThanTheCapacityOverflowTheTable) {
  TempDir dir;
  Harness h;
  h.state.config.input_file = "IN.TLE";
  WriteSets("IN.TLE", {{}, {}, {}});
  h.options.max_sets = 2;
  EXPECT_THROW(AnalyseInputFile(h.state.options, h.state.config, h.state.run, h.state.selection, h.state.files,
                                h.state.table, h.screen, AnalysisMode::kStatistics),
               TableOverflow);
}

}  // namespace
}  // namespace quarvo
