#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "screen/terminal.h"

namespace quarvo {

// The terminal of runs whose standard input or output is not a terminal (batch files, cron,
// pipes): it shows nothing and reads its keys as bytes from a file descriptor. Once the
// input is used up every wait gets Esc; after `exhausted_limit` such keys the program ends
// with status 1, so that a run that keeps waiting can never hang. A wait ends at its
// deadline also while bytes that are no keys keep arriving, and an input that sends many
// such bytes without a key (/dev/zero) counts as used up.
class HeadlessTerminal : public Terminal {
 public:
  // Keys come from `fd`; pages to keep are printed to `out`.
  explicit HeadlessTerminal(int fd = 0, std::FILE* out = stdout);

  void set_exhausted_limit(int limit) { exhausted_limit_ = limit; }
  // The user sits at a terminal that cannot show the screen (TERM=dumb, an unknown TERM):
  // an interactive start, or any wait for a key, ends the program with `reason` (status 1),
  // while the unattended runs, which wait for none, still work.
  void set_no_display(std::string reason) { no_display_ = std::move(reason); }

  std::string PollKey(const Screen& screen, int timeout_ms) override;
  bool KeysRanOut() const override { return exhausted_keys_ > 0; }
  void Show(const Screen&, bool) override {}
  void KeepPage(const Screen& screen) override;
  void RequireDisplay() override;

 private:
  // Waits at most `timeout_ms` (forever when negative) for bytes and appends them to the
  // buffer. False when none came; the end of the input or a read error sets `exhausted_`.
  bool ReadMore(int timeout_ms);

  int fd_;
  std::FILE* out_;
  std::string buffer_;
  bool exhausted_;
  bool flooded_ = false;               // used up by bytes that were no keys
  std::size_t bytes_without_key_ = 0;  // since the last key
  int exhausted_keys_ = 0;
  int exhausted_limit_;
  std::string no_display_;
};

}  // namespace quarvo
