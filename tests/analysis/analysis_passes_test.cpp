// The passes of the analyses without a screen: what they count, choose and write, and the
// progress they tell.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analysis/age_passes.h"
#include "analysis/statistics_passes.h"
#include "support/test_sets.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// `count` sets with the mean motion of `mean_motion`, catalog numbers from 00001.
std::vector<SetFields> SetsOf(int count, const std::string& mean_motion) {
  std::vector<SetFields> sets;
  for (int i = 1; i <= count; ++i) {
    std::string catalog = std::to_string(i);
    sets.push_back({.catalog = std::string(5 - catalog.size(), '0') + catalog, .mean_motion = mean_motion});
  }
  return sets;
}

TEST(ChooseSets, CountsOnlyTheChosenSetsAndTellsTheProgressOfTheChosen) {
  // 130 sets inside the window (its maximum included) among 70 outside it.
  std::vector<SetFields> fields = SetsOf(70, "11.00000000");
  for (const SetFields& s : SetsOf(130, "15.00000000")) fields.push_back(s);
  fields[150].epoch = "18300.75000000";
  fields[10].epoch = "19001.00000000";  // a later year, but not chosen
  const ElementTable table = TableOf(fields);
  const Candidates candidates = FindCandidates(table, nullptr);
  ProgressMark mark;
  std::vector<std::tuple<int, int, char>> calls;  // chosen, the class count, mark
  const ChosenSets chosen = ChooseSets(candidates, {12, 15, 0, 180}, true, mark, [&](const ChosenSets& c, char m) {
    calls.emplace_back(c.chosen, c.counts.mean_motion[5], m);
  });

  EXPECT_EQ(chosen.chosen, 130);
  EXPECT_EQ(chosen.counts.mean_motion[5], 130);
  EXPECT_EQ(chosen.counts.mean_motion[3], 0);
  EXPECT_EQ(chosen.latest.year, 18);
  EXPECT_EQ(chosen.latest.day, 300);
  EXPECT_EQ(calls,
            (std::vector<std::tuple<int, int, char>>{{1, 1, '|'}, {65, 65, '|'}, {129, 129, '|'}, {130, 130, '/'}}));
  // Without the filtering every set is chosen.
  EXPECT_EQ(ChooseSets(candidates, {12, 15, 0, 180}, false, mark, {}).chosen, 200);
}

TEST(PickWrittenSets, ExcludesTheMaximumsNamesTheSetsByTheirEntriesAndGoesOnWithTheMark) {
  const ElementTable table = TableOf({{.name = "FIRST", .catalog = "00001", .mean_motion = "14.00000000"},
                                      {.name = "AT THE MAXIMUM", .catalog = "00002", .mean_motion = "15.00000000"},
                                      {.name = "OWN NAME", .catalog = "00003", .mean_motion = "13.00000000"}});
  const std::vector<std::string> entries{"00003:", "00002:SECOND", "00001:  RENAMED"};
  const Candidates candidates = FindCandidates(table, &entries);
  const Limits limits{12, 15, 0, 180};
  ProgressMark mark;
  EXPECT_EQ(ChooseSets(candidates, limits, true, mark, {}).chosen, 3);
  std::vector<std::pair<int, char>> calls;
  const WrittenSets written =
      PickWrittenSets(candidates, limits, true, mark, [&](int n, char m) { calls.emplace_back(n, m); });

  ASSERT_EQ(written.count(), 2);
  EXPECT_EQ(TrimRight(written.sets[0]->name), "OWN NAME");
  EXPECT_EQ(TrimRight(written.sets[1]->name), "RENAMED");
  EXPECT_EQ(written.sets[1]->line1, table.at(1).line1);
  EXPECT_EQ(written.counts.mean_motion[4], 2);  // counted anew: the maximum is not among them
  // The selection pass took marks 1 to 3, so the writing pass goes on with the fourth.
  EXPECT_EQ(calls, (std::vector<std::pair<int, char>>{{1, '\\'}, {2, '|'}}));
}

