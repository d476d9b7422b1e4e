// The duplicate check and the select file's search find their sets through an index from
// catalog number to set. Here each is compared with the plain form of the same search, set
// against set, on generated tables with many repeats: the same sets, at the same places, in
// the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/duplicates.h"
#include "analysis/selection.h"
#include "core/epoch.h"
#include "support/test_sets.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// A small generator of the same numbers on every run.
class Numbers {
 public:
  explicit Numbers(std::uint32_t seed) : state_(seed) {}
  std::size_t Below(std::size_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % n;
  }

 private:
  std::uint32_t state_;
};

// Catalog numbers as the search sees them (five characters of text): a few common ones, the
// letter form, leading blanks and text that is no number, so that most stand many times.
const std::vector<std::string> kCatalogs = {"25544", "00005", "A0001", "  123", "ISS (", "99999",
                                            "00000", "25545", "43013", "12345", "1234 ", "Z9999"};
// Epochs with ties, years on both sides of the century and days equal but for the fraction.
const std::vector<std::string> kEpochs = {"18010.00000000", "18010.50000000", "18011.00000000", "99365.00000000",
                                          "00001.00000000", "17365.99999999", "18010.00000000", "00000.00000000"};

ElementTable GeneratedTable(int sets, std::uint32_t seed) {
  Numbers numbers(seed);
  ElementTable table(sets);
  for (int i = 0; i < sets; ++i) {
    const auto lines = SetLines({.name = "SAT " + std::to_string(i),
                                 .catalog = kCatalogs[numbers.Below(kCatalogs.size())],
                                 .epoch = kEpochs[numbers.Below(kEpochs.size())]});
    table.Add(ElementSet::From(lines[0], lines[1], lines[2]));
  }
  return table;
}

// The check set against set: for each set H not yet in the list, H's group is every later
// set of its catalog number; the latest epoch of the group wins, of equal epochs the first.
DuplicateResult PlainDuplicates(const ElementTable& table) {
  DuplicateResult result;
  const auto& sets = table.sets();
  for (std::size_t h = 0; h < sets.size(); ++h) {
    bool listed = false;
    for (const auto& entry : result.entries) listed = listed || Left(entry, 5) == sets[h].CatalogNumber();
    if (listed) continue;
    std::size_t best = h;
    bool duplicated = false;
    for (std::size_t i = h + 1; i < sets.size(); ++i) {
      if (sets[i].CatalogNumber() != sets[h].CatalogNumber()) continue;
      duplicated = true;
      if (IsLaterEpoch(ReadEpoch(sets[i].line1), ReadEpoch(sets[best].line1))) best = i;
    }
    if (duplicated) result.entries.push_back(DuplicateEntry(sets[h]));
    result.kept.push_back(sets[best]);
  }
  return result;
}

TEST(SearchForms, TheDuplicateCheckKeepsWhatTheCheckSetAgainstSetKeeps) {
  for (const int sets : {1, 2, 7, 300, 2000}) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
      const ElementTable table = GeneratedTable(sets, seed);
      const DuplicateResult plain = PlainDuplicates(table);
      const DuplicateResult found = FindDuplicates(table);
      EXPECT_EQ(found.entries, plain.entries) << sets << " sets, seed " << seed;
      EXPECT_EQ(found.kept, plain.kept) << sets << " sets, seed " << seed;
    }
  }
}

// The select file's search as it reads: for each entry, the sets from the first on, the first
// whose line 1 columns 3-7 are the entry's first five characters.
Candidates PlainCandidates(const ElementTable& table, const std::vector<std::string>& entries) {
  Candidates result;
  for (const auto& entry : entries) {
    const ElementSet* found = nullptr;
    for (const auto& set : table.sets()) {
      if (set.Field(nasa::kCatalogNumber) == Left(entry, 5)) {
        found = &set;
        break;
      }
    }
    if (found == nullptr) {
      result.not_found.push_back(entry);
    } else {
      result.list.push_back(Candidate{found, &entry, {}});
    }
  }
  return result;
}

TEST(SearchForms, TheSelectFileChoosesWhatTheSearchFromTheFirstSetChooses) {
  // Entries by number, by a number no set has, by name (whose first five characters are
  // what is compared), short and empty ones, each several times.
  const std::vector<std::string> kinds = {
      "25544:ISS (ZARYA)", "A0001:", "ISS (ZARYA)", "77777:MISSING",    "1234",
      "  123:BLANKS",      "",       "Z9999:LAST",  "00005:VANGUARD 1", "25545:NEXT"};
  for (const int sets : {1, 50, 2000}) {
    const ElementTable table = GeneratedTable(sets, 7);
    Numbers numbers(11);
    std::vector<std::string> entries;
    for (int i = 0; i < 400; ++i) entries.push_back(FitWidth(kinds[numbers.Below(kinds.size())], 26));
    const Candidates plain = PlainCandidates(table, entries);
    const Candidates found = FindCandidates(table, &entries);
    EXPECT_EQ(found.not_found, plain.not_found) << sets << " sets";
    ASSERT_EQ(found.list.size(), plain.list.size()) << sets << " sets";
    for (std::size_t i = 0; i < plain.list.size(); ++i) {
      EXPECT_EQ(found.list[i].set, plain.list[i].set) << sets << " sets, candidate " << i;
      EXPECT_EQ(found.list[i].entry, plain.list[i].entry) << sets << " sets, candidate " << i;
    }
  }
}

}  // namespace
}  // namespace quarvo
