// The log's report of the digits OMM values lose in the two-line columns.
#include "services/omm_loss_report.h"

#include <gtest/gtest.h>

#include "core/omm_file_reader.h"
#include "services/log_file.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::ReadLines;
using testing::TempDir;

// Two records with more digits than the two-line columns hold, one that fits them.
constexpr std::string_view kRecords =
    R"([{"OBJECT_NAME":"A","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.4723","MEAN_MOTION":10.848691638,)"
    R"("ECCENTRICITY":0.1845686,"INCLINATION":34.24431,"RA_OF_ASC_NODE":225.5254,"ARG_OF_PERICENTER":162.2516,)"
    R"("MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":5,"ELEMENT_SET_NO":999,)"
    R"("REV_AT_EPOCH":21814,"BSTAR":-2.24831e-05,"MEAN_MOTION_DOT":-1.6e-07,"MEAN_MOTION_DDOT":0},)"
    R"({"OBJECT_NAME":"B","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320","MEAN_MOTION":10.84869164,)"
    R"("ECCENTRICITY":0.1845686,"INCLINATION":34.2443,"RA_OF_ASC_NODE":225.5254,"ARG_OF_PERICENTER":162.2516,)"
    R"("MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":6,"ELEMENT_SET_NO":999,)"
    R"("REV_AT_EPOCH":21814,"BSTAR":-2.2483e-05,"MEAN_MOTION_DOT":-1.6e-07,"MEAN_MOTION_DDOT":0},)"
    R"({"OBJECT_NAME":"C","OBJECT_ID":"1958-002B","EPOCH":"2020-10-13T04:52:48.472320","MEAN_MOTION":10.848691644,)"
    R"("ECCENTRICITY":0.1845686,"INCLINATION":34.24426,"RA_OF_ASC_NODE":225.5254,"ARG_OF_PERICENTER":162.2516,)"
    R"("MEAN_ANOMALY":205.2356,"EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":7,"ELEMENT_SET_NO":999,)"
    R"("REV_AT_EPOCH":21814,"BSTAR":-2.2483e-05,"MEAN_MOTION_DOT":-1.6e-07,"MEAN_MOTION_DDOT":0}])";

// The epoch of A is 17568.4723 seconds into its day, or 0.20333879977 days; eight decimals give
// 0.20333880, a change of 2.31E-10. The inclinations of A and C both round to 34.2443, moving by
// 1E-05 and 4E-05, and only the larger change is printed. Mean motion moves by 2E-09 and 4E-09 in
// the same two sets, BSTAR by 1E-10 in A alone. B adds to no count.
TEST(LogOmmLosses, SaysPerKindHowManySetsLostDigitsAndTheLargestChange) {
  TempDir dir;
  ElementTable table(kTableCapacity);
  ASSERT_EQ(ReadOmmSets(kRecords, OmmForm::kJson, table).sets, 3);
  AppState state;
  LogOmmLosses(state.config, state.run, table.sets(), OutputFormat::kNasa);
  const std::vector<std::string> log = ReadLines(state.config.log_file);
  // The report is read as the last six lines of the log, whatever was logged ahead of it. The
  // assertion stops the test before log.end() - 6 could point ahead of the first line.
  ASSERT_GE(log.size(), 6u);
  const std::vector<std::string> report(log.end() - 6, log.end());
  EXPECT_EQ(report[0], "    OMM values rounded into the two-line columns:");
  EXPECT_EQ(report[1], "      EPOCH             1 set lost digits, largest change 2.31E-10 days");
  EXPECT_EQ(report[2], "      angles            2 sets lost digits, largest change 4E-05 degrees");
  EXPECT_EQ(report[3], "      MEAN_MOTION       2 sets lost digits, largest change 4E-09 revs per day");
  EXPECT_EQ(report[4], "      BSTAR             1 set lost digits, largest change 1E-10 per earth radius");
  EXPECT_EQ(report[5], SeparatorLine());
}

TEST(LogOmmLosses, SaysNothingForAnOmmOutputOrSetsThatLostNothing) {
  TempDir dir;
  ElementTable table(kTableCapacity);
  ASSERT_EQ(ReadOmmSets(kRecords, OmmForm::kJson, table).sets, 3);
  AppState state;
  LogOmmLosses(state.config, state.run, table.sets(), OutputFormat::kJson);
  // Position 2 is record B, since the table counts from 1. Its epoch is exactly 0.2033388 days, so
  // the two-line columns keep it whole.
  std::vector<ElementSet> kept_all = {table.at(2)};
  LogOmmLosses(state.config, state.run, kept_all, OutputFormat::kAmsat);
  // A set built from A's two lines has no OMM values to compare with, so nothing is reported
  // although record A itself lost digits.
  const ElementSet plain = ElementSet::From("A", table.at(1).line1, table.at(1).line2);  // no record
  LogOmmLosses(state.config, state.run, std::vector<const ElementSet*>{&plain}, OutputFormat::kNasa);
  // One check serves all three calls: with nothing to say, the log is not even created.
  EXPECT_FALSE(testing::FileExists(state.config.log_file));
}

}  // namespace
}  // namespace quarvo
