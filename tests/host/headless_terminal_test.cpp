/*
 * Drives the headless terminal through a pipe: the tests write raw bytes at one end and compare
 * what PollKey returns with the expected key values. An open input with nothing waiting gives an
 * empty string, while an ended one gives Esc until a limit of polls is reached and ProgramExit is
 * thrown. A background writer supplies endless bytes that are no keys, to show that such a stream
 * ends the program too. The page output is checked through a temporary file.
 */
#include "host/headless_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "screen/keys.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "support/scripted_terminal.h"
#include "text/cp437.h"

namespace quarvo {
namespace {

// A headless terminal reading from a pipe the test writes into.
class HeadlessInput : public ::testing::Test {
 protected:
  HeadlessInput() {
    EXPECT_EQ(::pipe(fds_), 0);
    terminal_ = std::make_unique<HeadlessTerminal>(fds_[0]);
  }
  ~HeadlessInput() override {
    CloseInput();
    ::close(fds_[0]);
  }

  void Send(std::string_view bytes) {
    ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Marks the write end as closed, so that the destructor can call this again after a test has
  // already ended the input.
  void CloseInput() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    fds_[1] = -1;
  }
  std::string Poll(int timeout_ms = 1000) { return terminal_->PollKey(screen_, timeout_ms); }

  int fds_[2] = {-1, -1};
  std::unique_ptr<HeadlessTerminal> terminal_;
  ScriptedTerminal unused_;
  ManualClock clock_;
  Screen screen_{unused_, clock_};
};

TEST_F(HeadlessInput, BytesBecomeKeyValues) {
  // CR LF counts as one Enter, so q follows directly. Further on, the modifier in ESC [1;5D is
  // ignored and plain Left comes out, and the LF after it has no CR before it and is an Enter of
  // its own.
  Send("a\x1b[A\r\nq\xC3\xA9\x1b[6~");
  Send("\xE2\x94");  // a character written in two pieces
  Send("\x80\x7f\x1b[1;5D\n\x1bs\x1b[4~");
  EXPECT_EQ(Poll(), "a");
  EXPECT_EQ(Poll(), keys::kUp);
  EXPECT_EQ(Poll(), keys::kEnter);
  EXPECT_EQ(Poll(), "q");
  EXPECT_EQ(Poll(), "\x82");  // é
  EXPECT_EQ(Poll(), keys::kPgDn);
  EXPECT_EQ(Poll(), "\xC4");  // ─
  EXPECT_EQ(Poll(), keys::kBackspace);
  EXPECT_EQ(Poll(), keys::kLeft);
  EXPECT_EQ(Poll(), keys::kEnter);
  EXPECT_EQ(Poll(), keys::Extended(31));  // Alt+S
  EXPECT_EQ(Poll(), keys::kEnd);
  EXPECT_EQ(Poll(0), "");  // nothing waiting, input still open: no key, not Esc
  EXPECT_EQ(Poll(20), "");
}

TEST_F(HeadlessInput, UnmappableCharactersAndUnknownSequencesGiveNoKey) {
  // The euro sign has no place in code page 437 and the sequence ends in an unknown number. Both
  // must be swallowed whole: a stray [ or 9 would arrive here before the x.
  Send("\xE2\x82\xAC\x1b[99~x");
  EXPECT_EQ(Poll(), "x");
}

TEST_F(HeadlessInput, ALoneEscIsTheEscKeyOnceNothingFollows) {
  Send("\x1b");
  EXPECT_EQ(Poll(), keys::kEsc);
  EXPECT_EQ(Poll(0), "");
  Send("\r");
  EXPECT_EQ(Poll(), keys::kEnter);
  Send("\n");  // a line feed sent on its own later is an Enter of its own
  EXPECT_EQ(Poll(), keys::kEnter);
}

TEST_F(HeadlessInput, KeysBeforeTheEndAreDeliveredThenEveryPollGetsEsc) {
  Send("x\r");
  CloseInput();
  EXPECT_EQ(Poll(), "x");
  EXPECT_EQ(Poll(), keys::kEnter);
  EXPECT_EQ(Poll(), keys::kEsc);
  EXPECT_EQ(Poll(0), keys::kEsc);
}

// The unfinished sequence is not dropped: its Esc and its [ come out as two keys, and the last Esc
// stands for the ended input.
TEST_F(HeadlessInput, AnEscSequenceCutOffByTheEndIsEscThenItsCharacters) {
  Send("\x1b[");
  CloseInput();
  EXPECT_EQ(Poll(), keys::kEsc);
  EXPECT_EQ(Poll(), "[");
  EXPECT_EQ(Poll(), keys::kEsc);
}

TEST_F(HeadlessInput, AProgramThatKeepsWaitingAfterTheEndIsStoppedWithStatus1) {
  CloseInput();
  // Uses up exactly the permitted number of polls after the end, so that the next one is the first
  // to throw.
  for (int i = 0; i < ScriptedTerminal::kDefaultExhaustedLimit; ++i) ASSERT_EQ(Poll(), keys::kEsc) << i;
  try {
    Poll();
    FAIL() << "the poll after the limit must end the program";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(exit.message, "Quarvo: standard input is exhausted but the program is still waiting for a key");
  }
}

// Bytes that are no keys, written without pause until the test is done (quarvo </dev/zero).
class NoiseSource {
 public:
  // The thread starts inside the constructor and reads the other members, so writer_ has to stay
  // declared last, after stop_ and the rest are initialised.
  NoiseSource(int fd, char byte) : fd_(fd), byte_(byte), writer_([this] { Run(); }) {}
  ~NoiseSource() {
    stop_ = true;
    writer_.join();
  }

