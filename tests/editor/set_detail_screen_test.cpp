#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "screen/keys.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

TEST(SetDetailScreen, FieldsAndDerivedValues) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  run.Keys({"E", "T"});
  run.Run();
  const std::pair<int, std::string> values[] = {
      {10, " Reference Time: 01-21-18 12:00:00 "},   {11, " Reference Epochday: 18 21.5  "},
      {12, " Elem. Set Age:     1.0000 days old  "}, {14, " EpochTime: 01-20-18 12:00:00.0      "},
      {15, " Perigee Altitude:    420 kilometers "}, {16, " Apogee  Altitude:    427 kilometers "},
      {17, " Orbit Period:  1 hr 32 min 54.2 sec "}, {19, " Est. Age:  0 years  16 days         "},
  };
  for (const auto& [row, text] : values) EXPECT_TRUE(run.Shown(row, 42, text)) << row;
  EXPECT_TRUE(run.Shown(17, 1, "      Mean Motion:  15.50000000"));
  EXPECT_TRUE(run.Shown(14, 1, "     Eccentricity:  .0005000"));
  EXPECT_TRUE(run.Shown(5, 5, "1 25544U 98067A   18020.50000000"));
  EXPECT_TRUE(run.Shown(23, 33, "(P)rint Element Set"));
  // T marks the set: the indicator on row 4 in the reverse pair, and the mark in the list.
  EXPECT_TRUE(run.Shown(4, 29, " Marked Element Set "));
  EXPECT_EQ(run.Text(6, 3, 3), "-->");
}

TEST(SetDetailScreen, SecondsBelowATenthInPlainForm) {
  EditorRun run;
  EditorSet set;
  set.epoch = "18020.86666752";
  run.WriteInput({set});
  run.Keys({"E", "x"});
  run.Run();
  EXPECT_TRUE(run.Shown(14, 42, " EpochTime: 01-20-18 20:48:00.073728 "));
}

TEST(SetDetailScreen, ZeroMeanMotionOrEccentricityAndAgesOutOfRange) {
  EditorRun run;
  EditorSet still;
  still.mean_motion = "00.00000000";
  still.epoch = "02021.50000000";  // sixteen years back
  EditorSet round;
  round.eccentricity = "0000000";
  round.epoch = "20021.50000000";  // two years ahead: still shown
  run.WriteInput({still, round});
  run.Keys({"E", keys::kDown});
  run.Run();
  EXPECT_TRUE(run.Shown(15, 42, "Chk ElSet - A Value was either"));
  EXPECT_TRUE(run.Shown(16, 42, "equal to zero or nonexistant"));
  EXPECT_TRUE(run.Shown(12, 42, "     Elapsed time out of Range       "));
  EXPECT_TRUE(run.Shown(12, 42, " Elem. Set Age:  -730.0000 days old  "));
  // Without a mean motion there is no period and no age in orbit.
  bool blank_period = false;
  for (const auto& rows : run.terminal.screens()) {
    if (Mid(rows[14], 42, 9) == "Chk ElSet" && Mid(rows[11], 42, 10) == "     Elaps") {
      blank_period = Mid(rows[16], 42, 37) == std::string(37, ' ') && Mid(rows[18], 42, 37) == std::string(37, ' ');
    }
  }
  EXPECT_TRUE(blank_period);
  // The second set has a period but no altitudes.
  EXPECT_TRUE(run.Shown(17, 42, " Orbit Period:  1 hr 32 min 54.2 sec "));
}

TEST(SetDetailScreen, SteppingMovesTheSelectorsCursor) {
  {
    EditorRun run;  // Down from the last entry of a page, then Esc: the next page, cursor on its first set
    run.WriteInput(NumberedSets(40));
    run.Keys({keys::kRight, keys::kRight});
    for (int i = 0; i < 12; ++i) run.Keys({keys::kDown});
    run.Keys({"\r", keys::kDown, keys::kEsc});
    run.Run();
    EXPECT_TRUE(run.Shown(4, 5, "SAT 40"));
    EXPECT_EQ(run.Text(6, 7, 17), "10040:SAT 40     ");
    EXPECT_EQ(run.screen.CellAt(6, 7).fg, 1);
    EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:  40");
  }
  {
    EditorRun run;  // Up from set 1 and Down from the last set change nothing
    run.WriteInput(NumberedSets(2));
    run.Keys({"E", keys::kUp, keys::kLeft, keys::kDown, keys::kDown, keys::kRight, keys::kEsc});
    run.Run();
    EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:   2");
    EXPECT_EQ(run.Text(7, 7, 17), "10002:SAT 2      ");
  }
}

TEST(SetDetailScreen, QLeavesTheEditor) {
  EditorRun run;
  run.WriteInput(NumberedSets(2));
  run.Keys({"E", "Q", "A"});  // the A after Q is never read
  run.Run();
  EXPECT_EQ(run.state.run.element_count, 2);
  EXPECT_EQ(run.terminal.remaining(), 1u);
}

}  // namespace
}  // namespace quarvo
