/*
 * Tests the W command, which writes the marked sets to the output file, partly through scripted
 * runs of the editor and partly by calling MarkedSets on a table built in memory. W asks before it
 * writes and goes on with Y or y. It trims and capitalizes the file names in the configuration,
 * and it refuses an output that is the input, the log or another file in use. MarkedSets collects
 * the marked entries and corrects their check digits, in the table as well. The results are read
 * back as text and, where it is available, with python-sgp4.
 */
#include "editor/write_marked_sets.h"

#include <gtest/gtest.h>

#include "editor/editor_table.h"
#include "editor_fixture.h"
#include "screen/keys.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Having no mark is not an error: after Y the file is created with no content, and the log gives
// the count as 0.
TEST(WriteMarkedSets, WithNoMarkedSetAnEmptyFileIsCreated) {
  EditorRun run;
  run.WriteInput(NumberedSets(3));
  run.Keys({"W"});
  run.Type("Y");
  run.Run();
  EXPECT_TRUE(run.Shown(9, 41, " Saving the File will Create  "));
  EXPECT_TRUE(run.Shown(17, 41, "    Anything Else to Abort    "));
  EXPECT_TRUE(FileExists("OUT.TLE"));
  EXPECT_EQ(ReadFile("OUT.TLE"), "");
  EXPECT_NE(ReadFile("TEST.LOG").find("    OUT.TLE Created with  0  Element Sets\r\n"), std::string::npos);
}

// The two names differ in case and leading blanks but are both IN.TLE once tidied, so a write
// would replace the very sets being edited. The file on disk keeps its lower-case name and its
// content.
TEST(WriteMarkedSets, AnOutputNamingTheInputIsRefused) {
  EditorRun run;
  run.WriteInput(NumberedSets(2), "in.tle");
  const std::string before = ReadFile("in.tle");
  run.state.config.input_file = "in.tle";
  run.state.config.output_file = "  IN.TLE";
  run.Keys({"M", "W"});
  run.Type("y");
  run.Run();
  EXPECT_TRUE(run.Shown(9, 5, " Sorry but your Output file   "));
  EXPECT_TRUE(run.Shown(15, 5, "       Data Loss !!!          "));
  EXPECT_EQ(run.state.config.input_file, "IN.TLE");
  EXPECT_EQ(run.state.config.output_file, "IN.TLE");
  EXPECT_EQ(ReadFile("in.tle"), before);
  EXPECT_EQ(ReadFile("TEST.LOG").find("Created with"), std::string::npos);
}

// Tidying does not depend on the answer: n writes nothing, yet the output name has lost its blanks
// and is in capitals afterwards.
TEST(WriteMarkedSets, AnyOtherAnswerWritesNothingButTheNamesAreTidied) {
  EditorRun run;
  run.WriteInput(NumberedSets(2));
  run.state.config.output_file = " out.tle ";
  run.Keys({"M", "W"});
  run.Type("n");
  run.Run();
  EXPECT_FALSE(FileExists("OUT.TLE"));
  EXPECT_EQ(run.state.config.output_file, "OUT.TLE");
}

TEST(WriteMarkedSets, AFailedWriteIsReportedAndLeavesNoFile) {
  EditorRun run;
  run.WriteInput(NumberedSets(2));
  // The directory does not exist and must not be created for the file's sake. The reason for the
  // failure goes to both the screen and the log.
  run.state.config.output_file = "NODIR/OUT.TLE";
  run.Keys({"M", "W"});
  run.Type("Y");
  run.Run();
  EXPECT_TRUE(run.Shown(20, 3, "NODIR/OUT.TLE NOT Created: Path not found -- Any Key to Continue"));
  EXPECT_NE(ReadFile("TEST.LOG").find("    NODIR/OUT.TLE NOT Created: Path not found\r\n"), std::string::npos);
  EXPECT_FALSE(FileExists("NODIR"));

  EditorRun log;  // the log of this run is not replaced by the sets
  log.WriteInput(NumberedSets(2));
  log.state.config.output_file = "test.log";
  log.Keys({"M", "W"});
  log.Type("Y");
  log.Run();
  EXPECT_TRUE(log.Shown(20, 3, "TEST.LOG NOT Created: it is the log file of this run"));
  EXPECT_NE(ReadFile("TEST.LOG").find("    IN.TLE Read into Array for EDITING\r\n"), std::string::npos);
}

