// Element files as written: three lines a set, over the safe replacement.
#include "core/element_file_writer.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/checksum.h"
#include "core/element_file_reader.h"
#include "core/set_format.h"
#include "files/file_system.h"
#include "support/catalogue.h"
#include "support/harness.h"
#include "support/sgp4_reader.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(NasaLines, GiveEachSetAsItsTrimmedNameAndTwoFullLines) {
  // The second set has no name. It must still give an empty name line, since readers take three
  // lines a set and a dropped line would shift all that follow.
  const std::vector<ElementSet> sets = {ElementSet::From("ISS (ZARYA)   ", "1 25544U", "2 25544"),
                                        ElementSet::From("", "1 00005U", "2 00005")};
  EXPECT_EQ(NasaLines(sets), (std::vector<std::string>{"ISS (ZARYA)", FitWidth("1 25544U", 69), FitWidth("2 25544", 69),
                                                       "", FitWidth("1 00005U", 69), FitWidth("2 00005", 69)}));
  EXPECT_TRUE(NasaLines({}).empty());
}

TEST(WriteElementFile, ReplacesTheTargetAndKeepsTheOldContentUnderTheBackupName) {
  TempDir dir;
  WriteFile("ELEMENTS.TLE", "old\r\n");
  WriteFile("ELEMENTS.BAK", "older\r\n");
  const std::vector<std::string> lines = testing::SampleLines(1);
  const std::vector<ElementSet> sets = {ElementSet::From(lines[0], lines[1], lines[2])};
  EXPECT_EQ(WriteElementFile("ELEMENTS.TLE", sets, "ELEMENTS.BAK"), 0);
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(NasaLines(sets)));
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "old\r\n");

  EXPECT_EQ(WriteElementFile("NEW.TLE", sets), 0);
  EXPECT_EQ(ReadFile("NEW.TLE"), Crlf(NasaLines(sets)));
  EXPECT_FALSE(FileExists("NEW.BAK"));

  EXPECT_NE(WriteElementFile("NODIR/OUT.TLE", sets), 0);
  EXPECT_FALSE(FileExists("NODIR/OUT.TLE"));
}

// A set that fails the format check is written by no writer, in no form: the target stays.
TEST(WriteElementFile, RefusesASetThatIsNotInTwoLineForm) {
  TempDir dir;
  WriteFile("OUT.TLE", "old\r\n");
  const std::vector<std::string> lines = testing::SampleLines(2);
  const ElementSet good = ElementSet::From(lines[0], lines[1], lines[2]);
  for (const std::string& line1 :
       {lines[4].substr(0, 60), lines[4].substr(0, 40) + std::string(1, '\0') + lines[4].substr(41)}) {
    const std::vector<ElementSet> sets = {good, ElementSet::From(lines[3], line1, lines[5])};
    EXPECT_EQ(WriteElementFile("OUT.TLE", sets), fs::kSetNotInTwoLineForm);
    EXPECT_EQ(ReadFile("OUT.TLE"), "old\r\n");
  }
}

// A table vouches for its sets only while each was checked as it came in and changed since
// in its check digits alone: a set added unchecked or handed out to be changed is looked at
// again, and a faulty one is refused.
TEST(WriteElementFile, TakesATablesWordForItsSetsOnlyUntilOneMayHaveChanged) {
  TempDir dir;
  const std::vector<std::string> lines = testing::SampleLines(2);
  ElementTable table;
  EXPECT_EQ(table.AddIfWellFormed(lines[0], lines[1], lines[2]), std::nullopt);
  ASSERT_TRUE(table.AddIfWellFormed(lines[3], lines[4].substr(0, 60), lines[5]).has_value());
  EXPECT_EQ(table.count(), 1);
  table.PutCheckDigit(1, 2, (StoredCheckDigit(std::as_const(table).at(1).line2) + 1) % 10);
  EXPECT_TRUE(table.AllPassFormatCheck());
  EXPECT_EQ(WriteElementFile("OUT.TLE", table), 0);
  EXPECT_EQ(ReadFile("OUT.TLE"), Crlf(NasaLines(table.sets())));

  ElementTable edited = table;
  edited.at(1).line2[10] = 'O';
  EXPECT_FALSE(edited.AllPassFormatCheck());
  EXPECT_EQ(WriteElementFile("OUT.TLE", edited, ElementFormat::kNasa), fs::kSetNotInTwoLineForm);

  ElementTable unchecked;
  unchecked.Add(lines[3], lines[4].substr(0, 60), lines[5]);
  EXPECT_FALSE(unchecked.AllPassFormatCheck());
  EXPECT_EQ(WriteElementFile("OUT.TLE", unchecked), fs::kSetNotInTwoLineForm);
  EXPECT_EQ(ReadFile("OUT.TLE"), Crlf(NasaLines(table.sets())));
}

