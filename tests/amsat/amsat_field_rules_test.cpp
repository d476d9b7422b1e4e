#include "amsat/amsat_field_rules.h"

#include <gtest/gtest.h>

namespace quarvo {
namespace {

struct Case {
  const char* value;
  const char* columns;
};

void ExpectRule(std::string (*rule)(std::string_view), std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(rule(c.value), c.columns) << "value \"" << c.value << "\"";
}

TEST(AmsatFieldRules, AnglesStandWithTheirPointInTheFourthPlace) {
  ExpectRule(AngleColumns, {
                               {"98.7654", " 98.7654"},
                               {"5.12", "  5.1200"},
                               {"123.4", "123.4000"},
                               {"98.76543", " 98.7654"},  // cut to the eight columns
                               {".5", "   .5"},           // the template's zeros follow
                               // A unit behind the number is not carried into the columns.
                               {"5.1 deg", "  5.1"},
                               {"101.6660 deg", "101.6660"},
                               // Whole degrees are degrees, not ten times as many.
                               {"98", " 98."},
                               {"", ""},
                           });
}

TEST(AmsatFieldRules, EccentricityLosesItsLeadingPointOrZeroPoint) {
  ExpectRule(EccentricityColumns, {
                                      {".0012345", "0012345"},
                                      {"0.0012345", "0012345"},
                                      {"0012345", "0012345"},
                                      {".6", "6000000"},
                                      {"0.6", "6000000"},
                                      {"", "0000000"},
                                  });
}

TEST(AmsatFieldRules, DecayRateFillsTheTenColumnsOfLine1) {
  ExpectRule(DecayRateColumns, {
                                   {"1.2345E-04", " .00012345"},
                                   {"-2.1E-05", "-.00002100"},
                                   {".0001234", " .00012340"},
                                   {"-.00012345", "-.00012345"},
                                   {"-.00000031 rev/day^2", "-.00000031"},
                                   {".00000070 rev/day^2", " .00000070"},
                                   {"1.2e-3", " .00120000"},  // any letter case, one exponent digit
                                   {"1.5E-01", " .15000000"},
                                   {"", ""},
                               });
}

TEST(AmsatFieldRules, WholeNumbersAreFilledToTheirWidths) {
  ExpectRule(CatalogColumns, {{"5", "00005"}, {"25544", "25544"}, {"7530 (AO-7)", "07530"}, {"", "00000"}});
  ExpectRule(ElementSetColumns, {{"7", "007"}, {"99", "099"}, {"999", "999"}, {"1234", "123"}, {"", ""}});
  ExpectRule(RevolutionColumns, {{"12", "   12"}, {"97591", "97591"}, {"", ""}});
  ExpectRule(MeanMotionColumns, {{"1.00273791", " 1.00273791"}, {"12.53630761 rev/day", "12.53630761"}});
}

TEST(AmsatFieldRules, TheEpochNeedsItsPointAsSixthCharacter) {
  EXPECT_TRUE(HasEpochFormat("18020.92882759"));
  EXPECT_TRUE(HasEpochFormat("18020."));
  EXPECT_FALSE(HasEpochFormat("2018020.9288"));
  EXPECT_FALSE(HasEpochFormat("18020"));
  EXPECT_FALSE(HasEpochFormat(""));
  EXPECT_EQ(EpochColumns("18020.92882759123"), "18020.92882759");
}

}  // namespace
}  // namespace quarvo
