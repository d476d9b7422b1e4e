/*
 * Tests the satellite search first as a plain function on a table, then through the editor's F
 * command. FindFrom takes a set number counted from 1 and gives the number of the first match from
 * there on, or nothing. The second test follows a match to another page and then a repeated search
 * that finds no more.
 */
#include "editor/find_satellite.h"

#include <gtest/gtest.h>

#include "editor/editor_table.h"
#include "editor_fixture.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

EditorTable EditorTableOf(const std::vector<EditorSet>& sets) {
  EditorTable table;
  for (const EditorSet& set : sets) {
    const std::vector<std::string> lines = EditorSetLines(set);
    table.entries.push_back({false, ElementSet::From(lines[0], lines[1], lines[2])});
  }
  return table;
}

TEST(FindFrom, TheFirstMatchFromASetOnOrNone) {
  EditorSet a, b, c;
  a.name = "SAT A";
  a.catalog = "11111";
  b.name = "ISS (ZARYA)";
  b.catalog = "25544";
  c.name = "noaa 15";
  c.catalog = "25338";
  const EditorTable table = EditorTableOf({a, b, c});
  struct Case {
    int from;
    std::string search;
    std::optional<int> found;
  };
  // Case is ignored, and catalog number and name are searched as one text without a gap, so 25544
  // and ISS (ZARYA) match "44ISS (Z". The starting set itself is included: "25" from 2 gives 2.
  const Case cases[] = {
      {1, "25338", 3},
      {1, "iss", 2},
      {1, "NOAA", 3},
      {1, "44ISS (Z", 2},  // across number and name
      {3, "iss", std::nullopt},
      {2, "25", 2},
      {3, "25", 3},
      {4, "25", std::nullopt},
      {1, "A)N", std::nullopt},     // never across two sets
      {1, "SAT A ", std::nullopt},  // the name's trailing blanks are not searched
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindFrom(table, test.from, test.search), test.found) << test.search << " from " << test.from;
  }
  EXPECT_EQ(FindFrom(EditorTable{}, 1, "ISS"), std::nullopt);
}

TEST(FindSatellite, AMatchOnAnotherPageShowsThatPageWithTheBarOnIt) {
  EditorRun run;
  run.WriteInput(NumberedSets(45));
  run.Keys({"F"});
  run.Type("sat 41");
  run.Keys({"n"});
  run.Run();
  // Found: the second page (sets 40 to 45), the bar on set 41.
  bool found_shown = false;
  for (const auto& rows : run.terminal.screens()) {
    if (Mid(rows[19], 3, 18) != "Satellite FOUND !!") continue;
    found_shown = true;
    EXPECT_EQ(Mid(rows[5], 7, 17), "10040:SAT 40     ");
    EXPECT_EQ(Mid(rows[6], 7, 17), "10041:SAT 41     ");
    EXPECT_EQ(Mid(rows[3], 50, 18), "Element Set #:  41");
  }
  // Without this check the loop would pass even if no screen had shown the message.
  EXPECT_TRUE(found_shown);
  // N and no further match: the cursor on the last set, its bar alone.
  EXPECT_TRUE(run.Shown(20, 5, "               Satellite Not Found"));
  EXPECT_EQ(run.Text(4, 50, 18), "Element Set #:  45");
  // The main colours are 14 on 1, so foreground 1 marks the bar. The page starts with set 40 on
  // row 6, which puts set 45 on row 11; row 7, set 41, is back to 14.
  EXPECT_EQ(run.screen.CellAt(11, 7).fg, 1);
  EXPECT_EQ(run.screen.CellAt(7, 7).fg, 14);
}

}  // namespace
}  // namespace quarvo
