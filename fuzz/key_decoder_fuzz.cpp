// The bytes a terminal or a script sends as keys: decoded as they come and, in the headless
// terminal, read from a pipe until the input is used up. Decoding always makes progress once
// no more bytes can follow, so the reader can never spin.
#include <fcntl.h>
#include <unistd.h>

#include "fuzz_target.h"
#include "host/headless_terminal.h"
#include "screen/key_decoder.h"

namespace {

void DecodeAll(std::string_view bytes, bool more_may_follow) {
  while (!bytes.empty()) {
    quarvo::DecodedKey decoded = quarvo::DecodeKey(bytes, more_may_follow);
    if (decoded.consumed > bytes.size()) __builtin_trap();
    if (decoded.consumed == 0) {
      if (!more_may_follow || !decoded.key.empty()) __builtin_trap();
      return;  // waits for the rest of a sequence
    }
    bytes.remove_prefix(decoded.consumed);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvo;
  const std::string_view bytes = fuzz::AsText(data, size);
  DecodeAll(bytes, false);
  DecodeAll(bytes, true);

  // The headless terminal reads the same bytes from a pipe whose writer has closed.
  if (size > 32 * 1024) return 0;  // more than a pipe holds without a reader
  int fds[2];
  if (::pipe(fds) != 0) return 0;
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  while (written < size) {
    ssize_t n = ::write(fds[1], data + written, size - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(fds[1]);
  {
    fuzz::Run run;
    HeadlessTerminal terminal(fds[0], nullptr);
    terminal.set_exhausted_limit(1);
    run.Guarded([&] {
      for (std::size_t keys = 0; keys <= size + 2; ++keys) (void)terminal.PollKey(run.screen, 0);
    });
  }
  ::close(fds[0]);
  return 0;
}
