#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include "screen/cell.h"
#include "screen/key_decoder.h"
#include "screen/screen.h"
#include "screen/terminal.h"

struct screen;  // the curses terminal handle; only curses_terminal.cpp sees curses itself

namespace quarvo {

// The terminal of interactive runs: shows the 25x80 code page 437 screen with its 16
// colours and blinking through ncursesw, and turns the keys the user presses into key
// values. A terminal smaller than 80x25 shows a notice instead until it is made larger.
class CursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output; nullptr when curses cannot work
  // with it (an unknown terminal type, for instance).
  static std::unique_ptr<CursesTerminal> Open();
  // The same on the terminal of type `type` (nullptr: TERM) reached through `out` and `in`.
  static std::unique_ptr<CursesTerminal> Open(const char* type, std::FILE* out, std::FILE* in);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  std::string PollKey(const Screen& screen, int timeout_ms) override;
  void Show(const Screen& screen, bool force) override;
  // While on, every drawing leaves the hardware cursor, visible, at the screen's cursor.
  void ShowCursor(bool on) override;
  // Remembered and printed once the terminal is restored, before the final screen.
  void KeepPage(const Screen& screen) override;
  // Leaves the full-screen mode with the screen drawn, in its colours, on the cleared plain
  // terminal (the "Type EXIT" line stays in view), and comes back with the screen drawn anew.
  void Suspend() override;
  void Resume() override;
  // Gives the terminal back for good, before the entry point prints the final screen.
  void Restore();

 private:
  enum class ColorMode { kSixteen, kEight, kMonochrome };
  // One input from curses: a character, or a key code of its terminal description.
  struct Input {
    bool function_key = false;
    unsigned code = 0;
  };

  CursesTerminal(::screen* host, bool utf8, int input_fd);
  void SetUpColors();
  bool TooSmall() const;
  void Draw(const Screen& screen);
  void DrawTooSmallNotice();
  void PlaceCursor(const Screen& screen);
  // A character beyond ASCII as curses reads it (Unicode): its code page 437 key.
  std::string CharacterKey(unsigned key);
  // The next input, from those read ahead first; false when none came within `timeout_ms`.
  bool NextInput(int timeout_ms, Input& input);
  std::string ByteKey(char byte);
  // The key of `decoded`; the bytes after the part it used are read again next.
  std::string TakeDecoded(const std::string& bytes, const DecodedKey& decoded);

  ::screen* host_;
  bool utf8_;
  int input_fd_;  // the keyboard, watched for a terminal that is gone
  bool restored_ = false;
  bool notice_shown_ = false;
  bool cursor_wanted_ = false;  // the user is typing an answer
  int cursor_visibility_ = 0;   // what curs_set last made of the hardware cursor
  ColorMode mode_ = ColorMode::kMonochrome;
  std::array<short, 128> pairs_{};  // colour pair of foreground 0-15 on background 0-7
  const Screen* last_screen_ = nullptr;
  // The cells as last given to curses: a drawing hands over only the cells that changed
  // (the clock's, once a second, while a key is waited for). Not valid after the window
  // was cleared.
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> drawn_{};
  bool drawn_valid_ = false;
  std::string kept_pages_;
  std::deque<Input> pending_;  // read ahead while an escape sequence was assembled
  std::chrono::steady_clock::time_point last_draw_{};
};

}  // namespace quarvo
