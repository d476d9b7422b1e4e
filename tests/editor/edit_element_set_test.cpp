#include "editor/edit_element_set.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/checksum.h"
#include "editor_fixture.h"
#include "screen/keys.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Opens the detail screen and the field editor with the pointer on `row`.
void OpenEditorAt(EditorRun& run, int row) {
  // The first E opens the detail screen and the second the field editor, whose pointer starts on
  // row 8, the name. Row 12 therefore takes four Downs.
  run.Keys({"E", "E"});
  for (int r = 8; r < row; ++r) run.Keys({keys::kDown});
}

TEST(EditElementSet, SavedChangesAreWrittenWithTheDragTermsAndRightCheckDigits) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 17);
  run.Keys({"\r"});
  run.Type("2.0056");
  // Nine Ups bring the pointer from the mean motion on row 17 back to the name on row 8.
  run.Keys({keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp});
  run.Keys({"\r"});
  run.Type("NEW NAME");
  run.Keys({"S", "T", keys::kEsc, "W"});
  run.Type("y");
  run.Run();
  EXPECT_TRUE(run.Shown(7, 38, " Enter New Mean Motion "));
  EXPECT_TRUE(run.Shown(17, 42, "<--"));
  const std::vector<std::string> lines = ReadLines("OUT.TLE");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "NEW NAME");
  // The columns the editor has no field for are written as the set had them.
  EXPECT_EQ(lines[1].substr(44, 19), " 00000-0  10270-3 0");
  // The typed 2.0056 is set to the field's 11 columns, with a leading blank and eight decimals, so
  // the columns after it stay in place.
  EXPECT_EQ(lines[2].substr(52, 11), " 2.00560000");
  EXPECT_TRUE(PassesChecksum(lines[1], 0));
  EXPECT_TRUE(PassesChecksum(lines[2], 0));
  EXPECT_NE(ReadFile("TEST.LOG").find("    OUT.TLE Created with  1  Element Sets\r\n"), std::string::npos);
}

// A set of an OMM catalogue: the edited field is written with its new value, the others with
// the record's own, its further keywords kept.
TEST(EditElementSet, AnEditedOmmSetKeepsItsRecordsOtherValues) {
  EditorRun run;
  WriteFile("IN.TLE",
            R"([{"OBJECT_NAME":"VANGUARD 1","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320",)"
            R"("MEAN_MOTION":10.848691638,"ECCENTRICITY":0.1845686,"INCLINATION":34.24426,)"
            R"("RA_OF_ASC_NODE":225.5254,"ARG_OF_PERICENTER":162.2516,"MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,)"
            R"("CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":5,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":21814,)"
            R"("BSTAR":-2.2483e-05,"MEAN_MOTION_DOT":-1.6e-07,"MEAN_MOTION_DDOT":0,"RCS_SIZE":"SMALL"}])");
  run.state.config.output_format = OutputFormat::kJson;
  OpenEditorAt(run, 17);
  run.Keys({"\r"});
  run.Type("2.0056");
  run.Keys({"S", "T", keys::kEsc, "W"});
  run.Type("y");
  run.Run();
  const std::string json = ReadFile("OUT.TLE");
  for (const char* member : {"\"MEAN_MOTION\": 2.00560000", "\"INCLINATION\": 34.24426", "\"RCS_SIZE\": \"SMALL\""}) {
    EXPECT_NE(json.find(member), std::string::npos) << member << "\n" << json;
  }
}

TEST(EditElementSet, ASetAddedWithAHasTheZeroFormsOfTheFieldsWithoutAParameter) {
  const std::string zero_forms = "1 00000U          00000.00000000  .00000000  00000-0  00000-0 0  000";
  EditorRun run;
  run.WriteInput({EditorSet{}});
  run.Keys({"A", "T"});
  // A set is an orbit only once it has a mean motion.
  OpenEditorAt(run, 17);
  run.Keys({"\r"});
  run.Type("2.0056");
  run.Keys({"S", keys::kEsc, "W"});
  run.Type("Y");
  run.Run();
  const std::vector<std::string> lines = ReadLines("OUT.TLE");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "New Satellite");
  EXPECT_EQ(Left(lines[1], 68), zero_forms);
  EXPECT_EQ(lines[2].substr(52, 11), " 2.00560000");
  EXPECT_TRUE(PassesChecksum(lines[1], 0));
}

