/*
 * Checks the sort of an element table by one key, together with the key lookup and the rule for
 * short file names. A letter becomes a SortKey, SortValue reads that key's number from a set's
 * columns, and GapSortSets reorders the table it is given. Small tables are built out of order,
 * sorted, and compared through Names. Two larger runs cover the sort at length: one tests that
 * neighbours ascend, the other compares the result with PlainShellSort, a slow reference kept
 * here, so that even the order of equal keys is fixed.
 */
#include "tools/gap_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/catalogue.h"
#include "support/test_sets.h"
#include "text/text.h"
#include "tools/short_file_name.h"
#include "tools/sort_key.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The names in table order. They are held padded with blanks, so the padding is cut before they
// are compared with short literals.
std::vector<std::string> Names(const ElementTable& table) {
  std::vector<std::string> names;
  for (const auto& set : table.sets()) names.push_back(TrimRight(set.name));
  return names;
}

TEST(SortKey, ElevenLettersWithTheirLogNames) {
  const std::pair<char, std::string_view> cases[] = {
      {'E', "Epochday"},           {'D', "Drag"},           {'I', "Inclination"},
      {'X', "Eccentricity"},       {'P', "Arg of Perigee"}, {'A', "Mean Anomaly"},
      {'M', "Mean Motion"},        {'O', "Epoch Orbit"},    {'C', "Catalog Number"},
      {'U', "Element Set Number"}, {'N', "Satellite Name"},
  };
  for (const auto& [letter, name] : cases) {
    auto key = SortKeyForLetter(letter);
    ASSERT_TRUE(key.has_value()) << letter;
    EXPECT_EQ(SortKeyName(*key), name);
  }
  // The lookup is exact about case: 'E' is a key and 'e' is not. A caller that accepts small
  // letters has to raise them first.
  for (char letter : {'Q', 'R', 'S', 'e', 'Z'}) EXPECT_FALSE(SortKeyForLetter(letter).has_value()) << letter;
}

TEST(SortKey, EachKeyReadsItsOwnColumns) {
  auto lines = SetLines({.catalog = "12345",
                         .epoch = "99123.25000000",
                         .drag = "-.00012345",
                         .inclination = " 98.7654",
                         .eccentricity = "0012345",
                         .mean_motion = "14.25000000"});
  ElementSet set = ElementSet::From(lines[0], lines[1], lines[2]);
  // Offsets count from 0, so 64 is column 65 of the line. Each replacement is as long as the
  // columns it covers; a shorter or longer one would shift the columns after it and spoil the
  // other keys.
  set.line1.replace(64, 4, "1987");
  set.line2.replace(34, 8, "123.4567");
  set.line2.replace(43, 8, "234.5678");
  set.line2.replace(63, 5, "54321");
  // The eccentricity field "0012345" is expected as 12345, without its implied decimal point. The
  // field has a fixed width, so the order is the same either way.
  const std::pair<SortKey, double> cases[] = {
      {SortKey::kEpochDay, 99123.25},     {SortKey::kFirstDerivative, -0.00012345},
      {SortKey::kInclination, 98.7654},   {SortKey::kEccentricity, 12345},
      {SortKey::kArgOfPerigee, 123.4567}, {SortKey::kMeanAnomaly, 234.5678},
      {SortKey::kMeanMotion, 14.25},      {SortKey::kEpochOrbit, 54321},
      {SortKey::kCatalogNumber, 12345},   {SortKey::kSetNumber, 1987},
  };
  for (const auto& [key, value] : cases) EXPECT_DOUBLE_EQ(SortValue(set, key), value) << SortKeyName(key);
}

TEST(SortKey, CatalogNumbersOfTheAlpha5FormComeAfter99999) {
  // A capital letter other than I and O stands for 10 to 33 ten-thousands; anything else in
  // the columns reads as a number, as before.
  const std::pair<const char*, double> cases[] = {
      {"00005", 5},      {"99999", 99999},  {"A0000", 100000}, {"A0001", 100001}, {"H9999", 179999},
      {"J0000", 180000}, {"N0000", 220000}, {"P0000", 230000}, {"Z9999", 339999}, {"I0001", 0},
      {"O0001", 0},      {"a0001", 0},      {"A 001", 0},      {" 1234", 1234},
  };
  for (const auto& [catalog, value] : cases) {
    auto lines = SetLines({.catalog = catalog});
    EXPECT_DOUBLE_EQ(SortValue(ElementSet::From(lines[0], lines[1], lines[2]), SortKey::kCatalogNumber), value)
        << catalog;
  }
  ElementTable table = TableOf({{.name = "B0002", .catalog = "B0002"},
                                {.name = "99999", .catalog = "99999"},
                                {.name = "A0001", .catalog = "A0001"},
                                {.name = "00042", .catalog = "00042"}});
  GapSortSets(table, SortKey::kCatalogNumber);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"00042", "99999", "A0001", "B0002"}));
}

