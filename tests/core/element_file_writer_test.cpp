// Element files as written: three lines a set, over the safe replacement.
#include "core/element_file_writer.h"

#include <gtest/gtest.h>

#include "core/element_file_reader.h"
#include "screen/text.h"
#include "support/harness.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(NasaLines, GiveEachSetAsItsTrimmedNameAndTwoFullLines) {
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
  const std::vector<ElementSet> sets = {ElementSet::From("SAT", "1 00005U", "2 00005")};
  EXPECT_EQ(WriteElementFile("ELEMENTS.TLE", sets, "ELEMENTS.BAK"), 0);
  EXPECT_EQ(ReadFile("ELEMENTS.TLE"), Crlf(NasaLines(sets)));
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "old\r\n");

  EXPECT_EQ(WriteElementFile("NEW.TLE", std::vector<std::string>{"a", "b"}), 0);
  EXPECT_EQ(ReadFile("NEW.TLE"), "a\r\nb\r\n");
  EXPECT_FALSE(FileExists("NEW.BAK"));

  EXPECT_NE(WriteElementFile("NODIR/OUT.TLE", sets), 0);
  EXPECT_FALSE(FileExists("NODIR/OUT.TLE"));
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
  EXPECT_EQ(before.sets.back().catalog, after.sets.back().catalog);
  EXPECT_EQ(before.sets.back().bstar, after.sets.back().bstar);
}

}  // namespace
}  // namespace quarvo
