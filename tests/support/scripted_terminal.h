#pragma once

#include <deque>
#include <string>
#include <vector>

#include "screen/clock.h"
#include "screen/screen.h"
#include "screen/terminal.h"

namespace quarvo {

// A terminal that shows nothing and answers from a list of key values: for the tests and the
// benchmarks. Once the list is used up every wait gets Esc; after `exhausted_limit` such keys
// the program ends with status 1, so that a run that keeps waiting can never hang.
//
// It also keeps what the user would have seen: the screen as it stood each time the program
// read a key, and each new content of one watched row as it was shown, so that a text the
// program writes while it works and overwrites afterwards can be checked.
class ScriptedTerminal : public Terminal {
 public:
  static constexpr int kDefaultExhaustedLimit = kExhaustedKeyLimit;

  explicit ScriptedTerminal(std::vector<std::string> keys = {});

  void Push(std::string key) { keys_.push_back(std::move(key)); }
  // Each character of `text` as one key.
  void PushText(std::string_view text);
  // The clock advances by one second on every poll that brings no key (an empty key in the
  // script is such a poll).
  void TickClock(ManualClock* clock) { clock_ = clock; }
  void set_exhausted_limit(int limit) { exhausted_limit_ = limit; }

  std::size_t remaining() const { return keys_.size(); }
  int polls() const { return polls_; }
  // Whether the text cursor is on now, and how many polls found it on.
  bool cursor_shown() const { return cursor_shown_; }
  int polls_with_cursor() const { return polls_with_cursor_; }

  std::string PollKey(const Screen& screen, int timeout_ms) override;
  void Show(const Screen& screen, bool force) override;
  void ShowCursor(bool on) override { cursor_shown_ = on; }

  // The screen at each key read (in order), and the watched row's contents as shown (UTF-8,
  // trailing blanks removed; 0 watches none).
  std::vector<Screen> seen;
  int watched_row = 0;
  std::vector<std::string> shown;

 private:
  std::deque<std::string> keys_;
  ManualClock* clock_ = nullptr;
  int polls_ = 0;
  bool cursor_shown_ = false;
  int polls_with_cursor_ = 0;
  int exhausted_ = 0;
  int exhausted_limit_ = kDefaultExhaustedLimit;
};

}  // namespace quarvo
