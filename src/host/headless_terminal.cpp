#include "host/headless_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "host/host_terminal.h"
#include "host/stop_signals.h"
#include "screen/key_decoder.h"
#include "screen/keys.h"
#include "screen/program_exit.h"

namespace quarvo {

namespace {

// How long the rest of an escape sequence (or of a UTF-8 character) may take to arrive.
constexpr int kSequenceWaitMs = 25;
// An input that sends this many bytes without a single key among them (/dev/zero, a binary
// file) is no keyboard: it counts as used up, so the exhausted-input guard ends the run.
constexpr std::size_t kMaxBytesWithoutKey = 64 * 1024;

using SteadyClock = std::chrono::steady_clock;

SteadyClock::time_point Deadline(int timeout_ms) {
  return SteadyClock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
}

// What poll() gets for a wait that ends at `deadline`; -1 (no end) when `timeout_ms` is negative.
int WaitMs(int timeout_ms, SteadyClock::time_point deadline) {
  if (timeout_ms < 0) return -1;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::max<long long>(left.count(), 0));
}

}  // namespace

HeadlessTerminal::HeadlessTerminal(int fd, std::FILE* out)
    : fd_(fd), out_(out), exhausted_(fd < 0), exhausted_limit_(kExhaustedKeyLimit) {}

void HeadlessTerminal::KeepPage(const Screen& screen) { PrintScreenText(screen, out_); }

bool HeadlessTerminal::ReadMore(int timeout_ms) {
  if (exhausted_) return false;
  const auto deadline = Deadline(timeout_ms);
  for (;;) {
    int wait_ms = WaitMs(timeout_ms, deadline);
    pollfd pfd{fd_, POLLIN, 0};
    int ready = ::poll(&pfd, 1, wait_ms);
    EndOnStopSignal();
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return false;
    if (ready < 0 || (pfd.revents & POLLNVAL) != 0) {
      exhausted_ = true;
      return false;
    }
    char bytes[512];
    ssize_t n = ::read(fd_, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (wait_ms == 0) return false;
      continue;
    }
    if (n <= 0) {
      exhausted_ = true;
      return false;
    }
    buffer_.append(bytes, static_cast<std::size_t>(n));
    return true;
  }
}

void HeadlessTerminal::RequireDisplay() {
  if (!no_display_.empty()) throw ProgramExit{1, no_display_};
}

std::string HeadlessTerminal::PollKey(const Screen&, int timeout_ms) {
  EndOnStopSignal();
  RequireDisplay();
  const auto deadline = Deadline(timeout_ms);
  bool read = false;  // this wait has read from the input at least once
  for (;;) {
    if (!buffer_.empty()) {
      DecodedKey decoded = DecodeKey(buffer_, !exhausted_);
      if (decoded.consumed == 0) {
        // The front is the start of a sequence: give the rest a moment, then take what is there.
        if (!ReadMore(kSequenceWaitMs) && !exhausted_) decoded = DecodeKey(buffer_, false);
        if (decoded.consumed == 0) continue;
      }
      buffer_.erase(0, decoded.consumed);
      if (!decoded.key.empty()) {
        bytes_without_key_ = 0;
        return decoded.key;
      }
      bytes_without_key_ += decoded.consumed;
      if (bytes_without_key_ >= kMaxBytesWithoutKey) {
        buffer_.clear();
        exhausted_ = flooded_ = true;
      }
      continue;
    }
    if (exhausted_) {
      if (++exhausted_keys_ > exhausted_limit_) {
        throw ProgramExit{1, flooded_
                                 ? "Quarvo: standard input sends no keys but the program is still waiting for one"
                                 : "Quarvo: standard input is exhausted but the program is still waiting for a key"};
      }
      return keys::kEsc;
    }
    // Bytes that are no keys may keep arriving: the wait still ends at its deadline.
    if (timeout_ms >= 0 && read && SteadyClock::now() >= deadline) return "";
    read = true;
    if (!ReadMore(WaitMs(timeout_ms, deadline)) && !exhausted_) return "";
  }
}

}  // namespace quarvo
