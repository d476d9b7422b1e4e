/*
 * Runs AnalyseAges on small element files and checks the counts per age class, the colours of the
 * display, the ages written to the log and the reports on missing or incomplete input. An age is
 * the clock less the epoch in days, so the epochs are picked against day 21.5 of 2018. Keys are
 * queued before the call, which then either waits for one or, with its bool argument true, logs
 * without asking. The result goes through TakeSetsRead into h.state.run, so element_count is
 * looked at only after that. Screen cells and QUARVO.LOG are compared at the end.
 */
#include "analysis/age_analysis.h"

#include <gtest/gtest.h>

#include "services/log_file.h"
#include "support/test_sets.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The input IN.TLE aged against the harness clock, 21 January 2018 12:00 (day 21.5 of 18).
class AgeRun : public ::testing::Test {
 protected:
  // The pairs for main, menu and border differ from one another, so a cell drawn in the wrong role
  // shows up in the colour checks.
  AgeRun() {
    h.state.config.colors = ColorScheme{{7, 1}, {14, 4}, {11, 2}, 23};
    h.state.config.input_file = "IN.TLE";
  }
  std::vector<std::string> Log() { return ReadLines("QUARVO.LOG"); }
  TempDir dir;
  Harness h;
};

TEST_F(AgeRun, CountsEverySetIntoItsClassOnTheDisplay) {
  // The ages are 0.5, 3.25, 186.5, -344.5 and 2.0 days. The third crosses a year end: 165 days
  // left of 2017 and 21.5 of 2018.
  WriteSets("IN.TLE", {{.epoch = "18021.00000000"},
                       {.epoch = "18018.25000000"},
                       {.epoch = "17200.00000000"},
                       {.epoch = "19001.00000000"},    // the next year: ahead, so in the first class
                       {.epoch = "18019.50000000"}});  // exactly 2 days
  h.Keys({"x"});
  TakeSetsRead(h.state.run,
               AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, false, 1000));

  EXPECT_EQ(h.state.run.element_count, 5);
  EXPECT_EQ(h.Text(2, 3, 10), "Quarvo 1.8");
  EXPECT_EQ(h.Text(4, 4, 13), "Element File:");
  EXPECT_EQ(h.Text(4, 34, 7), "Offset:");
  EXPECT_EQ(h.Text(4, 54, 15), "Number of Sets:");
  EXPECT_EQ(h.Text(4, 17, 8), " IN.TLE ");
  EXPECT_EQ(h.Text(4, 41, 8), "  +0.00 ");
  EXPECT_EQ(h.Text(4, 69, 6), "    5 ");
  EXPECT_EQ(h.Text(6, 30, 22), "EPOCH DAY AGE ANALYSIS");
  EXPECT_EQ(h.Text(8, 4, 31), "    Element Sets <= 1  Day Old:");
  EXPECT_EQ(h.Text(8, 41, 33), "Element Sets >  9 <= 10 Days Old:");
  EXPECT_EQ(h.Text(18, 20, 36), "Element Sets Older Than 90 Days Old:");
  EXPECT_EQ(h.Text(8, 35, 4), "   2");  // 0.5 days and the next year's set
  // The upper bound belongs to the class: exactly 2 days counts in the row for more than 1 and up
  // to 2.
  EXPECT_EQ(h.Text(9, 35, 4), "   1");  // 2.0 days
  EXPECT_EQ(h.Text(10, 35, 4), "   0");
  EXPECT_EQ(h.Text(11, 35, 4), "   1");  // 3.25 days
  EXPECT_EQ(h.Text(16, 74, 4), "   0");
  EXPECT_EQ(h.Text(18, 56, 4), "   1");  // 186.5 days
  // Counts stand in the main pair reversed, {7, 1} turned into {1, 7}.
  EXPECT_EQ((ColorPair{h.CellAt(18, 56).fg, h.CellAt(18, 56).bg}), (ColorPair{1, 7}));
  EXPECT_EQ(h.Text(22, 12, 59), "To Write the age of all Satellites to the LogFile Press (W)");
  EXPECT_EQ(h.Text(24, 28, 25), "Any other Key to Continue");
  EXPECT_EQ((ColorPair{h.CellAt(24, 28).fg, h.CellAt(24, 28).bg}), (ColorPair{11, 4}));
  EXPECT_EQ(h.Text(2, 35, 8), "        ");  // the key is waited for without the clock
  // Any key but W: the log holds only the reading.
  EXPECT_EQ(Log(), (std::vector<std::string>{"    IN.TLE Read into Array for Age Analysis", SeparatorLine()}));
}

