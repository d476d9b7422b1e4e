// The curses terminal on a pseudo terminal: the test types bytes on the keyboard side and
// reads the key values the program would get.
#include "host/curses_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "screen/keys.h"
#include "screen/screen.h"
#include "support/scripted_terminal.h"

namespace quarvo {
namespace {

class CursesKeys : public ::testing::Test {
 protected:
  // Opens the terminal as the given type on a fresh 80x25 pseudo terminal.
  void OpenAs(const char* type) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ASSERT_EQ(::openpty(&keyboard_, &device_, nullptr, nullptr, &size), 0);
    // What curses draws is read away, so that its output never fills the pseudo terminal.
    drain_ = std::thread([this] {
      char buffer[4096];
      while (!stop_ && ::read(keyboard_, buffer, sizeof buffer) > 0) {
      }
    });
    out_ = ::fdopen(::dup(device_), "w");
    in_ = ::fdopen(::dup(device_), "r");
    terminal_ = CursesTerminal::Open(type, out_, in_);
    ASSERT_NE(terminal_, nullptr) << type;
  }
  ~CursesKeys() override { TearDownTerminal(); }
  void TearDownTerminal() {
    terminal_.reset();
    stop_ = true;
    // With every descriptor of the device side closed the drain's read ends.
    if (device_ >= 0) ::close(device_);
    if (out_ != nullptr) std::fclose(out_);
    if (in_ != nullptr) std::fclose(in_);
    if (drain_.joinable()) drain_.join();
    if (keyboard_ >= 0) ::close(keyboard_);
    keyboard_ = device_ = -1;
    out_ = in_ = nullptr;
    stop_ = false;
  }

  void Type(const std::string& bytes) {
    ASSERT_EQ(::write(keyboard_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // The next key value, waiting at most a second for it.
  std::string Key() {
    for (int i = 0; i < 10; ++i) {
      std::string key = terminal_->PollKey(screen_, 100);
      if (!key.empty()) return key;
    }
    return "";
  }

  int keyboard_ = -1, device_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread drain_;
  std::unique_ptr<CursesTerminal> terminal_;
  ScriptedTerminal unused_;
  ManualClock clock_;
  Screen screen_{unused_, clock_};
};

TEST_F(CursesKeys, TheCommonFormsAreReadWhateverTheTerminalTypeSays) {
  struct Typed {
    const char* bytes;
    std::string key;
  };
  const Typed typed[] = {
      {"\x1b[1~", keys::kHome},
      {"\x1b[4~", keys::kEnd},
      {"\x1b[7~", keys::kHome},
      {"\x1b[8~", keys::kEnd},
      {"\x1b[H", keys::kHome},
      {"\x1b[F", keys::kEnd},
      {"\x1bOH", keys::kHome},
      {"\x1bOF", keys::kEnd},
      {"\x1b[2~", keys::kIns},
      {"\x1b[3~", keys::kDel},
      {"\x1b[5~", keys::kPgUp},
      {"\x1b[6~", keys::kPgDn},
      {"\x1b[A", keys::kUp},
      {"\x1bOB", keys::kDown},
      {"\x1b[1;5C", keys::kRight},
      {"\x1b[[A", keys::Extended(59)},
      {"\x1bOP", keys::Extended(59)},
      {"\x1b[11~", keys::Extended(59)},
      {"\x1b[24~", keys::Extended(134)},
      {"\x1b[15;2~", keys::Extended(63)},
      {"\x1bs", keys::Extended(31)},
      {"\x1bS", keys::Extended(31)},
  };
  for (const char* type : {"xterm-256color", "linux", "screen", "vt100"}) {
    SCOPED_TRACE(type);
    OpenAs(type);
    for (const Typed& t : typed) {
      Type(t.bytes);
      EXPECT_EQ(Key(), t.key) << &t.bytes[1];
    }
    // Esc alone, and Esc before a key that is no letter, stay Esc.
    Type("\x1b");
    EXPECT_EQ(Key(), keys::kEsc);
    Type("\x1b\x1b[A");
    EXPECT_EQ(Key(), keys::kEsc);
    EXPECT_EQ(Key(), keys::kUp);
    Type("x\r");
    EXPECT_EQ(Key(), "x");
    EXPECT_EQ(Key(), keys::kEnter);
    TearDownTerminal();
  }
}

}  // namespace
}  // namespace quarvo
