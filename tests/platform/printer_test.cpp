#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/harness.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Runs with PATH limited to the temporary folder and QUARVO_PRINTER unset, so that `lp` is
// whatever the test puts there.
class LpPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path != nullptr ? path : "";
    ::setenv("PATH", dir_.path().c_str(), 1);
    ::unsetenv(kPrinterVariable);
  }
  void TearDown() override { ::setenv("PATH", saved_path_.c_str(), 1); }

  // An lp that copies its standard input and its arguments into files and exits with `status`.
  void FakeLp(int status) {
    const std::string script = "#!/bin/sh\n/bin/cat > '" + dir_.path() + "/job.txt'\necho \"$@\" > '" + dir_.path() +
                               "/args.txt'\nexit " + std::to_string(status) + "\n";
    WriteFile(dir_.path() + "/lp", script);
    ::chmod((dir_.path() + "/lp").c_str(), 0755);
  }

  TempDir dir_;
  std::string saved_path_;
};

TEST_F(LpPrinterTest, APageGoesToLpAsOneJobWhenItEnds) {
  FakeLp(0);
  auto printer = SystemPrinter();
  EXPECT_TRUE(printer->Send("first line\r\n"));
  EXPECT_TRUE(printer->Send("second line\r\n\f"));
  EXPECT_FALSE(FileExists("job.txt"));
  EXPECT_TRUE(printer->EndPage());
  EXPECT_EQ(ReadFile("job.txt"), "first line\r\nsecond line\r\n\f");
  EXPECT_EQ(ReadFile("args.txt"), "-s\n");
}

TEST_F(LpPrinterTest, NoLpOrAFailedJobIsAPrinterFailure) {
  EXPECT_FALSE(SystemPrinter()->Send("header\r\n"));
  FakeLp(1);  // for instance no default destination
  auto printer = SystemPrinter();
  EXPECT_TRUE(printer->Send("header\r\n"));
  EXPECT_FALSE(printer->EndPage());
}

TEST(FilePrinter, TextIsAppendedAsItIsSent) {
  TempDir dir;
  ::setenv(kPrinterVariable, (dir.path() + "/LPT1").c_str(), 1);
  auto printer = SystemPrinter();
  EXPECT_TRUE(printer->Send("one\r\n"));
  EXPECT_EQ(ReadFile("LPT1"), "one\r\n");
  EXPECT_TRUE(printer->Send("two\f"));
  EXPECT_TRUE(printer->EndPage());
  EXPECT_EQ(ReadFile("LPT1"), "one\r\ntwo\f");
  ::setenv(kPrinterVariable, (dir.path() + "/missing/LPT1").c_str(), 1);
  EXPECT_FALSE(SystemPrinter()->Send("one\r\n"));
  ::unsetenv(kPrinterVariable);
}

}  // namespace
}  // namespace quarvo