TEST(WriteElementFile, WritesALargeCatalogueWholeThoughItIsWrittenInPieces) {
  // Some megabytes of sets, each written where it stands or through a pointer, in NASA form
  // and in another layout: the file is every set's text in turn, none lost or doubled where
  // one piece ends and the next begins.
  TempDir dir;
  ElementTable table(30000);
  ASSERT_EQ(ReadElementSets("CAT.TLE", table).error, fs::kFileNotFound);
  WriteFile("CAT.TLE", testing::Catalogue(30000));
  ASSERT_EQ(ReadElementSets("CAT.TLE", table).sets, 30000);
  EXPECT_EQ(WriteElementFile("OUT.TLE", table.sets()), 0);
  EXPECT_EQ(ReadFile("OUT.TLE"), ReadFile("CAT.TLE"));

  std::vector<const ElementSet*> every_other;
  std::string expected;
  for (int i = 1; i <= table.count(); i += 2) {
    every_other.push_back(&table.at(i));
    expected += table.at(i).line1.str() + "|" + table.at(i).name.str() + "\n";
  }
  const AppendSetText own_layout = [](std::string& text, const ElementSet& set) {
    text += set.line1.str() + "|" + set.name.str() + "\n";
  };
  EXPECT_EQ(WriteElementFile("ODD.TXT", every_other, {}, own_layout), 0);
  EXPECT_EQ(ReadFile("ODD.TXT"), expected);
}

TEST(WriteElementFile, WritesRealSetsThatPythonSgp4ReadsWithTheSameValues) {
  QUARVO_SKIP_WITHOUT_SGP4();
  TempDir dir;
  ElementTable table(kTableCapacity);
  ASSERT_EQ(ReadElementSets(testing::SampleElementsPath(), table).sets, 199);
  ASSERT_EQ(WriteElementFile("OUT.TLE", table.sets()), 0);
  EXPECT_TRUE(testing::Sgp4ReadsEverySet("OUT.TLE", 199));
  const testing::Sgp4Reading before = testing::ReadWithSgp4(testing::SampleElementsPath());
  const testing::Sgp4Reading after = testing::ReadWithSgp4("OUT.TLE");
  ASSERT_EQ(before.sets.size(), after.sets.size());
  // Only the last set is compared by value. It comes after 198 others, so a line lost or added on
  // the way would move it; the count above covers the number of sets.
  EXPECT_EQ(before.sets.back().catalog, after.sets.back().catalog);
  EXPECT_EQ(before.sets.back().bstar, after.sets.back().bstar);
}

// Lines read three at a time from a file with one name line missing: every later set is
// out of line, and no file may hold them.
std::vector<ElementSet> ShiftedSets() {
  std::vector<std::string> lines = testing::SampleLines(4);
  lines.erase(lines.begin() + 6);  // the name line of set 3
  return {ElementSet::From(lines[0], lines[1], lines[2]), ElementSet::From(lines[3], lines[4], lines[5]),
          ElementSet::From(lines[6], lines[7], lines[8])};
}

ElementSet WithOtherCatalogInLine2(ElementSet set) {
  set.line2[6] = '9';
  return set;
}

// Any layout: the writer looks at the sets, not at the text made of them.
void AppendLine1Only(std::string& text, const ElementSet& set) { text.append(set.line1.view()).append("\r\n"); }

