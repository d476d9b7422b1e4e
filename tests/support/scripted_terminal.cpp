/*
 * Feeds queued keys to the program and records the screen at each key read.
 */
#include "support/scripted_terminal.h"

#include "screen/keys.h"
#include "screen/program_exit.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo {

ScriptedTerminal::ScriptedTerminal(std::vector<std::string> keys) : keys_(keys.begin(), keys.end()) {}

void ScriptedTerminal::PushText(std::string_view text) {
  for (char c : text) keys_.push_back(std::string(1, c));
}

void ScriptedTerminal::Show(const Screen& screen, bool) {
  if (watched_row == 0) return;
  std::string row = cp437::ToUtf8(TrimRight(screen.RowBytes(watched_row)));
  // Only a change from the last text is kept, so redrawing the same row adds nothing.
  if (shown.empty() || shown.back() != row) shown.push_back(std::move(row));
}

std::string ScriptedTerminal::PollKey(const Screen& screen, int) {
  ++polls_;
  if (cursor_shown_) ++polls_with_cursor_;
  if (keys_.empty()) {
    // With a limit of 3, three polls get Esc and the fourth throws.
    if (++exhausted_ > exhausted_limit_) {
      throw ProgramExit{1, "Quarvo: the key script is used up but the program is still waiting for a key"};
    }
    seen.push_back(screen);
    return keys::kEsc;
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  // An empty key stands for a poll that timed out: time moves on, but no screen is recorded.
  if (key.empty() && clock_ != nullptr) clock_->AdvanceSeconds(1);
  if (!key.empty()) seen.push_back(screen);
  return key;
}

}  // namespace quarvo