// Real sets, all marked, three of them saved in the field editor: set 1 with an inclination
// and set 2 with a mean motion typed to more decimals than the line holds, set 3 unchanged.
// python-sgp4 reads every written set, and each value the user did not change is the one it
// read in the input.
TEST(WriteMarkedSets, RealSetsEditedAndSavedAreReadByPythonSgp4WithTheirValues) {
  QUARVO_SKIP_WITHOUT_SGP4();
  EditorRun run;
  WriteFile("IN.TLE", ReadFile(SampleElementsPath()));
  // M marks every set, the first E opens the detail screen and the second the field editor, where
  // four steps down lead from the name to the inclination. The field cursor is still there when
  // set 2 is edited, so five more steps pass the node, eccentricity, perigee and anomaly and reach
  // the mean motion. A change in the order of the fields would send the typed values elsewhere.
  run.Keys({"M", "E", "E", keys::kDown, keys::kDown, keys::kDown, keys::kDown, "\r"});
  run.Type("98.12345");
  run.Keys({"S", keys::kDown, "E", keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, "\r"});
  run.Type("1.123456789");
  run.Keys({"S", keys::kDown, "E", "S", keys::kEsc, "W"});
  run.Type("Y");
  run.Run();
  ASSERT_TRUE(Sgp4ReadsEverySet("OUT.TLE", 199));

  const Sgp4Reading before = ReadWithSgp4("IN.TLE");
  const Sgp4Reading after = ReadWithSgp4("OUT.TLE");
  // Both counts must hold before the loop, which indexes the two vectors up to 198.
  ASSERT_EQ(before.sets.size(), 199u);
  ASSERT_EQ(after.sets.size(), 199u);
  for (std::size_t i = 0; i < 199; ++i) {
    Sgp4Set expected = before.sets[i];
    const Sgp4Set& got = after.sets[i];
    // The two edited values are copied from the output so that this comparison passes over them.
    // They are checked as text after the loop.
    if (i == 0) expected.inclination = got.inclination;
    if (i == 1) expected.mean_motion = got.mean_motion;
    EXPECT_EQ(got.catalog, expected.catalog) << i;
    EXPECT_EQ(got.epoch_year, expected.epoch_year) << i;
    // The values are compared for exact equality, which works because an unchanged field has the
    // same characters in both files and so reads as the same number.
    for (auto field :
         {&Sgp4Set::epoch_day, &Sgp4Set::ndot, &Sgp4Set::nddot, &Sgp4Set::bstar, &Sgp4Set::inclination, &Sgp4Set::node,
          &Sgp4Set::eccentricity, &Sgp4Set::perigee, &Sgp4Set::anomaly, &Sgp4Set::mean_motion}) {
      EXPECT_EQ(got.*field, expected.*field) << "set " << i + 1;
    }
  }
  // The typed values, rounded to the decimals of their columns.
  const std::vector<std::string> lines = ReadLines("OUT.TLE");
  // With three lines to a set, lines[2] and lines[5] are the second element lines of sets 1 and 2.
  // Each excerpt begins one column before its field, and the first also ends one column after it,
  // to show that the blanks between the fields survived.
  EXPECT_EQ(Mid(lines[2], 8, 10), "  98.1235 ");
  EXPECT_EQ(Mid(lines[5], 52, 12), "  1.12345679");
}

// No other file in use is replaced by the marked sets either.
TEST(WriteMarkedSets, NoFileInUseIsReplaced) {
  // The names are given in lower case and appear in capitals in the message. The last case has a
  // path in front and is still recognized as the name file, so comparing the plain text of the
  // names would not be enough.
  const std::pair<const char*, const char*> cases[] = {
      {"am.sel", "AM.SEL NOT Created: it is the select file"},
      {"quarvo.cfg", "QUARVO.CFG NOT Created: it is the configuration file"},
      {"./satname.dat", "./SATNAME.DAT NOT Created: it is the name file"},
  };
  for (const auto& [output, shown] : cases) {
    SCOPED_TRACE(output);
    EditorRun run;
    run.WriteInput(NumberedSets(2));
    for (const char* kept : {"AM.SEL", "QUARVO.CFG", "SATNAME.DAT"}) WriteFile(kept, "kept\r\n");
    run.state.config.select_file = "AM.SEL";
    run.state.config.output_file = output;
    run.Keys({"M", "W"});
    run.Type("Y");
    run.Run();
    EXPECT_TRUE(run.Shown(20, 3, shown));
    for (const char* kept : {"AM.SEL", "QUARVO.CFG", "SATNAME.DAT"}) EXPECT_EQ(ReadFile(kept), "kept\r\n");
    EXPECT_NE(ReadFile("TEST.LOG").find(std::string("    ") + shown + "\r\n"), std::string::npos);
  }
}

