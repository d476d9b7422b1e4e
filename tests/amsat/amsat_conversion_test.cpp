// The conversion of AMSAT sets without a screen: the NASA text, the report and what it tells
// its screen as it goes.
#include "amsat/amsat_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/checksum.h"
#include "screen/progress_mark.h"
#include "support/amsat_sets.h"
#include "support/harness.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::AmsatFileLines;
using testing::Crlf;
using testing::SampleLines;

// The lines of a text of CR LF lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

// What the conversion told its screen, in order.
struct Told {
  std::vector<std::tuple<std::string, int, char>> sets;  // the set's name, converted, mark
  std::vector<std::string> notices;
  ConversionProgress Progress() {
    return {.set = [this](const ElementSet& set, int converted,
                          char mark) { sets.emplace_back(set.name.str(), converted, mark); },
            .notice = [this](std::string_view notice) { notices.emplace_back(notice); }};
  }
};

TEST(ConvertAmsatSets, GivesTheNasaTextWithFreshDigitsAndTellsTheFirstAndTheLastSet) {
  const int sets = kDrawEvery + 3;
  const std::vector<std::string> nasa = testing::RepeatedSampleLines(sets);
  const std::vector<std::string> amsat = AmsatFileLines(nasa);
  AmsatSetReader reader(amsat);
  Told told;
  const Conversion conversion = ConvertAmsatSets(reader, kPlusValueDefault, told.Progress());

  EXPECT_EQ(conversion.converted, sets);
  EXPECT_EQ(conversion.errors, 0);
  EXPECT_TRUE(conversion.notes.empty());
  const std::vector<std::string> lines = LinesOf(conversion.output);
  ASSERT_EQ(lines.size(), nasa.size());
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    EXPECT_EQ(lines[i], nasa[i]);
    EXPECT_TRUE(PassesChecksum(lines[i + 1], kPlusValueDefault)) << lines[i + 1];
    EXPECT_TRUE(PassesChecksum(lines[i + 2], kPlusValueDefault)) << lines[i + 2];
    EXPECT_EQ(lines[i + 1].substr(18, 14), nasa[i + 1].substr(18, 14));  // the epoch
    EXPECT_EQ(lines[i + 2].substr(0, 68), nasa[i + 2].substr(0, 68));    // line 2 has every field
  }
  const auto name = [&](int set) { return FitWidth(nasa[static_cast<std::size_t>(set - 1) * 3], kNameWidth); };
  EXPECT_EQ(told.sets, (std::vector<std::tuple<std::string, int, char>>{
                           {name(1), 1, '|'}, {name(kDrawEvery + 1), kDrawEvery + 1, '|'}, {name(sets), sets, '-'}}));
  EXPECT_TRUE(told.notices.empty());
}

TEST(ConvertAmsatSets, ASetNotConvertedIsNotedAndToldAndTheNextOneIsConverted) {
  const std::vector<std::string> clean = AmsatFileLines(SampleLines(4));
  AmsatSetReader clean_reader(clean);
  const std::vector<std::string> converted = LinesOf(ConvertAmsatSets(clean_reader, kPlusValueDefault, {}).output);
  std::vector<std::string> amsat = clean;
  amsat[2] = "Epoch Time:      2018020.928827";  // the first set's epoch without its point
  amsat.erase(amsat.begin() + 13 + 5);           // the second set loses its RA of Node line
  amsat.resize(amsat.size() - 3);                // the fourth is cut short
  AmsatSetReader reader(amsat);
  Told told;
  const Conversion conversion = ConvertAmsatSets(reader, kPlusValueDefault, told.Progress());

  const std::vector<std::string> sample = SampleLines(4);
  EXPECT_EQ(conversion.converted, 1);
  EXPECT_EQ(conversion.errors, 2);  // a bad epoch is skipped, but is not an error
  EXPECT_EQ(conversion.output, Crlf({converted[6], converted[7], converted[8]}));
  EXPECT_EQ(conversion.notes,
            (std::vector<std::string>{
                "     bad format Epoch day -- " + sample[0] + " not converted",
                "     line 19 does not carry RA -- " + sample[3] + " not converted",
                "     Input File ends at line 48 inside the set of " + sample[9] + " -- not converted",
            }));
  EXPECT_EQ(told.notices, (std::vector<std::string>{"bad format Epoch day  " + sample[0],
                                                    "Input File ends at line 48 inside the set of " + sample[9]}));
  ASSERT_EQ(told.sets.size(), 1u);
  EXPECT_EQ(std::get<0>(told.sets[0]), FitWidth(sample[6], kNameWidth));
}

}  // namespace
}  // namespace quarvo
