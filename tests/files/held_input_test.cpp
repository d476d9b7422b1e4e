#include "files/held_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "files/file_errors.h"
#include "support/harness.h"
#include "support/injected_faults.h"

namespace quarvo {
namespace {

constexpr std::string_view kName = "(standard input)";

// Bytes of every value, in a pattern that does not repeat at any power of two, so that a
// piece out of place or missing shows.
std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 1021) % 256);
  return bytes;
}

// What `held` holds, read as its readers read it: from a descriptor of its own, or memory.
std::string HeldBytes(const fs::HeldInput& held) {
  if (!held.InFile()) return std::string(held.memory());
  const int fd = held.Open();
  EXPECT_GE(fd, 0);
  std::string bytes;
  char piece[65536];
  for (ssize_t n; (n = ::read(fd, piece, sizeof piece)) > 0;) bytes.append(piece, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// Takes `bytes` sent through a pipe into `held`; the error number.
int TakeThroughPipe(fs::HeldInput& held, const std::string& bytes, std::size_t limit) {
  int pipe_fds[2];
  EXPECT_EQ(::pipe(pipe_fds), 0);
  std::thread writer([&] {
    for (std::size_t at = 0; at < bytes.size();) {
      const ssize_t n = ::write(pipe_fds[1], bytes.data() + at, bytes.size() - at);
      if (n <= 0) break;  // the reader stopped: more than the limit
      at += static_cast<std::size_t>(n);
    }
    ::close(pipe_fds[1]);
  });
  const int error = held.Take(pipe_fds[0], limit, kName);
  ::close(pipe_fds[0]);
  writer.join();
  return error;
}

// Several mebibytes sent through a pipe come back whole, from the start, each time they are
// opened: in the temporary file, in memory where there is no temporary folder, and in memory
// from where a write to the temporary file failed (a full disk) on, the bytes already
// written taken back first.
TEST(HeldInput, TheBytesSentComeBackWholeWhereverTheyAreHeld) {
  testing::TempDir dir;
  const std::string bytes = Bytes(3 * 1024 * 1024 + 12345);
  const char* const tmpdir = std::getenv("TMPDIR");
  const std::string folder = tmpdir != nullptr ? tmpdir : "";
  struct Case {
    const char* what;
    const char* tmpdir;
    int failing_write;
    bool in_file;
  };
  const Case cases[] = {
      {"temporary file", ".", 0, true},
      {"no temporary folder", "./no/such/folder", 0, false},
      {"the disk full at the third write", ".", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::setenv("TMPDIR", c.tmpdir, 1);
    if (c.failing_write > 0) fs::InjectFault(fs::FaultStep::kWrite, c.failing_write, ENOSPC, kName);
    fs::HeldInput held;
    ASSERT_EQ(TakeThroughPipe(held, bytes, SIZE_MAX), fs::kOk);
    fs::ClearFault();
    EXPECT_EQ(held.InFile(), c.in_file);
    EXPECT_TRUE(HeldBytes(held) == bytes);
    EXPECT_TRUE(HeldBytes(held) == bytes);  // opened again, from the start
  }
  if (tmpdir != nullptr) {
    ::setenv("TMPDIR", folder.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

TEST(HeldInput, MoreThanTheLimitIsRefusedAndNothingIsHeld) {
  testing::TempDir dir;
  // The reader stops at the limit; the writer's pipe then fails instead of ending the test.
  const auto before = std::signal(SIGPIPE, SIG_IGN);
  fs::HeldInput held;
  EXPECT_EQ(TakeThroughPipe(held, Bytes(2 * 1024 * 1024), 1024 * 1024), fs::kInputTooLong);
  EXPECT_FALSE(held.InFile());
  EXPECT_EQ(held.memory(), "");
  EXPECT_EQ(TakeThroughPipe(held, Bytes(1024 * 1024), 1024 * 1024), fs::kOk);  // the limit itself is taken
  EXPECT_TRUE(HeldBytes(held) == Bytes(1024 * 1024));
  std::signal(SIGPIPE, before);
}

}  // namespace
}  // namespace quarvo
