/*
 * Checks that FindDuplicates leaves one set for a catalog number, the one with the latest epoch,
 * at the place where that number first stood. The tests build small tables with TableOf and read
 * both parts of the result: kept, the surviving sets in order, and entries, the texts that list
 * the repeated numbers. The two can follow different sets: an entry is named after the first set
 * of its number, whichever set is kept.
 */
#include "analysis/duplicates.h"

#include <gtest/gtest.h>

#include "support/test_sets.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

TEST(FindDuplicates, TheLatestSetStandsAtThePlaceOfTheFirst) {
  ElementTable table = TableOf({{.name = "FIRST OF THREE", .catalog = "11111", .epoch = "92100.50000000"},
                                {.name = "OTHER", .catalog = "22222"},
                                {.name = "SECOND OF THREE", .catalog = "11111", .epoch = "92101.25000000"},
                                {.name = "THIRD OF THREE", .catalog = "11111", .epoch = "91300.00000000"}});
  DuplicateResult result = FindDuplicates(table);
  ASSERT_EQ(result.kept.size(), 2u);
  EXPECT_EQ(TrimRight(result.kept[0].name), "SECOND OF THREE");
  EXPECT_EQ(Columns(result.kept[0].line1, 19, 32), "92101.25000000");
  EXPECT_EQ(TrimRight(result.kept[1].name), "OTHER");
  // The name has 14 characters, so 6 blanks fill its field of 20.
  EXPECT_EQ(result.entries, std::vector<std::string>{"11111:FIRST OF THREE" + std::string(6, ' ')});
}

TEST(FindDuplicates, EpochTiesAndTheTwoDigitYear) {
  struct Case {
    const char* what;
    std::string first_epoch, second_epoch;
    std::string kept;
  };
  // The two-digit year counts as a plain number without a century: 99001 stays ahead of 00365,
  // though 1999 comes before 2000. A set must be strictly later to replace the one before it.
  const Case cases[] = {
      {"the very same epoch keeps the first", "18100.50000000", "18100.50000000", "A"},
      {"99 is later than 00", "99001.00000000", "00365.00000000", "A"},
      {"the later day wins within a year", "18100.50000000", "18100.50000001", "B"},
  };
  for (const auto& c : cases) {
    ElementTable table = TableOf({{.name = "A", .catalog = " 1234", .epoch = c.first_epoch},
                                  {.name = "B", .catalog = " 1234", .epoch = c.second_epoch}});
    DuplicateResult result = FindDuplicates(table);
    ASSERT_EQ(result.kept.size(), 1u) << c.what;
    EXPECT_EQ(TrimRight(result.kept[0].name), c.kept) << c.what;
    EXPECT_EQ(result.entries, std::vector<std::string>{" 1234:A" + std::string(19, ' ')}) << c.what;
  }
}

TEST(FindDuplicates, CatalogNumbersCompareAsText) {
  // " 1234" and "01234" are different texts, so no duplicate.
  ElementTable table = TableOf({{.name = "A", .catalog = " 1234"}, {.name = "B", .catalog = "01234"}});
  DuplicateResult result = FindDuplicates(table);
  EXPECT_TRUE(result.entries.empty());
  EXPECT_EQ(result.kept.size(), 2u);
}

TEST(FindDuplicates, TheEntryTakesTwentyCharactersOfTheName) {
  ElementTable table = TableOf(
      {{.name = "A NAME OF MORE THAN TWENTY CHARACTERS", .catalog = "00005"}, {.name = "X", .catalog = "00005"}});
  // The cut falls after the blank behind THAN, and that blank stays.
  EXPECT_EQ(FindDuplicates(table).entries, std::vector<std::string>{"00005:A NAME OF MORE THAN "});
}

}  // namespace
}  // namespace quarvo
