#pragma once

#include <string>

namespace quarvo {

class Screen;

// A terminal whose input has ended answers every wait with Esc; after this many such keys
// the program is ended with status 1, so that a run that keeps waiting can never hang.
inline constexpr int kExhaustedKeyLimit = 300;

// The host side of the screen: shows the cells and delivers keys. The ncursesw terminal and
// the headless backend implement it; tests use a scripted one.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Waits at most `timeout_ms` for a key and returns its key value, or the empty text when
  // none came. The display is brought up to date before waiting.
  virtual std::string PollKey(const Screen& screen, int timeout_ms) = 0;

  // Brings the display up to date. Unforced calls come with every write and may be skipped
  // so that long work is not slowed down by terminal output.
  virtual void Show(const Screen& screen, bool force) = 0;

  // Shows the text cursor at the screen's cursor position while `on` (the user is typing an
  // answer), hidden otherwise. Backends without a visible cursor ignore it.
  virtual void ShowCursor(bool on) { (void)on; }

  // A page of text the user must still be able to read after the program has ended (the
  // first usage page, which the second replaces). Without a display it is printed at once.
  virtual void KeepPage(const Screen& screen) { (void)screen; }

  // Called where the program is about to work interactively (the main menu and its start):
  // a backend that cannot show the screen to the user sitting at the terminal ends the
  // program here with the reason, before anything is read or written.
  virtual void RequireDisplay() {}

  // Whether a wait for a key has found the keys used up (a file or pipe of keys that
  // ended): the program was then led out by Esc, and its job is not known to be done.
  virtual bool KeysRanOut() const { return false; }

  // Hands the real terminal to another program (the command interpreter) and takes it back.
  virtual void Suspend() {}
  virtual void Resume() {}
};

}  // namespace quarvo