TEST_F(AgeRun, TheFrameRowsAreDrawnInTheirColourRoles) {
  // One set with default values is enough, as the checks below look at frame and colours and not
  // at counts.
  WriteSets("IN.TLE", {{}});
  TakeSetsRead(h.state.run,
               AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, false, 1000));
  const ColorPair main{7, 1}, menu{14, 4}, border{11, 2}, reversed{1, 7};
  struct Row {
    int row;
    const char* text;  // columns 1, 2 and 80
    ColorPair inside;  // the colours of column 2
  };
  // The text joins columns 1, 2 and 80, so one string shows both edges and the filling. Column 80
  // keeps the border colours even where the inside is in menu or main colours.
  const Row rows[] = {
      {1, "┌─┐", border},  {2, "│ │", menu},    {3, "├─┤", border},  {4, "│ │", menu},
      {5, "├─┤", border},  {6, "│ │", main},    {20, "│ │", main},   {21, "├─┤", border},
      {22, "│ │", border}, {24, "│ │", border}, {25, "└─┘", border},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(h.Text(r.row, 1, 1) + h.Text(r.row, 2, 1) + h.Text(r.row, 80, 1), r.text) << r.row;
    EXPECT_EQ((ColorPair{h.CellAt(r.row, 2).fg, h.CellAt(r.row, 2).bg}), r.inside) << r.row;
    EXPECT_EQ((ColorPair{h.CellAt(r.row, 80).fg, h.CellAt(r.row, 80).bg}), border) << r.row;
  }
  struct Place {
    int row, col;
    ColorPair colors;
  };
  // Each place is the first cell of a label or of a value field: labels in menu or main colours,
  // values reversed.
  const Place places[] = {
      {4, 4, menu}, {4, 17, reversed}, {4, 41, reversed}, {4, 69, reversed},  {6, 30, main},
      {8, 4, main}, {18, 20, main},    {8, 74, reversed}, {16, 74, reversed}, {22, 12, menu},
  };
  for (const auto& p : places) {
    EXPECT_EQ((ColorPair{h.CellAt(p.row, p.col).fg, h.CellAt(p.row, p.col).bg}), p.colors) << p.row << "," << p.col;
  }
}

TEST_F(AgeRun, WWritesEverySetsAgeToTheLog) {
  // The sets test the line format: a name longer than twelve characters is cut, a day of the year
  // padded with blanks is read as 5.5, and an epoch ahead of the clock gives a negative age.
  WriteSets("IN.TLE", {{.name = "ABCDEFGH", .catalog = "12345", .epoch = "18018.25000000"},
                       {.name = "A NAME LONGER THAN TWELVE", .catalog = "00002", .epoch = "18  5.50000000"},
                       {.name = "NEXT YEAR", .catalog = "00003", .epoch = "19001.00000000"}});
  // A small w must work like the capital named on the screen.
  h.Keys({"w"});
  TakeSetsRead(h.state.run,
               AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, false, 1000));
  // The whole log is compared, so order and separators count too. The ages are 21.5 - 18.25 =
  // 3.25, 21.5 - 5.5 = 16 and 21.5 - 366 = -344.5; the last is not raised to 0.
  const std::vector<std::string> expected{
      "    IN.TLE Read into Array for Age Analysis",
      SeparatorLine(),
      "                               EPOCH DAY AGE ANALYSIS",
      HyphenLine(),
      "    Input File: IN.TLE                     Offset:  +0.00 hours to UTC",
      HyphenLine(),
      "         Number of Elements in Input File: 3 ",
      HyphenLine(),
      "         12345:ABCDEFGH        3.250 days old",
      "         00002:A NAME LONGE   16.000 days old",
      "         00003:NEXT YEAR    -344.500 days old",
      SeparatorLine(),
  };
  EXPECT_EQ(Log(), expected);
  // the mark goes on from the screen pass: three sets there, three here
  EXPECT_EQ(h.Text(24, 27, 35), "       Writing File " + std::string("  ") + "/" + std::string(12, ' '));
}