 private:
  // Writing must not block: with a full pipe and no reader left, the thread would never see stop_
  // and the join in the destructor would hang. A failed write therefore just sleeps a millisecond
  // and tries again.
  void Run() {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    const std::string chunk(4096, byte_);
    while (!stop_) {
      if (::write(fd_, chunk.data(), chunk.size()) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  int fd_;
  char byte_;
  std::atomic<bool> stop_{false};
  std::thread writer_;
};

TEST_F(HeadlessInput, AStreamOfBytesThatAreNoKeysEndsTheRunThroughTheGuard) {
  for (char byte : {'\0', '\xff'}) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(byte)));
    HeadlessTerminal terminal(fds_[0]);
    NoiseSource noise(fds_[1], byte);
    // Each wait ends at its deadline although bytes keep coming; the stream then counts as
    // used up, and a program that keeps waiting is stopped.
    EXPECT_EQ(terminal.PollKey(screen_, 0), "");
    int polls = 0;
    try {
      // The upper bound keeps a broken guard from looping forever. The poll that throws skips the
      // increment, so polls counts the ones that returned.
      for (; polls <= 100000; ++polls) terminal.PollKey(screen_, 20);
      FAIL() << "a stream without keys must end the program";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 1);
      EXPECT_EQ(exit.message, "Quarvo: standard input sends no keys but the program is still waiting for one");
    }
    EXPECT_GT(polls, ScriptedTerminal::kDefaultExhaustedLimit - 1);
  }
}

TEST_F(HeadlessInput, KeysAmongBytesThatAreNoKeysStillArrive) {
  // The "a" is a literal of its own because "\xfea" would be read as one longer hex escape.
  Send(std::string(3000, '\0') + "\xff\xfe" + "a" + std::string(3000, '\xff') + "\r");
  EXPECT_EQ(Poll(), "a");
  EXPECT_EQ(Poll(), keys::kEnter);
}

TEST(HeadlessTerminal, APageToKeepIsPrintedAtOnceAsPlainLines) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  HeadlessTerminal terminal(-1, out);
  ManualClock clock;
  Screen screen(terminal, clock);
  // Column 3 gives two leading spaces and the trailing blanks are dropped. Rows without text, such
  // as 1, 3 and 5 to 24, leave no empty lines in the expected output.
  screen.WriteAt(2, 3, "Usage:   ");
  screen.WriteAt(4, 1, std::string(1, cp437::kTopLeft) + std::string(3, cp437::kHorizontal) + "  x");
  screen.WriteAt(25, 78, "end");
  terminal.KeepPage(screen);

  // A stream that was written to must be repositioned before it is read.
  std::rewind(out);
  std::string printed;
  for (int c; (c = std::fgetc(out)) != EOF;) printed += static_cast<char>(c);
  std::fclose(out);
  EXPECT_EQ(printed,
            "  Usage:\n┌───  x\n                                                                             end\n");
}

TEST(HeadlessTerminal, AnUnreadableInputCountsAsUsedUp) {
  HeadlessTerminal terminal(-1);
  // With a limit of 2 the first two polls give Esc and the third throws, whatever their timeouts.
  terminal.set_exhausted_limit(2);
  ScriptedTerminal unused;
  ManualClock clock;
  Screen screen(unused, clock);
  EXPECT_EQ(terminal.PollKey(screen, 1000), keys::kEsc);
  EXPECT_EQ(terminal.PollKey(screen, 0), keys::kEsc);
  EXPECT_THROW(terminal.PollKey(screen, 0), ProgramExit);
}

}  // namespace
}  // namespace quarvo
