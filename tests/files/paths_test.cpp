/*
 * Checks how names in any case, with slashes or backslashes, are matched to files on disk,
 * compared and split. Matching and comparing are tested on real files, folders and links, because
 * the answers depend on what exists. Splitting works on the text alone, so its test makes no
 * folder.
 */
#include "files/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(ResolvePath, FindsExistingNamesWithoutRegardToCaseComponentByComponent) {
  TempDir dir;
  WriteFile("Data/Sub/elements.tle", "x");
  EXPECT_EQ(fs::ResolvePath("DATA\\SUB\\ELEMENTS.TLE"), "Data/Sub/elements.tle");
  // The folders take their spelling on disk; the last part matches nothing there, so it stays as
  // given.
  EXPECT_EQ(fs::ResolvePath("data/sub/NEW.TLE"), "Data/Sub/NEW.TLE");
  EXPECT_EQ(fs::ResolvePath("./DATA/../data/SUB/Elements.Tle"), "./Data/../Data/Sub/elements.tle");
  EXPECT_TRUE(fs::Exists("DATA/SUB/ELEMENTS.TLE"));
  // A folder does not count as existing here.
  EXPECT_FALSE(fs::Exists("DATA/SUB"));
}

TEST(IsSameFile, TwoSpellingsOrLinksOfOneFileAreTheSame) {
  TempDir dir;
  WriteFile("SATELE.245", "x");
  WriteFile("OTHER.TLE", "y");
  ASSERT_EQ(::mkdir("sub", 0755), 0);
  ASSERT_EQ(::symlink("SATELE.245", "link.tle"), 0);
  ASSERT_EQ(::link("SATELE.245", "hard.tle"), 0);
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Blanks around a name are ignored, yet a blank name equals nothing, not even itself. Names
  // without a file are still compared by folder and without case: ./sub/NEW.245 equals
  // SUB/new.245, but sub/NEW.245 is not NEW.245.
  const Case cases[] = {
      {"SATELE.245", "SATELE.245", true},
      {"  satele.245 ", "SATELE.245", true},
      {"./SATELE.245", "SATELE.245", true},
      {"sub/../SATELE.245", "satele.245", true},
      {"sub\\..\\SATELE.245", "SATELE.245", true},
      {"LINK.TLE", "SATELE.245", true},  // a symbolic link and its target
      {"hard.tle", "SATELE.245", true},  // two names of one file
      {"OTHER.TLE", "SATELE.245", false},
      {"LINK.TLE", "OTHER.TLE", false},
      {"NEW.245", "new.245", true},  // also when neither exists
      {"./sub/NEW.245", "SUB/new.245", true},
      {"sub/NEW.245", "NEW.245", false},
      {"NEW.245", "NEW.246", false},
      {"", "SATELE.245", false},
      {"   ", "   ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fs::IsSameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(NameParts, DirectoryAndFileName) {
  EXPECT_EQ(fs::DirectoryPart("../DATA/ELEMENTS.TLE"), "../DATA/");
  EXPECT_EQ(fs::FileNamePart("../DATA/ELEMENTS.TLE"), "ELEMENTS.TLE");
  // A backslash separates too, and is kept as written.
  EXPECT_EQ(fs::DirectoryPart("C\\DATA\\X.TLE"), "C\\DATA\\");
  EXPECT_EQ(fs::FileNamePart("ELEMENTS"), "ELEMENTS");
  EXPECT_EQ(fs::DirectoryPart("ELEMENTS"), "");
}

}  // namespace
}  // namespace quarvo
