#include "files/standard_streams.h"

#include <gtest/gtest.h>

#include "files/file_system.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::ReadFile;
using testing::TempDir;

// The names stand for the streams of the run under way and for nothing else: a run started
// inside another has streams of its own, the outer ones come back at its end, and once no
// run holds them the names are file names again while the owner keeps what was taken.
TEST(StandardStreams, TheNamesStandForTheStreamsOnlyWhileTheyAreInForce) {
  TempDir dir;
  fs::StandardStreams streams;
  {
    const fs::StreamsInForce in_force(streams);
    EXPECT_FALSE(fs::IsStandardOutput(fs::kStandardOutputName));  // not used yet
    fs::UseStandardOutput();
    EXPECT_TRUE(fs::IsStandardOutput(fs::kStandardOutputName));
    EXPECT_EQ(fs::DeleteFile(fs::kStandardOutputName), fs::kPermissionDenied);
    EXPECT_EQ(fs::RenameFile(fs::kStandardOutputName, "OTHER"), fs::kPermissionDenied);
    {
      fs::StandardStreams inner;
      const fs::StreamsInForce inner_in_force(inner);
      EXPECT_FALSE(fs::IsStandardOutput(fs::kStandardOutputName));
    }
    EXPECT_TRUE(fs::IsStandardOutput(fs::kStandardOutputName));
  }
  EXPECT_FALSE(fs::IsStandardOutput(fs::kStandardOutputName));
  EXPECT_TRUE(streams.IsOutput(fs::kStandardOutputName));
  EXPECT_EQ(fs::ReplaceFileText(fs::kStandardOutputName, "", "x\r\n"), fs::kOk);
  EXPECT_EQ(ReadFile("(standard output)"), "x\r\n");
}

}  // namespace
}  // namespace quarvo
