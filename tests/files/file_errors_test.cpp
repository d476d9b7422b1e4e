/*
 * Pins down which error number a missing file, a missing folder or an unusable name gives when
 * opened, created or deleted.
 */
#include "files/file_errors.h"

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

TEST(FileErrors, NumbersForMissingAndBadNames) {
  TempDir dir;
  fs::TextReader reader;
  EXPECT_EQ(reader.Open("MISSING.TLE"), fs::kFileNotFound);
  EXPECT_EQ(reader.Open("NODIR/MISSING.TLE"), fs::kFileNotFound);
  EXPECT_EQ(reader.Open("AB*C.TLE"), fs::kBadFileName);
  EXPECT_EQ(reader.Open(""), fs::kBadFileName);
  fs::TextWriter writer;
  // Creating in a missing folder reports the path, while opening for reading there, as above,
  // reports only a missing file.
  EXPECT_EQ(writer.Create("NODIR/OUT.TLE"), fs::kPathNotFound);
  EXPECT_EQ(fs::DeleteFile("MISSING.TLE"), fs::kFileNotFound);
}

}  // namespace
}  // namespace quarvo
