/*
 * Checks how an output name is made from the configured name and an epoch day: the directory stays
 * as it is, while the file name is cut at its dot or after eight characters, put in capitals and
 * given the day as three digits.
 */
#include "analysis/output_name.h"

#include <gtest/gtest.h>

#include "program/app_state.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

TEST(OutputName, EpochDayNamesTakeTheBaseOfTheFileNamePart) {
  struct Case {
    const char* output;
    int day;
    const char* expected;
  };
  const Case cases[] = {
      {"SATELE", 245, "SATELE.245"},
      {"SATELE.TLE", 245, "SATELE.245"},
      {"VERYLONGNAME.TLE", 245, "VERYLONG.245"},
      {"ABCDEFG.TLE", 245, "ABCDEFG.245"},    // the "." is the eighth character
      {"ABCDEFGH.TLE", 245, "ABCDEFGH.245"},  // the "." is the ninth: the first 8 are kept
      {"satele.tle", 7, "SATELE.007"},
      {"SATELE", 45, "SATELE.045"},
      {"SATELE", 0, "SATELE.000"},
      {"OUT/SATELE", 245, "OUT/SATELE.245"},
      {"../SATELE.TLE", 245, "../SATELE.245"},
      {"../VERYLONGNAME", 1, "../VERYLONG.001"},
      {"DATA.V2/SATELE", 245, "DATA.V2/SATELE.245"},  // a "." in the directory does not count
      {"out\\sat.tle", 245, "out\\SAT.245"},
  };
  for (const auto& c : cases) EXPECT_EQ(EpochDayFileName(c.output, c.day), c.expected) << c.output;
}

// A fresh state has the naming by day switched on, so "MyOut.tle" becomes "MYOUT.245". Switched
// off, the day is ignored and even the letter case stays.
TEST(OutputName, WithoutEpochDayNamingTheNameIsUsedAsSet) {
  AppState state;
  state.config.output_file = "MyOut.tle";
  EXPECT_EQ(SelectiveOutputName(state.config, 245), "MYOUT.245");
  state.config.epoch_day_extension = false;
  EXPECT_EQ(SelectiveOutputName(state.config, 245), "MyOut.tle");
}

}  // namespace
}  // namespace quarvo
