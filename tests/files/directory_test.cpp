/*
 * Checks that renaming, deleting and listing find files whatever the case of the name given, using
 * real files in a temporary folder.
 */
#include "files/directory.h"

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

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(RenameAndDelete, ResolveExistingNames) {
  TempDir dir;
  WriteFile("strip.tle", "s");
  WriteFile("old.tle", "o");
  EXPECT_EQ(fs::RenameFile("OLD.TLE", "OLD.BAK"), fs::kOk);
  EXPECT_EQ(ReadFile("OLD.BAK"), "o");
  // OLD.BAK exists since the rename above, so this one is refused; a plain POSIX rename would
  // overwrite it.
  EXPECT_EQ(fs::RenameFile("STRIP.TLE", "OLD.BAK"), fs::kFileAlreadyExists);
  EXPECT_EQ(fs::DeleteFile("old.bak"), fs::kOk);
  EXPECT_FALSE(testing::FileExists("OLD.BAK"));
}

TEST(ListDirectory, MatchesWildcardsWithoutRegardToCase) {
  TempDir dir;
  WriteFile("a.sel", "");
  WriteFile("B.SEL", "");
  WriteFile("c.tle", "");
  WriteFile("sub/x", "");
  std::vector<fs::DirEntry> entries;
  ASSERT_EQ(fs::ListDirectory("*.SEL", entries), fs::kOk);
  ASSERT_EQ(entries.size(), 2u);
  // Names come in byte order: capital B (66) before small a (97).
  EXPECT_EQ(entries[0].name, "B.SEL");
  EXPECT_EQ(entries[1].name, "a.sel");
  ASSERT_EQ(fs::ListDirectory("*.*", entries), fs::kOk);
  // Four, not six: the second listing replaces the first. The folder sub matches without a dot and
  // sorts last.
  EXPECT_EQ(entries.size(), 4u);
  EXPECT_TRUE(entries[3].is_directory);
  EXPECT_EQ(fs::ListDirectory("*.LOG", entries), fs::kFileNotFound);
}

}  // namespace
}  // namespace quarvo
