// The element editor and the sort it reaches on a catalogue of several thousand real sets,
// with a capacity above 1000 sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "feature_table.h"
#include "screen/keys.h"
#include "support/catalogue.h"
#include "support/sgp4_reader.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

constexpr int kCapacity = 20000;

// Whether a screen the user waited at showed `text` anywhere.
bool ShownAnywhere(const RecordingTerminal& terminal, const std::string& text) {
  return std::any_of(terminal.screens().begin(), terminal.screens().end(), [&](const std::vector<std::string>& rows) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != row.npos; });
  });
}

// The editor pages a table of more than 9999 sets to its last one, whose five-digit number
// grows to the right; paging back leaves no digit of it behind.
TEST(LargeTable, TheEditorPagesToTheLastSetAndFindsMarksAndWritesOne) {
  QUARVO_SKIP_WITHOUT_SGP4();
  EditorRun run;
  run.features = MakeFeatures();
  run.options.max_sets = kCapacity;
  WriteFile("IN.TLE", Catalogue(10001));
  run.Keys({keys::kEnd});
  run.Keys({"F"});
  run.Type("09500");
  run.Keys({"x", "t", "W"});
  run.Type("Y");
  run.Keys({keys::kHome});
  run.Run(kCapacity);
  EXPECT_EQ(run.state.run.element_count, 10001);
  // End: the last page holds set 10001 alone (39 sets a page).
  EXPECT_TRUE(run.Shown(4, 50, "Element Set #:10001"));
  EXPECT_TRUE(ShownAnywhere(run.terminal, "10001:" + Left(FitWidth(SampleLines()[(10000 % 199) * 3], 40), 11)));
  EXPECT_TRUE(run.Shown(4, 50, "Element Set #:9500 "));
  EXPECT_EQ(run.Text(4, 50, 19), "Element Set #:   1 ");
  // The set found and marked is the one written.
  const std::vector<std::string> written = ReadLines("OUT.TLE");
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[1].substr(2, 5), "09500");
  EXPECT_TRUE(Sgp4ReadsEverySet("OUT.TLE", 1));
}

// The sort by catalog number of a catalogue given in reverse order, whose numbers run past
// 99999 into the Alpha-5 form: 98001 to 99999, then A0000 (100000) to A2001.
TEST(LargeTable, TheSortSortsTheCatalogueByCatalogNumberPast99999) {
  QUARVO_SKIP_WITHOUT_SGP4();
  EditorRun run;
  run.options.max_sets = kCapacity;
  const std::vector<std::string> ordered = CatalogueLines(4001, 98001);
  std::vector<std::string> reversed;
  for (std::size_t i = ordered.size(); i >= 3; i -= 3) reversed.insert(reversed.end(), &ordered[i - 3], &ordered[i]);
  WriteFile("IN.TLE", Crlf(reversed));
  run.Keys({"C", keys::kEnd, "S"});
  run.Type("");
  std::string sorted_name;
  TakeSetsRead(run.state.run, MakeFeatures().sort_element_file(run.state.options, run.state.config, run.state.run,
                                                               run.state.files, run.screen, "IN.TLE", sorted_name));
  EXPECT_EQ(run.state.run.element_count, 4001);
  std::vector<std::string> expected = ordered;
  for (std::string& line : expected) line = TrimRight(line);
  EXPECT_EQ(ReadLines("SORTED.TLE"), expected);
  EXPECT_TRUE(Sgp4ReadsEverySet("SORTED.TLE", 4001));
  // The last page: set 4001, its number beside the name.
  EXPECT_TRUE(ShownAnywhere(run.terminal, "Element Set #: 4001"));
}

}  // namespace
}  // namespace quarvo
