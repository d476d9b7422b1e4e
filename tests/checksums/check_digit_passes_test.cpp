// The passes of the checks without a screen: the lines they find or change, the entries of
// their report and the progress they tell.
#include "checksums/check_digit_passes.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/checksum.h"
#include "support/checksum_fixture.h"

namespace quarvo::testing {
namespace {

ElementTable TableOfLines(const std::vector<std::string>& lines) {
  ElementTable table;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
    table.Add(ElementSet::From(lines[i], lines[i + 1], lines[i + 2]));
  return table;
}

std::string WithColumn(std::string line, int col, char c) {
  line[static_cast<std::size_t>(col - 1)] = c;
  return line;
}

// 130 sets with a wrong digit in line 1 of set 2, both lines of set 66 and line 2 of the last.
struct BrokenSets {
  std::vector<std::string> good = RepeatedSampleLines(130);
  std::vector<std::string> broken = [this] {
    std::vector<std::string> lines = good;
    for (std::size_t at : {4u, 196u, 197u, 389u}) lines[at] = BreakDigit(lines[at]);
    return lines;
  }();
  std::vector<ChecksumReportEntry> Entries() const {
    const ElementTable table = TableOfLines(good);
    return {ChecksumReportEntry::For(table.at(2)), ChecksumReportEntry::For(table.at(66)),
            ChecksumReportEntry::For(table.at(66)), ChecksumReportEntry::For(table.at(130))};
  }
};

using Calls = std::vector<std::pair<int, int>>;

TEST(CorrectCheckDigits, PutsTheComputedDigitIntoEachWrongLineAndReportsItInOrder) {
  const BrokenSets sets;
  ElementTable table = TableOfLines(sets.broken);
  Calls calls;
  const auto entries = CorrectCheckDigits(table, 0, [&](int set, int lines) { calls.emplace_back(set, lines); });

  EXPECT_EQ(entries, sets.Entries());
  EXPECT_EQ(table.sets(), TableOfLines(sets.good).sets()) << "the corrected sets, the others untouched";
  // The set number at the first set, every 64th after it and the last, with the lines
  // corrected by then.
  EXPECT_EQ(calls, (Calls{{1, 0}, {65, 1}, {129, 3}, {130, 4}}));
}

TEST(CorrectCheckDigits, ALineWhoseDigitIsMissingIsCorrectedUnlessItsDigitIsZero) {
  std::vector<std::string> lines = SampleLines(2);
  lines[1] = lines[1].substr(0, 68);  // computed digit 0: a blank reads as 0
  lines[4] = lines[4].substr(0, 68);  // computed digit 7
  ElementTable table = TableOfLines(lines);
  const auto entries = CorrectCheckDigits(table, 0, {});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], ChecksumReportEntry::For(table.at(2)));
  EXPECT_EQ(table.at(1).line1.str().substr(0, 68), lines[1]);
  EXPECT_EQ(table.at(2).line1.str(), SampleLines(2)[4]);
}

TEST(FailingLines, FindsTheLinesTheCorrectionWouldCorrectAndChangesNothing) {
  const BrokenSets sets;
  const ElementTable table = TableOfLines(sets.broken);
  Calls calls;
  EXPECT_EQ(FailingLines(table, 0, [&](int set, int lines) { calls.emplace_back(set, lines); }), sets.Entries());
  EXPECT_EQ(table.sets(), TableOfLines(sets.broken).sets());
  EXPECT_EQ(calls, (Calls{{1, 0}, {65, 1}, {129, 3}, {130, 4}}));
}

TEST(FailingLines, APlusSignCountsWithTheValueInForce) {
  std::vector<std::string> lines = SampleLines(1);
  lines[1] = WithCheckDigit(WithColumn(lines[1], 45, '+'), 1);  // right only when "+" counts 1
  const ElementTable table = TableOfLines(lines);
  EXPECT_TRUE(FailingLines(table, 1, {}).empty());
  EXPECT_EQ(FailingLines(table, 0, {}).size(), 1u);
}

TEST(StripPlusSignsFrom, EachPlusBecomesABlankAndMovesTheDigitOn) {
  std::vector<std::string> in = SampleLines(3);
  in[1] = WithColumn(WithColumn(in[1], 45, '+'), 69, '8');                      // one "+": 8 -> 9
  in[2] = WithColumn(WithColumn(WithColumn(in[2], 17, '+'), 8, '+'), 69, '8');  // two: 8 -> 9 -> 0
  in[4] = WithColumn(in[4], 69, '+');                                           // only in column 69: 1
  ElementTable table = TableOfLines(in);
  Calls calls;
  EXPECT_EQ(StripPlusSignsFrom(table, [&](int set, int lines) { calls.emplace_back(set, lines); }), 4);

  std::vector<std::string> out = in;
  out[1] = WithColumn(WithColumn(in[1], 45, ' '), 69, '9');
  out[2] = WithColumn(WithColumn(WithColumn(in[2], 17, ' '), 8, ' '), 69, '0');
  out[4] = WithColumn(in[4], 69, '1');
  EXPECT_EQ(table.sets(), TableOfLines(out).sets());
  EXPECT_EQ(calls, (Calls{{1, 3}, {3, 4}}));
}

}  // namespace
}  // namespace quarvo::testing
