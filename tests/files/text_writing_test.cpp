/*
 * Writes text files in a temporary folder and reads them back: written and appended lines end in
 * CR LF, a name in another case reaches the file already there, and appending creates a missing
 * file.
 */
#include "files/text_writing.h"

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

TEST(TextWriter, WritesCrLfAndAppends) {
  TempDir dir;
  EXPECT_EQ(fs::WriteAllLines("OUT.TXT", {"one", "two"}), fs::kOk);
  EXPECT_EQ(fs::AppendLines("out.txt", {"three"}), fs::kOk);
  EXPECT_EQ(ReadFile("OUT.TXT"), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(fs::AppendLines("NEW.LOG", {"x"}), fs::kOk);
  EXPECT_EQ(ReadFile("NEW.LOG"), "x\r\n");
}

TEST(TextWriter, APipeIsRefusedRatherThanWaitedOnAndADeviceIsWritten) {
  TempDir dir;
  ASSERT_EQ(::mkfifo("pipe.log", 0644), 0);
  fs::TextWriter writer;
  // The pipe has no reader, so a plain open for writing would block here; both calls must return
  // the error instead.
  EXPECT_EQ(writer.Append("PIPE.LOG"), fs::kPathFileAccess);
  EXPECT_EQ(writer.Create("pipe.log"), fs::kPathFileAccess);
  EXPECT_EQ(fs::AppendLines("/dev/null", {"report"}), fs::kOk);
}

}  // namespace
}  // namespace quarvo