TEST(WriteElementFile, RefusesSetsOutOfLineAndLeavesTheTargetAsItWas) {
  TempDir dir;
  const std::vector<ElementSet> shifted = ShiftedSets();
  // Makes sure the fixture is really broken; otherwise the refusals below would prove nothing.
  ASSERT_FALSE(AreInLine(shifted[2].line1, shifted[2].line2));
  const std::vector<ElementSet> other_catalog = {WithOtherCatalogInLine2(shifted[0])};
  // One list has its fault in the last set, after two good ones, so the refusal must come from
  // looking at every set before the target is touched. The other has whole lines that disagree
  // only in the catalog number.
  for (const std::vector<ElementSet>* sets : {&shifted, &other_catalog}) {
    WriteFile("OUT.TLE", "older\r\n");
    EXPECT_EQ(WriteElementFile("OUT.TLE", *sets, "OUT.BAK"), fs::kSetOutOfLine);
    EXPECT_EQ(WriteElementFile("OUT.TLE", *sets, {}, AppendLine1Only), fs::kSetOutOfLine);
    // The overload for pointers takes sets held elsewhere, which must outlive the call; it has to
    // refuse the same sets as the one for values.
    std::vector<const ElementSet*> elsewhere;
    for (const ElementSet& set : *sets) elsewhere.push_back(&set);
    EXPECT_EQ(WriteElementFile("OUT.TLE", elsewhere), fs::kSetOutOfLine);
    // Checked after all three refused calls, so none of them may have changed the target or moved
    // it to OUT.BAK.
    EXPECT_EQ(ReadFile("OUT.TLE"), "older\r\n");
    EXPECT_FALSE(FileExists("OUT.BAK"));
    EXPECT_FALSE(FileExists("NEW.TLE"));
  }
  EXPECT_EQ(fs::ErrorMessage(fs::kSetOutOfLine), "Element set out of line");

  // The sets in line are written in the layout given.
  EXPECT_EQ(WriteElementFile("OUT.TLE", {shifted[0], shifted[1]}, {}, AppendLine1Only), 0);
  EXPECT_EQ(ReadFile("OUT.TLE"), Crlf({shifted[0].line1.str(), shifted[1].line1.str()}));
  // The pointers stand in reverse order, and the file must follow the list, not the order of the
  // sets in memory.
  EXPECT_EQ(WriteElementFile("OUT.TLE", std::vector<const ElementSet*>{&shifted[1], &shifted[0]}, {}, AppendLine1Only),
            0);
  EXPECT_EQ(ReadFile("OUT.TLE"), Crlf({shifted[1].line1.str(), shifted[0].line1.str()}));
  // An empty list is no error: it gives a file without content.
  EXPECT_EQ(WriteElementFile("EMPTY.TLE", std::vector<ElementSet>{}), 0);
  EXPECT_EQ(ReadFile("EMPTY.TLE"), "");
}

TEST(WriteElementText, RefusesATextWhoseSetsAreOutOfLineOrCutShort) {
  TempDir dir;
  const std::vector<std::string> three = testing::SampleLines(3);
  std::vector<std::string> name_missing = three;
  // Index 3 is the name line of set 2. From nine lines, the three damaged texts have 8, 10 and 8,
  // so none divides into sets of three.
  name_missing.erase(name_missing.begin() + 3);
  std::vector<std::string> stray_line = three;
  stray_line.insert(stray_line.begin() + 3, "PAGE 2");
  std::vector<std::string> cut_short = three;
  cut_short.pop_back();
  for (const auto* lines : {&name_missing, &stray_line, &cut_short}) {
    EXPECT_EQ(WriteElementText("OUT.TLE", Crlf(*lines)), fs::kSetOutOfLine);
    // A refused text must not even create the target, which does not exist before the last write
    // below.
    EXPECT_FALSE(FileExists("OUT.TLE"));
  }
  EXPECT_EQ(WriteElementText("OUT.TLE", Crlf(three)), 0);
  EXPECT_EQ(ReadFile("OUT.TLE"), Crlf(three));
}

}  // namespace
}  // namespace quarvo
