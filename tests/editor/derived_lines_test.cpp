/*
 * Checks the twelve text rows derived from an element set, in their screen and paper forms. A
 * fixture set is turned into its three lines, parsed to an ElementSet and rendered against a fixed
 * moment, so the age row does not depend on the day of the run. The tests vary one field of the
 * set and compare rows by zero-based index.
 */
#include "editor/derived_lines.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The derived lines of a fixture set against the reference moment of 21 January 2018, noon.
std::array<std::string, 12> Lines(const EditorSet& fields, DerivedMedium medium) {
  const std::vector<std::string> lines = EditorSetLines(fields);
  const ReferenceTexts reference = MakeReferenceTexts(DateTime{2018, 1, 21, 12, 0, 0}, 0.0f);
  return DerivedLines(ElementSet::From(lines[0], lines[1], lines[2]), reference, medium);
}

TEST(DerivedLines, AnOrbitOfEccentricityZeroHasAltitudesOnlyOnPaper) {
  EditorSet round;
  // With eccentricity 0 perigee and apogee coincide, so paper shows 424 km twice while the screen
  // puts the notice in both rows. The period needs no eccentricity: 1440 / 15.5 = 92.903 minutes,
  // which is 1 hr 32 min 54.2 sec.
  round.eccentricity = "0000000";
  const auto screen = Lines(round, DerivedMedium::kScreen);
  EXPECT_EQ(screen[7], "Chk ElSet - A Value was either");
  EXPECT_EQ(screen[8], "equal to zero or nonexistant");
  EXPECT_EQ(screen[9], " Orbit Period:  1 hr 32 min 54.2 sec ");
  const auto paper = Lines(round, DerivedMedium::kPaper);
  EXPECT_EQ(paper[7], " Perigee Altitude:    424 kilometers ");
  EXPECT_EQ(paper[8], " Apogee  Altitude:    424 kilometers ");
  EXPECT_EQ(paper[9], screen[9]);
}

TEST(DerivedLines, WithoutAMeanMotionNeitherAltitudesNorPeriodNorAgeInOrbit) {
  EditorSet still;
  still.mean_motion = "00.00000000";
  const std::pair<DerivedMedium, std::string> media[] = {{DerivedMedium::kScreen, ""}, {DerivedMedium::kPaper, " "}};
  for (const auto& [medium, before] : media) {
    const auto lines = Lines(still, medium);
    EXPECT_EQ(lines[7], before + "Chk ElSet - A Value was either");
    EXPECT_EQ(lines[8], before + "equal to zero or nonexistant");
    // Period and age in orbit are empty strings on both media here, unlike rows 5 and 10 in the
    // last test, which the screen gets as 37 blanks.
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[11], "");
  }
}

TEST(DerivedLines, AnAgeOutOfRangeIsSaidOnTheScreenAndPrintedOnPaper) {
  EditorSet old;
  old.epoch = "02021.50000000";  // sixteen years back
  EXPECT_EQ(Lines(old, DerivedMedium::kScreen)[4], "     Elapsed time out of Range       ");
  // Sixteen years of 365 days would be 5840 days; an age out of range is carried as 9000 instead,
  // and paper prints that number.
  EXPECT_EQ(Lines(old, DerivedMedium::kPaper)[4], " Elem. Set Age:  9000.0000 days old   ");
}

TEST(DerivedLines, TheScreenClearsTheRowsWithoutAValueAndThePageLeavesThemEmpty) {
  const auto screen = Lines(EditorSet{}, DerivedMedium::kScreen);
  const auto paper = Lines(EditorSet{}, DerivedMedium::kPaper);
  for (std::size_t row : {5u, 10u}) {
    EXPECT_EQ(screen[row], std::string(37, ' ')) << row;
    EXPECT_EQ(paper[row], "") << row;
  }
  EXPECT_EQ(screen[1], std::string(37, '\xC4'));
  EXPECT_EQ(paper[1], std::string(37, '-'));
}

}  // namespace
}  // namespace quarvo