TEST(MarkedSets, CheckDigitsAreCorrectedInTheFileAndTheTable) {
  // Digit sums of 10: the check digit is 0, which a blank in column 69 also reads as.
  const std::string line1 = FitWidth("1 00009U", 68);
  const std::string line2 = FitWidth("2 00008", 68);
  EditorTable table;
  // WRONG has a false digit in both lines: the first adds up to 1 + 9 = 10 and needs 0, the second
  // to 2 + 1 = 3 and needs 3. SKIPPED is just as wrong, with 3 where 0 belongs, but is not marked.
  table.entries = {
      {true, ElementSet::From("BLANK", line1 + " ", line2 + " ")},
      {false, ElementSet::From("SKIPPED", line1 + "3", line2 + "3")},
      {true, ElementSet::From("WRONG", line1 + "5", FitWidth("2 00001", 68) + "7")},
  };
  const std::vector<ElementSet> sets = MarkedSets(table, 0);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(TrimRight(sets[0].name), "BLANK");
  EXPECT_EQ(sets[0].line1.back(), ' ');
  EXPECT_EQ(sets[0].line2.back(), ' ');
  EXPECT_EQ(TrimRight(sets[1].name), "WRONG");
  EXPECT_EQ(sets[1].line1.back(), '0');
  EXPECT_EQ(sets[1].line2.back(), '3');
  // at counts from 1, so this is the entry WRONG. The table must be corrected along with the
  // returned copy, or the two would differ after a write.
  EXPECT_EQ(table.at(3).set.line1.back(), '0');
  EXPECT_EQ(table.at(3).set.line2.back(), '3');
  EXPECT_EQ(table.at(2).set.line1.back(), '3');  // unmarked sets are left alone
}

TEST(MarkedSets, ProgressCountsTheSetsTakenWithoutAScreen) {
  EditorTable table;
  const std::vector<std::string> lines = EditorSetLines(EditorSet{});
  for (const bool marked : {true, false, true, true}) {
    table.entries.push_back({marked, ElementSet::From(lines[0], lines[1], lines[2])});
  }
  std::vector<int> counts;
  // The callback receives the number of sets taken so far and not the position in the table, which
  // would give 1, 3, 4 for these marks.
  const std::vector<ElementSet> sets = MarkedSets(table, 0, [&](int n) { counts.push_back(n); });
  EXPECT_EQ(sets.size(), 3u);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
}

// An OMM catalogue in the editor: W writes the marked set in the output format chosen, as
// OMM with the record's own values, or as a two-line set whose lost digits the log names.
TEST(WriteMarkedSets, WritesInTheOutputFormatAndLogsWhatOmmValuesLostInTwoLineColumns) {
  // The mean motion has nine decimals, one more than the two-line columns hold. Written there it
  // becomes 10.84869164, which is 0.000000002 more than 10.848691638, the 2E-09 expected in the
  // log.
  const std::string record =
      R"([{"OBJECT_NAME":"VANGUARD 1","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320",)"
      R"("MEAN_MOTION":10.848691638,"ECCENTRICITY":0.1845686,"INCLINATION":34.2443,"RA_OF_ASC_NODE":225.5254,)"
      R"("ARG_OF_PERICENTER":162.2516,"MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U",)"
      R"("NORAD_CAT_ID":5,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":21814,"BSTAR":-2.2483e-05,)"
      R"("MEAN_MOTION_DOT":-1.6e-07,"MEAN_MOTION_DDOT":0}])";
  {
    EditorRun run;
    // The record is JSON under a name ending in .TLE, so the editor cannot go by the extension to
    // tell the format.
    WriteFile("IN.TLE", record);
    // XML has no fixed columns, so all nine decimals are kept and the log must not mention
    // rounding.
    run.state.config.output_format = OutputFormat::kXml;
    run.Keys({"M", "W"});
    run.Type("Y");
    run.Run();
    EXPECT_NE(ReadFile("OUT.TLE").find("<MEAN_MOTION>10.848691638</MEAN_MOTION>"), std::string::npos);
    EXPECT_EQ(ReadFile("TEST.LOG").find("OMM values rounded"), std::string::npos);
    // Only this check needs python-sgp4, so the rest of the test runs without it.
    if (Sgp4Available()) {
      EXPECT_EQ(ReadOmmWithSgp4("OUT.TLE", "xml").sets.size(), 1u);
    }
  }
  EditorRun run;
  WriteFile("IN.TLE", record);
  run.Keys({"M", "W"});
  run.Type("Y");
  run.Run();
  EXPECT_NE(ReadFile("OUT.TLE").find(" 10.84869164"), std::string::npos);
  const std::string log = ReadFile("TEST.LOG");
  EXPECT_NE(log.find("    OMM values rounded into the two-line columns:\r\n"
                     "      MEAN_MOTION       1 set lost digits, largest change 2E-09 revs per day\r\n"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace quarvo