TEST(GapSort, OrdersByNumberWithBlankFieldsAsZero) {
  // The blank field reads as 0 and so comes before 1.0. The sets start out of order, so a sort
  // that did nothing would fail.
  ElementTable table = TableOf({{.name = "C", .mean_motion = "15.00000000"},
                                {.name = "A", .mean_motion = "01.00000000"},
                                {.name = "BLANK", .mean_motion = "           "},
                                {.name = "B", .mean_motion = "02.50000000"}});
  GapSortSets(table, SortKey::kMeanMotion);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"BLANK", "A", "B", "C"}));
}

TEST(GapSort, EpochYearCountsBeforeTheDayAnd99After00) {
  // The epoch is compared as one number with the two-digit year in front: 300 < 18001.25 < 18001.5
  // < 99010. The century plays no part, which is why 99 ends up last.
  ElementTable table = TableOf({{.name = "99-10", .epoch = "99010.00000000"},
                                {.name = "00-300", .epoch = "00300.00000000"},
                                {.name = "18-001", .epoch = "18001.50000000"},
                                {.name = "18-001-early", .epoch = "18001.25000000"}});
  GapSortSets(table, SortKey::kEpochDay);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"00-300", "18-001-early", "18-001", "99-10"}));
}

TEST(GapSort, NamesInCodePageOrderUpperCaseFirst) {
  ElementTable table =
      TableOf({{.name = "alpha"}, {.name = "Zulu"}, {.name = "ALPHA"}, {.name = "Alpha"}, {.name = "A"}});
  GapSortSets(table, SortKey::kName);
  // The blank after "A" in the 40-character field sorts before every letter.
  EXPECT_EQ(Names(table), (std::vector<std::string>{"A", "ALPHA", "Alpha", "Zulu", "alpha"}));

  // Names alike in their first eight or sixteen characters, and characters beyond 127
  // (after every letter, as the code page orders them).
  table = TableOf({{.name = "\x81YZ"},
                   {.name = "COSMOS 2000 DEB B"},
                   {.name = "COSMOS 2000 DEB A"},
                   {.name = "COSMOS 1"},
                   {.name = "zeta"}});
  // The two DEB names share sixteen characters and differ at the seventeenth, so a comparison that
  // stopped at sixteen could leave B before A. The byte 0x81 must count as 129; taken as a signed
  // char it would be negative and come first.
  GapSortSets(table, SortKey::kName);
  EXPECT_EQ(Names(table),
            (std::vector<std::string>{"COSMOS 1", "COSMOS 2000 DEB A", "COSMOS 2000 DEB B", "zeta", "\x81YZ"}));
}

TEST(GapSort, EqualKeysAreKeptAndEverySetSurvives) {
  // Two sets with equal mean motion stay together in either order; nothing is lost.
  ElementTable table = TableOf({{.name = "FAST", .mean_motion = "16.00000000"},
                                {.name = "SAME1", .mean_motion = "14.00000000"},
                                {.name = "SLOW", .mean_motion = "10.00000000"},
                                {.name = "SAME2", .mean_motion = "14.00000000"}});
  GapSortSets(table, SortKey::kMeanMotion);
  auto names = Names(table);
  EXPECT_EQ(names[0], "SLOW");
  EXPECT_EQ(names[3], "FAST");
  EXPECT_TRUE((names[1] == "SAME1" && names[2] == "SAME2") || (names[1] == "SAME2" && names[2] == "SAME1"));
  // The lines travel with their names.
  for (const auto& set : table.sets()) {
    // Both sides are yes-or-no answers that must agree for each set: a SAME name if and only if
    // the mean motion columns hold 14. Names moved without their lines would break this.
    EXPECT_EQ(TrimRight(set.name).starts_with("SAME"), Columns(set.line2, 53, 63) == "14.00000000");
  }
}

TEST(GapSort, OneSetAndAnEmptyTableStayAsTheyAre) {
  ElementTable one = TableOf({{.name = "ONLY"}});
  GapSortSets(one, SortKey::kCatalogNumber);
  EXPECT_EQ(Names(one), std::vector<std::string>{"ONLY"});
  // The 1000 is room for sets, not a number of sets, so the table is empty and the sort has
  // nothing to compare.
  ElementTable none(1000);
  GapSortSets(none, SortKey::kName);
  EXPECT_EQ(none.count(), 0);
}