// A new set not yet given a mean motion describes no orbit, which the readers of element
// sets divide by: W writes nothing, saved or not, and says why.
TEST(EditElementSet, ANewSetWithoutAMeanMotionIsNotWritten) {
  for (const bool saved : {false, true}) {
    EditorRun run;
    run.WriteInput({EditorSet{}});
    run.Keys({"A", "T"});
    if (saved) run.Keys({"E", "E", "S", keys::kEsc});
    run.Keys({"W"});
    run.Type("Y");
    run.Keys({"x", "Q"});
    if (saved) run.Type("y");  // leaves the edit that was not written
    run.Run();
    EXPECT_FALSE(std::filesystem::exists("OUT.TLE")) << saved;
    EXPECT_TRUE(run.Shown(20, 3, "OUT.TLE NOT Created: Element set with a mean motion of zero")) << saved;
    EXPECT_NE(ReadFile("TEST.LOG").find("    OUT.TLE NOT Created: Element set with a mean motion of zero\r\n"),
              std::string::npos)
        << saved;
  }
}

// The screens the user waited at while "?Redo from start" was shown, and whether any screen
// after the last of them still showed it.
struct RedoScreens {
  std::vector<std::vector<std::string>> shown;
  bool left_behind = false;
};
// Goes through the screens in order and notes when one without the message follows one with it.
// Message, clean, message counts as left behind, and so does a message still on the last screen.
// When the message never appeared left_behind stays false, so callers must check that shown is not
// empty first.
RedoScreens ScreensWithRedo(const EditorRun& run) {
  RedoScreens redo;
  bool after = false;
  for (const auto& rows : run.terminal.screens()) {
    bool has = false;
    for (const auto& row : rows) has = has || row.find("?Redo from start") != std::string::npos;
    if (has) {
      if (after) redo.left_behind = true;
      redo.shown.push_back(rows);
    } else if (!redo.shown.empty()) {
      after = true;
    }
  }
  if (!after && !redo.shown.empty()) redo.left_behind = true;
  return redo;
}

TEST(EditElementSet, AnAnswerOfTwoFieldsIsAskedAgainInPlace) {
  for (const int row : {12, 19}) {
    EditorRun run;
    run.WriteInput({EditorSet{}});
    OpenEditorAt(run, row);
    run.Keys({"\r"});
    // The comma splits the answer into two fields where one is asked for, which brings the message
    // and a second prompt.
    run.Type("51.7,2");
    run.Type(row == 12 ? "51.7" : "777");
    run.Keys({"x"});
    run.Run();
    const RedoScreens redo = ScreensWithRedo(run);
    ASSERT_FALSE(redo.shown.empty()) << row;
    const std::vector<std::string>& rows = redo.shown.front();
    // The message on the row below the answer at its column; the labels and the frame stand.
    EXPECT_EQ(Mid(rows[static_cast<std::size_t>(row)], 46, 16), "?Redo from start") << row;
    // The indexes count from 0, so rows[11] is screen row 12. Labels and frame at their usual rows
    // show that the message did not scroll the screen, even below row 19, the last parameter.
    EXPECT_EQ(Mid(rows[11], 1, 18), "      Inclination:") << row;
    EXPECT_EQ(Mid(rows[12], 1, 18), "       RA of Node:") << row;
    EXPECT_EQ(Mid(rows[18], 1, 18), "      Epoch Orbit:") << row;
    EXPECT_EQ(Mid(rows[20], 1, 2), "\xda\xc4") << row;
    EXPECT_EQ(Mid(rows[21], 55, 24), "  [ESC] from Editor     ") << row;
    EXPECT_EQ(Mid(rows[static_cast<std::size_t>(row - 1)], 46, 8), "        ") << row;  // the answer is blanked
    EXPECT_FALSE(redo.left_behind) << row;
    // The second answer is taken.
    EXPECT_TRUE(row == 12 ? run.Shown(6, 5, "2 25544  51.7000 ") : run.Shown(6, 68, "  777")) << row;
  }
}