TEST_F(AgeRun, TheUnattendedRunLogsWithoutAskingWithItsOffset) {
  // The offset in hours is added to the age as a fraction of a day, and the log header must show
  // it.
  h.state.config.utc_offset = 5.0f;
  WriteSets("IN.TLE", {{.name = "ABCDEFGH", .catalog = "12345", .epoch = "18018.25000000"}});
  TakeSetsRead(h.state.run,
               AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, true, 1000));
  EXPECT_EQ(h.terminal.polls(), 0);
  EXPECT_EQ(h.Text(22, 12, 10), "          ");
  // One set in the screen pass and one in the log pass make two steps of the mark.
  EXPECT_EQ(h.Text(24, 27, 35), "       Writing File " + std::string("  ") + "/" + std::string(12, ' '));
  const auto log = Log();
  ASSERT_EQ(log.size(), 10u);
  EXPECT_EQ(log[4], "    Input File: IN.TLE                     Offset:  +5.00 hours to UTC");
  EXPECT_EQ(log[8], "         12345:ABCDEFGH        3.458 days old");  // 3.25 + 5/24
}

TEST_F(AgeRun, AMissingFileIsReportedAndNothingIsAged) {
  h.state.config.input_file = "NOFILE.TLE";
  // The w is taken here as any key: no ages follow in the log, which holds just the error and its
  // separator.
  h.Keys({"w"});
  TakeSetsRead(h.state.run,
               AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, false, 1000));
  EXPECT_EQ(h.Text(20, 4, 26), "NOFILE.TLE: File not found");
  EXPECT_EQ(h.Text(24, 21, 35), "        Hit any Key to Continue    ");
  EXPECT_EQ(Log(), (std::vector<std::string>{"    NOFILE.TLE: File not found", SeparatorLine()}));
  EXPECT_EQ(h.state.run.element_count, 0);
}

TEST_F(AgeRun, AFileEndingInsideASetAgesItsCompleteSets) {
  auto lines = FileLines({{.catalog = "00001", .epoch = "18020.50000000"}});
  lines.push_back("HALF A SET");
  lines.push_back(SetLines({})[1]);
  WriteFile("IN.TLE", Crlf(lines));
  TakeSetsRead(h.state.run,
               AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, true, 1000));
  EXPECT_EQ(h.state.run.element_count, 1);
  EXPECT_EQ(h.Text(20, 4, 51), "IN.TLE ends inside an element set: 2 lines not used");
  const auto log = Log();
  // Six lines more than the ten of a complete file with one set, so the age moves from index 8 to
  // index 14.
  ASSERT_EQ(log.size(), 16u);
  EXPECT_EQ(log[1], "         2 lines of a last set cut short");
  EXPECT_EQ(log[6], "    IN.TLE ends inside an element set: 2 lines not used");
  EXPECT_EQ(log[14], "         00001:TEST SAT        1.000 days old");
  // The unused lines are kept as they were read, line ends included.
  EXPECT_EQ(ReadFile("FAILED.TXT"), Crlf({"HALF A SET", SetLines({})[1]}));
}

TEST_F(AgeRun, NoInputNameShowsNoElementsLoaded) {
  h.state.config.input_file = "";
  // Two keys are queued to show that just one is taken: the y must be left over, and the w must
  // not start a log.
  h.Keys({"w", "y"});
  TakeSetsRead(h.state.run,
               AnalyseAges(h.state.config, h.state.run, h.state.files, h.state.table, h.screen, false, 1000));
  EXPECT_EQ(h.Text(24, 31, 18), "No Elements Loaded");
  EXPECT_EQ(h.terminal.remaining(), 1u);
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
}

}  // namespace
}  // namespace quarvo
