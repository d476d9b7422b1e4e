// The one choice of output form: NASA two-line or AMSAT lines for the same sets.
#include "core/element_file_lines.h"

#include <gtest/gtest.h>

#include "core/amsat_writer.h"
#include "core/element_file_writer.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Crlf;

// Puts no separator between sets, so the line ends in the expected texts must all come from
// AppendElementText.
std::string ElementFileText(const std::vector<ElementSet>& sets, ElementFormat format) {
  std::string text;
  for (const ElementSet& set : sets) AppendElementText(text, set, format);
  return text;
}

TEST(AppendElementText, WritesTheSetsInTheChosenForm) {
  const std::vector<std::string> sample = testing::SampleLines(2);
  // The blanks after RENAMED must not reach either output form; both expected texts below hold the
  // bare name.
  const std::vector<ElementSet> sets = {ElementSet::From("RENAMED  ", sample[1], sample[2]),
                                        ElementSet::From(sample[3], sample[4], sample[5])};
  EXPECT_EQ(ElementFileText(sets, ElementFormat::kNasa),
            Crlf({"RENAMED", sample[1], sample[2], sample[3], sample[4], sample[5]}));
  EXPECT_EQ(ElementFileText(sets, ElementFormat::kNasa), Crlf(NasaLines(sets)));

  // The expected text is built set by set: the lines of the second set follow those of the first,
  // with nothing between them.
  std::vector<std::string> amsat = AmsatLines("RENAMED", sample[1], sample[2]);
  for (auto& line : AmsatLines(sample[3], sample[4], sample[5])) amsat.push_back(line);
  const std::string text = ElementFileText(sets, ElementFormat::kAmsat);
  EXPECT_EQ(text, Crlf(amsat));
  // 20 characters are the 11 of "Satellite: ", the 7 of RENAMED and the line end, so a blank kept
  // after the name would show.
  EXPECT_EQ(text.substr(0, 20), "Satellite: RENAMED\r\n");
}

}  // namespace
}  // namespace quarvo