TEST(EditElementSet, ThePointerGoesRoundFromTheFirstParameterToTheLastAndBack) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 8);
  // Up from row 8 wraps to row 19, and Left then moves one row up like Up, to row 18.
  run.Keys({keys::kUp, keys::kLeft});
  run.Run();
  EXPECT_TRUE(run.Shown(19, 42, "<--"));  // Up from the name's row
  EXPECT_TRUE(run.Shown(18, 42, "<--"));
  EXPECT_EQ(run.Text(19, 42, 3), "   ");

  EditorRun down;
  down.WriteInput({EditorSet{}});
  OpenEditorAt(down, 19);
  down.Keys({keys::kDown});
  down.Run();
  EXPECT_TRUE(down.Shown(8, 42, "<--"));  // Down from the epoch orbit's row
  EXPECT_EQ(down.Text(19, 42, 3), "   ");
}

TEST(EditElementSet, LeavingWithoutSaveKeepsTheSet) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 8);
  run.Keys({"\r"});
  run.Type("OTHER");
  run.Keys({keys::kEsc});
  run.Run();
  EXPECT_TRUE(run.Shown(4, 5, "OTHER   "));  // the edit copy on the editor screen
  // The list still has the old name, since Esc came without an S before it.
  EXPECT_EQ(run.Text(6, 7, 17), "25544:TEST SAT   ");
}

TEST(EditElementSet, RefusalsAndNoticesAtColumn46) {
  struct Case {
    int row;
    std::string entry;
    int message_row;
    std::string message;
  };
  const Case cases[] = {
      {12, "180.5", 15, "between 0 and 180"},
      {12, "98", 12, "You MUST ENTER a Decimal"},
      {8, std::string(34, 'N'), 12, "Length of Entry exceeds"},
      {9, "123", 13, "Record Length --  5  Characters."},
      {10, "9374.25", 17, "MM/DD/YY HH:MM:SS.ssssss"},
      {10, "93074.25", 13, "Record Length -- 14  Characters."},
      {14, "1.5", 12, "Eccentricity must be a"},
      {17, "17.1", 12, "Value entered out of"},
      {18, "1.5", 14, "You MUST enter the decimal."},
  };
  for (const auto& c : cases) {
    EditorRun run;
    run.WriteInput({EditorSet{}});
    OpenEditorAt(run, c.row);
    run.Keys({"\r"});
    run.Type(c.entry);
    // Saved and not written: leaving the editor asks first.
    run.Keys({"x", "S", keys::kEsc, "Q"});
    run.Type("y");
    run.Run();
    EXPECT_TRUE(run.Shown(c.message_row, 46, c.message)) << c.entry;
  }
  // The epoch shorter than 14 characters is placed after its notice.
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 10);
  run.Keys({"\r"});
  run.Type("93074.25");
  run.Keys({"x"});
  run.Run();
  EXPECT_TRUE(run.Shown(5, 23, "93074.25000000"));
}

TEST(EditElementSet, AnEntryTooLongIsClearedToTheEndOfItsField) {
  // The answer of the name row runs from column 46 to column 79; the whole of an entry that
  // is refused as too long is cleared, so none of it is left behind the help on that row.
  EditorRun run;
  run.WriteInput({EditorSet{}});
  OpenEditorAt(run, 8);
  run.Keys({"\r"});
  run.Type(std::string(40, 'N'));
  run.Keys({"x"});
  run.Run();
  bool refused = false;
  for (const auto& rows : run.terminal.screens()) {
    if (Mid(rows[11], 46, 23) != "Length of Entry exceeds") continue;
    refused = true;
    EXPECT_EQ(Mid(rows[7], 46, 35), "Use the Up/Down Arrow Keys" + std::string(9, ' ')) << rows[7];
  }
  EXPECT_TRUE(refused);
}

// The messages of entries the field editor does not place as typed.
const SetCopy kEntrySet{"ISS (ZARYA)", "1 25544U 98067A   18020.51859954  .00001234  00000-0  10270-3 0  9993",
                        "2 25544  51.6400 247.4627 0006703 130.5360 325.0288 15.72125391 56353"};

