#include "program/config_form.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/app_state.h"

namespace quarvo {
namespace {

TEST(ConfigForm, LabelsPutTheColonInColumn49) {
  for (int row = kConfigFirstRow; row <= kConfigLastRow; ++row) {
    std::string label = ConfigRowAt(row).label;
    EXPECT_EQ(label.size(), 49u) << row;
    EXPECT_EQ(label.back(), ':') << row;
  }
}

TEST(ConfigForm, ValueTextsOfEveryKindOfRow) {
  AppState state;
  Config working;
  working.utc_offset = -5.5f;
  working.input_file = "ELEMENTS.TLE";
  working.min_mean_motion = "13";
  working.max_inclination = "152";
  working.main_fg = 14;
  working.main_bg = 1;
  working.border_fg = 0;
  working.border_bg = 7;
  state.output_format = OutputFormat::kAmsat;
  state.epoch_day_extension = false;
  state.select_active = true;
  EXPECT_EQ(ConfigValueText(4, working, state), "-5.5 ");
  EXPECT_EQ(ConfigValueText(5, working, state), "ELEMENTS.TLE");
  EXPECT_EQ(ConfigValueText(7, working, state), "AMSAT FORMAT");
  EXPECT_EQ(ConfigValueText(8, working, state), " NO");
  EXPECT_EQ(ConfigValueText(11, working, state), "YES");
  EXPECT_EQ(ConfigValueText(12, working, state), "13 Revs per Day");
  EXPECT_EQ(ConfigValueText(15, working, state), "152 Degrees");
  EXPECT_EQ(ConfigValueText(16, working, state), "BRIGHT YELLOW+BLUE");
  EXPECT_EQ(ConfigValueText(18, working, state), "BLACK+WHITE");
  state.output_format = OutputFormat::kNasa;
  working.utc_offset = 0;
  EXPECT_EQ(ConfigValueText(4, working, state), " 0 ");
  EXPECT_EQ(ConfigValueText(7, working, state), "NASA 2-LINE ");
}

TEST(ConfigForm, ColourStepsWrapAround) {
  EXPECT_EQ(StepForeground(0, -1), 15);
  EXPECT_EQ(StepForeground(15, 1), 0);
  EXPECT_EQ(StepForeground(7, 1), 8);
  EXPECT_EQ(StepBackground(0, -1), 7);
  EXPECT_EQ(StepBackground(7, 1), 0);
  EXPECT_EQ(ColorName(8), "GREY");
  EXPECT_EQ(ColorName(13), "BRIGHT MAGENTA");
}

TEST(ConfigForm, ASaveTakesTheFlagsInForceAndAlwaysNamesALog) {
  AppState state;
  state.output_format = OutputFormat::kAmsat;
  state.epoch_day_extension = false;
  state.select_active = true;
  Config working;
  working.output_format = OutputFormat::kNasa;
  working.log_file = "";
  Config saved = ConfigToSave(working, state);
  EXPECT_EQ(saved.output_format, OutputFormat::kAmsat);
  EXPECT_EQ(saved.epoch_day_extension, false);
  EXPECT_EQ(saved.select_active, true);
  EXPECT_EQ(saved.log_file, "QUARVO.LOG");
  EXPECT_EQ(FlippedOutputFormat(OutputFormat::kNasa), OutputFormat::kAmsat);
  EXPECT_EQ(FlippedOutputFormat(OutputFormat::kAmsat), OutputFormat::kNasa);
}

}  // namespace
}  // namespace quarvo
