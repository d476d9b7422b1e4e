// The one choice of output form: NASA two-line or AMSAT lines for the same sets.
#include "amsat/element_file_lines.h"

#include <gtest/gtest.h>

#include "amsat/amsat_writer.h"
#include "core/element_file_writer.h"
#include "support/harness.h"

namespace quarvo {
namespace {

// Compares the result with what the NASA and AMSAT writers give on their own, so the function may
// choose between the forms but add nothing.
TEST(ElementFileLines, WriteTheSetsInTheChosenForm) {
  const std::vector<std::string> sample = testing::SampleLines(2);
  const std::vector<ElementSet> sets = {ElementSet::From("RENAMED  ", sample[1], sample[2]),
                                        ElementSet::From(sample[3], sample[4], sample[5])};
  EXPECT_EQ(ElementFileLines(sets, ElementFormat::kNasa), NasaLines(sets));

  // AMSAT lines are built set by set and joined in order; the trailing blanks of the first name
  // must be gone.
  std::vector<std::string> amsat = AmsatLines("RENAMED", sample[1], sample[2]);
  for (auto& line : AmsatLines(sample[3], sample[4], sample[5])) amsat.push_back(line);
  EXPECT_EQ(ElementFileLines(sets, ElementFormat::kAmsat), amsat);
  EXPECT_EQ(ElementFileLines(sets, ElementFormat::kAmsat).front(), "Satellite: RENAMED");
}

}  // namespace
}  // namespace quarvo