TEST(EntryMessage, AnEpochOfAnotherLengthIsNoticedFirst) {
  const EntryOutcome short_entry = ApplyEntry(Parameter::kEpoch, "93074.25", kEntrySet);
  ASSERT_EQ(MessageOf(short_entry.notice).lines.size(), 3u);
  EXPECT_EQ(MessageOf(short_entry.notice).lines[0].text, "Length of Entry does not Match");
  EXPECT_EQ(MessageOf(short_entry.notice).lines[1].text, "Record Length -- 14  Characters.");
  EXPECT_TRUE(short_entry.placed);
  const EntryOutcome long_entry = ApplyEntry(Parameter::kEpoch, "93074.250000000", kEntrySet);
  EXPECT_EQ(MessageOf(long_entry.notice).lines.size(), 3u);
  EXPECT_FALSE(long_entry.placed);
  EXPECT_EQ(long_entry.copy.line1, kEntrySet.line1);
  EXPECT_TRUE(MessageOf(ApplyEntry(Parameter::kEpoch, "93074.12345678", kEntrySet).notice).lines.empty());
}

// A refused entry: the first message line and its row, the last row cleared afterwards.
struct Refusal {
  Parameter parameter;
  std::string entry;
  std::string first_line;
  int clear_to;
};

TEST(EntryMessage, RefusedEntriesLeaveTheSetAndSayWhy) {
  const Refusal cases[] = {
      {Parameter::kCatalogNumber, "123", "Length of Entry Must Match", 17},
      {Parameter::kInclination, "180.5", "Value entered out of", 17},
      {Parameter::kInclination, "-1", "Value entered out of", 17},
      {Parameter::kInclination, "51.x", "Value entered out of", 17},
      {Parameter::kRaOfNode, "360.1", "Value entered out of", 17},
      {Parameter::kInclination, "98", "You MUST ENTER a Decimal", 17},
      {Parameter::kInclination, "180", "You MUST ENTER a Decimal", 17},
      {Parameter::kEccentricity, "1.5", "Eccentricity must be a", 17},
      {Parameter::kEccentricity, "-.5", "Eccentricity must be a", 17},
      {Parameter::kMeanMotion, "0.4", "Value entered out of", 17},
      {Parameter::kMeanMotion, "17.1", "Value entered out of", 17},
      {Parameter::kMeanMotion, "15", "Value entered out of", 17},
      {Parameter::kDecayRate, "1.5", "Drag Factor must be a", 17},
      {Parameter::kDecayRate, "12", "Drag Factor must be a", 17},
      {Parameter::kEpoch, "9374.25", "You MUST at least ENTER", 18},
      {Parameter::kEpoch, "3/15/93 06:00:00.000000", "You MUST at least ENTER", 18},
      {Parameter::kEpoch, "13/15/93 06:00:00.000000", "You MUST at least ENTER", 18},
      {Parameter::kEpoch, "02/00/93 06:00:00.000000", "You MUST at least ENTER", 18},
      {Parameter::kEpoch, "02/15/93 24:00:00.000000", "You MUST at least ENTER", 18},
      {Parameter::kEpoch, "02/15/93 06:60:00.000000", "You MUST at least ENTER", 18},
      {Parameter::kEpoch, "02/15/93 06:00:6.0000000", "You MUST at least ENTER", 18},
      {Parameter::kEpoch, "02/15/93 06:00:60.000000", "You MUST at least ENTER", 18},
  };
  for (const auto& c : cases) {
    const EntryOutcome outcome = ApplyEntry(c.parameter, c.entry, kEntrySet);
    EXPECT_FALSE(outcome.placed) << c.entry;
    const EntryMessage message = MessageOf(outcome.refusal);
    ASSERT_FALSE(message.lines.empty()) << c.entry;
    EXPECT_EQ(message.lines.front().row, 12) << c.entry;
    EXPECT_EQ(message.lines.front().text, c.first_line) << c.entry;
    EXPECT_EQ(message.clear_to, c.clear_to) << c.entry;
    EXPECT_EQ(outcome.copy.line1, kEntrySet.line1) << c.entry;
    EXPECT_EQ(outcome.copy.line2, kEntrySet.line2) << c.entry;
  }
  const EntryOutcome catalog = ApplyEntry(Parameter::kCatalogNumber, "123", kEntrySet);
  EXPECT_EQ(MessageOf(catalog.refusal).lines[1].text, "Record Length --  5  Characters.");
  EXPECT_EQ(MessageOf(ApplyEntry(Parameter::kInclination, "181.", kEntrySet).refusal).lines[3].text,
            "between 0 and 180");
  EXPECT_EQ(MessageOf(ApplyEntry(Parameter::kMeanAnomaly, "361.", kEntrySet).refusal).lines[3].text,
            "between 0 and 360");
}

}  // namespace
}  // namespace quarvo