TEST(GapSort, AThousandSetsComeOutAscending) {
  // The sample sets repeated: many equal keys and long gaps.
  auto sample = SampleLines();
  ElementTable table(1000);
  for (int i = 0; i < 1000; ++i) {
    std::size_t s = static_cast<std::size_t>(i % (sample.size() / 3)) * 3;
    table.Add(ElementSet::From(sample[s], sample[s + 1], sample[s + 2]));
  }
  for (char letter : std::string("EDIXPAMOCUN")) {
    SortKey key = *SortKeyForLetter(letter);
    // A fresh copy for each key, so that no sort starts from the order the one before it left.
    ElementTable sorted = table;
    GapSortSets(sorted, key);
    ASSERT_EQ(sorted.count(), 1000);
    // at() counts from 1, so i stops at 999 and the last pair compared is 999 and 1000.
    for (int i = 1; i < 1000; ++i) {
      if (key == SortKey::kName) {
        ASSERT_LE(sorted.at(i).name, sorted.at(i + 1).name) << letter << " " << i;
      } else {
        ASSERT_LE(SortValue(sorted.at(i), key), SortValue(sorted.at(i + 1), key)) << letter << " " << i;
      }
    }
  }
}

// The passes exchanging the sets themselves, comparing their keys as they stand: the order
// of equal keys depends on the passes, so the sort must make the very same exchanges.
void PlainShellSort(ElementTable& table, SortKey key) {
  // Strictly greater, so two equal keys are not exchanged with each other. With "greater or equal"
  // they would swap in each pass, and the loop that waits for a pass without exchanges would not
  // end.
  const auto greater = [key](const ElementSet& a, const ElementSet& b) {
    if (key == SortKey::kName)
      return std::string_view(a.name.data(), a.name.size()) > std::string_view(b.name.data(), b.name.size());
    return SortValue(a, key) > SortValue(b, key);
  };
  const int n = table.count();
  // The gap halves down to 1, where neighbours are compared and the order becomes complete. With
  // the values 16, 14, 10, 14, gap 2 exchanges the first and third to give 10, 14, 16, 14, and gap
  // 1 then exchanges the last two to give 10, 14, 14, 16.
  for (int gap = n / 2; gap > 0; gap /= 2) {
    // Passes at one gap repeat until one makes no exchange. The limit n - gap keeps i + gap within
    // the table: with 4 sets and gap 2 the pairs are 1-3 and 2-4.
    for (int limit = n - gap;;) {
      // Positions start at 1, so 0 can stand for a pass without an exchange.
      int last_exchange = 0;
      for (int i = 1; i <= limit; ++i) {
        if (!greater(table.at(i), table.at(i + gap))) continue;
        std::swap(table.at(i), table.at(i + gap));
        last_exchange = i;
      }
      if (last_exchange == 0) break;
      // The pairs after the last exchange were found in order, so the next pass can stop there.
      limit = last_exchange;
    }
  }
}

TEST(GapSort, EqualKeysEndWhereThePlainPassesPutThem) {
  // 3000 sets of the 199 sample satellites (names and values standing many times over),
  // every eleventh name in small letters, so that the order of equal keys shows.
  const std::vector<std::string> lines = CatalogueLines(3000);
  ElementTable table(3000);
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    table.Add(ElementSet::From(i % 33 == 0 ? ToLower(lines[i]) : lines[i], lines[i + 1], lines[i + 2]));
  }
  for (char letter : std::string("EDIXPAMOCUN")) {
    const SortKey key = *SortKeyForLetter(letter);
    ElementTable sorted = table;
    ElementTable plain = table;
    GapSortSets(sorted, key);
    PlainShellSort(plain, key);
    // Whole sets are compared place by place, so two sets with equal keys but different names in
    // swapped places count as a failure.
    EXPECT_EQ(sorted.sets(), plain.sets()) << letter;
  }
}

TEST(ShortFileName, EightBeforeTheDotAndThreeAfter) {
  // Directories are measured too: X.TLE fits, but LONGDIRNAME has eleven letters and the path is
  // refused. The parent directory ".." passes, and so does a name with two dots such as A.B.C.
  const std::pair<std::string_view, bool> cases[] = {
      {"SORTED.TLE", true},      {"ABCDEFGH.TLE", true},
      {"ABCDEFGHI.TLE", false},  {"SORTED.TLEX", false},
      {"ABCDEFGH", true},        {"ABCDEFGHI", false},
      {"A.B.C", true},           {"..\\OUT.TLE", true},
      {"C:\\DATA\\X.TLE", true}, {"C:\\LONGDIRNAME\\X.TLE", false},
      {"DATA/SORTED.TLE", true},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(IsShortFileName(name), ok) << name;
}

}  // namespace
}  // namespace quarvo