TEST(PickWrittenSets, WithoutASelectFileWritesTheTableAsItStandsUntilASetIsLeftOut) {
  // Sets 1-3 and 5-6 inside the window, set 4 at the maximum, which the writing pass leaves out.
  std::vector<SetFields> fields = SetsOf(6, "13.00000000");
  fields[3].mean_motion = "15.00000000";
  const ElementTable table = TableOf(fields);
  const Candidates candidates = FindCandidates(table, nullptr);
  ProgressMark mark;
  const WrittenSets all = PickWrittenSets(candidates, {12, 15, 0, 180}, false, mark, {});
  EXPECT_EQ(all.all, &table);
  EXPECT_EQ(all.count(), 6);
  EXPECT_EQ(all.counts.mean_motion[4], 5);

  const WrittenSets some = PickWrittenSets(candidates, {12, 15, 0, 180}, true, mark, {});
  EXPECT_EQ(some.all, nullptr);
  EXPECT_EQ(some.sets,
            (std::vector<const ElementSet*>{&table.at(1), &table.at(2), &table.at(3), &table.at(5), &table.at(6)}));
  EXPECT_EQ(some.count(), 5);
}

// The harness day: 21 January 2018, 12:00 UTC.
const UtcEpoch kReference{18, 21.5};

TEST(CountAges, CountsEachSetIntoItsClassAndTellsTheProgress) {
  std::vector<SetFields> fields = SetsOf(130, "15.00000000");
  for (auto& s : fields) s.epoch = "18021.00000000";  // half a day old: class 1
  fields[0].epoch = "18019.50000000";                 // 2 days: class 2
  fields[129].epoch = "17200.00000000";               // older than 90 days
  const ElementTable table = TableOf(fields);
  ProgressMark mark;
  std::vector<std::tuple<int, int, char>> calls;  // counted, class 1 so far, mark
  const AgeCounts counts =
      CountAges(table, kReference, mark, [&](const AgeCounts& c, int n, char m) { calls.emplace_back(n, c[0], m); });

  EXPECT_EQ(counts[0], 128);
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[18], 1);
  EXPECT_EQ(calls,
            (std::vector<std::tuple<int, int, char>>{{1, 0, '|'}, {65, 64, '|'}, {129, 128, '|'}, {130, 128, '/'}}));
}

TEST(AgeLinePieces, GivesEachSetsAgeInTableOrderInPiecesAndGoesOnWithTheMark) {
  std::vector<SetFields> fields = {{.name = "A NAME LONGER THAN TWELVE", .catalog = "12345", .epoch = "18018.25000000"},
                                   {.name = "NEXT YEAR", .catalog = "00003", .epoch = "19001.00000000"}};
  for (const SetFields& s : SetsOf(68, "15.00000000")) fields.push_back(s);
  const ElementTable table = TableOf(fields);
  ProgressMark mark;
  CountAges(table, kReference, mark, {});
  std::vector<char> marks;
  const AgeLineProgress progress = [&](char m) { marks.push_back(m); };
  AgeLinePieces pieces(table, kReference, mark, progress);
  // Pieces of at least 100 bytes: three lines of 47 bytes each.
  std::vector<std::string> texts;
  for (std::string text; pieces.Append(text, 100); text.clear()) texts.push_back(text);
  ASSERT_EQ(texts.size(), 24u);
  EXPECT_EQ(texts[0],
            "         12345:A NAME LONGE    3.250 days old\r\n"
            "         00003:NEXT YEAR    -344.500 days old\r\n" +
                texts[0].substr(94));
  EXPECT_EQ(texts[0].size(), 141u);
  EXPECT_EQ(texts.back().size(), 47u);  // the seventieth line alone
  // The mark goes on from the count: set 1, set 65 and the last, the seventieth.
  EXPECT_EQ(marks, (std::vector<char>{'-', '-', '\\'}));
}

}  // namespace
}  // namespace quarvo
