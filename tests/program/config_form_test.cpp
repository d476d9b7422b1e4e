/*
 * Checks the texts the configuration form shows and the steps its values take, by calling the
 * helpers directly with row and colour numbers. The value tests fill a Config in memory and
 * compare the returned text exactly, padding spaces included. The stepping tests concentrate on
 * the ends of each range, where a step has to come round to the other end.
 */
#include "program/config_form.h"

#include <gtest/gtest.h>

#include <string>

#include "services/config.h"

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
  Config working;
  working.utc_offset = -5.5f;
  working.input_file = "ELEMENTS.TLE";
  working.limits.min_mean_motion = "13";
  working.limits.max_inclination = "152";
  working.colors.main.fg = 14;
  working.colors.main.bg = 1;
  working.colors.border.fg = 0;
  working.colors.border.bg = 7;
  working.output_format = OutputFormat::kAmsat;
  working.epoch_day_extension = false;
  working.select_active = true;
  // A number keeps a place for the sign in front and a space behind: -5.5 gives "-5.5 " and 0
  // gives " 0 ".
  EXPECT_EQ(ConfigValueText(4, working), "-5.5 ");
  EXPECT_EQ(ConfigValueText(5, working), "ELEMENTS.TLE");
  EXPECT_EQ(ConfigValueText(7, working), "AMSAT FORMAT");
  // The leading space makes NO as wide as YES.
  EXPECT_EQ(ConfigValueText(8, working), " NO");
  EXPECT_EQ(ConfigValueText(11, working), "YES");
  EXPECT_EQ(ConfigValueText(12, working), "13 Revs per Day");
  EXPECT_EQ(ConfigValueText(15, working), "152 Degrees");
  // The foreground name comes first, then the background: 14 and 1 give BRIGHT YELLOW+BLUE.
  EXPECT_EQ(ConfigValueText(16, working), "BRIGHT YELLOW+BLUE");
  EXPECT_EQ(ConfigValueText(18, working), "BLACK+WHITE");
  working.output_format = OutputFormat::kNasa;
  working.utc_offset = 0;
  EXPECT_EQ(ConfigValueText(4, working), " 0 ");
  EXPECT_EQ(ConfigValueText(7, working), "NASA 2-LINE ");
}

TEST(ConfigForm, ColourStepsWrapAround) {
  EXPECT_EQ(StepForeground(0, -1), 15);
  EXPECT_EQ(StepForeground(15, 1), 0);
  // Foregrounds run from 0 to 15, so 7 must go on to 8; only backgrounds wrap after 7.
  EXPECT_EQ(StepForeground(7, 1), 8);
  EXPECT_EQ(StepBackground(0, -1), 7);
  EXPECT_EQ(StepBackground(7, 1), 0);
  EXPECT_EQ(ColorName(8), "GREY");
  EXPECT_EQ(ColorName(13), "BRIGHT MAGENTA");
}

TEST(ConfigForm, RowSevenStepsThroughTheSixFormatsAndShowsEach) {
  const std::pair<OutputFormat, std::string> steps[] = {
      {OutputFormat::kNasa, "NASA 2-LINE "}, {OutputFormat::kAmsat, "AMSAT FORMAT"},
      {OutputFormat::kCsv, "OMM CSV     "},  {OutputFormat::kJson, "OMM JSON    "},
      {OutputFormat::kXml, "OMM XML     "},  {OutputFormat::kKvn, "OMM KVN     "},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    // The modulo closes the cycle: at i = 5 the expected successor is steps[0], so kKvn leads back
    // to kNasa.
    EXPECT_EQ(NextOutputFormat(steps[i].first), steps[(i + 1) % std::size(steps)].first);
    Config config;
    config.output_format = steps[i].first;
    EXPECT_EQ(ConfigValueText(7, config), steps[i].second);
  }
}

}  // namespace
}  // namespace quarvo
