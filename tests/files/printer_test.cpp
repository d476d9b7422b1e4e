#include "files/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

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

// A printer reached through a named pipe, as a spooler or a `cat > /dev/lp0` reads one.
class PipePrinter : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::mkfifo(pipe_.c_str(), 0600), 0); }
  void TearDown() override {
    if (reader_ >= 0) ::close(reader_);
  }
  // Opens the pipe's reading end, which then takes text up to the pipe's capacity.
  void OpenReader() { reader_ = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK); }

  // Sends `text` and gives the result; a send that hangs fails the test, and is let go by
  // a reader that opens the pipe and takes everything.
  bool SendWithin(Printer& printer, const std::string& text, std::chrono::seconds limit) {
    auto sent = std::async(std::launch::async, [&printer, &text] { return printer.Send(text); });
    if (sent.wait_for(limit) == std::future_status::ready) return sent.get();
    ADD_FAILURE() << "the printer kept the program waiting";
    const int drain = ::open(pipe_.c_str(), O_RDONLY);
    char buffer[4096];
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      if (::read(drain, buffer, sizeof buffer) <= 0) break;
    }
    sent.wait();
    ::close(drain);
    return false;
  }

  TempDir dir_;
  std::string pipe_ = dir_.path() + "/LPT1";
  int reader_ = -1;
};

TEST_F(PipePrinter, APipeWithNoReaderIsAPrinterThatDoesNotAnswer) {
  ::setenv(kPrinterVariable, pipe_.c_str(), 1);
  auto printer = SystemPrinter();
  ::unsetenv(kPrinterVariable);
  EXPECT_FALSE(SendWithin(*printer, "header\r\n", std::chrono::seconds(5)));
  // Once someone reads it, the same printer prints, and stays there for the next text: the
  // reader sees one stream, not an end after each piece.
  OpenReader();
  EXPECT_TRUE(SendWithin(*printer, "header\r\n", std::chrono::seconds(5)));
  EXPECT_TRUE(SendWithin(*printer, "-----\r\n", std::chrono::seconds(5)));
  char buffer[32] = {};
  EXPECT_EQ(::read(reader_, buffer, sizeof buffer), 15);
  EXPECT_EQ(std::string(buffer), "header\r\n-----\r\n");
  EXPECT_EQ(::read(reader_, buffer, sizeof buffer), -1);  // nothing more yet, and no end
  EXPECT_EQ(errno, EAGAIN);
  printer.reset();
  EXPECT_EQ(::read(reader_, buffer, sizeof buffer), 0);  // the printer let go: the end
}

TEST_F(PipePrinter, AReaderThatStopsTakingTextTimesOut) {
  auto printer = DevicePrinter(pipe_, std::chrono::milliseconds(300));
  OpenReader();
  // More than the pipe holds, and nobody reads it.
  EXPECT_FALSE(SendWithin(*printer, std::string(1 << 20, 'x'), std::chrono::seconds(5)));
}

TEST_F(PipePrinter, AReaderThatGoesAwayFailsThePrintAndTheProgramGoesOn) {
  auto printer = DevicePrinter(pipe_, std::chrono::seconds(30));
  OpenReader();
  const std::string text(1 << 20, 'x');
  auto sent = std::async(std::launch::async, [&printer, &text] { return printer->Send(text); });
  // The pipe is full and the printer waits for its reader, which then closes it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::close(reader_);
  reader_ = -1;
  ASSERT_EQ(sent.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_FALSE(sent.get());
}

}  // namespace
}  // namespace quarvo
