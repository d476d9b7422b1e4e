#include "host/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "host/host_terminal.h"
#include "host/narrow_glyph.h"
#include "host/stop_signals.h"
#include "screen/key_decoder.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "text/cp437.h"

namespace quarvo {

namespace {

// Unforced updates are drawn at most this often, so long work that writes a lot is not slowed
// down by terminal output.
constexpr auto kDrawInterval = std::chrono::milliseconds(33);
// How long the rest of a key sequence (after Esc, or the line feed after a carriage return)
// may take to come: a terminal sends a key's bytes at once, a person types slower.
constexpr int kSequenceWaitMs = 25;

// The curses colour of each of the eight PC colours (black, blue, green, cyan, red, magenta,
// brown, white); the bright ones are these plus 8 where the terminal has 16 colours.
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The character shown for `c` where the locale is not UTF-8.
chtype NarrowChar(unsigned char c) {
  const NarrowGlyph glyph = NarrowGlyphOf(c);
  return glyph.line_drawing ? NCURSES_ACS(glyph.code) : static_cast<unsigned char>(glyph.code);
}

std::string ExtendedKeyOf(unsigned key) {
  switch (key) {
    case KEY_UP:
    case KEY_SR: return keys::kUp;
    case KEY_DOWN:
    case KEY_SF: return keys::kDown;
    case KEY_LEFT:
    case KEY_SLEFT: return keys::kLeft;
    case KEY_RIGHT:
    case KEY_SRIGHT: return keys::kRight;
    case KEY_HOME:
    case KEY_SHOME:
    case KEY_A1:
    case KEY_FIND: return keys::kHome;
    case KEY_END:
    case KEY_SEND:
    case KEY_C1:
    case KEY_SELECT: return keys::kEnd;
    case KEY_PPAGE:
    case KEY_SPREVIOUS:
    case KEY_A3: return keys::kPgUp;
    case KEY_NPAGE:
    case KEY_SNEXT:
    case KEY_C3: return keys::kPgDn;
    case KEY_IC:
    case KEY_SIC: return keys::kIns;
    case KEY_DC:
    case KEY_SDC: return keys::kDel;
    case KEY_ENTER: return keys::kEnter;
    case KEY_BACKSPACE: return keys::kBackspace;
    default: break;
  }
  // F13 to F60 are F1 to F12 with Shift, Ctrl or both: the same key as without them.
  if (key >= static_cast<unsigned>(KEY_F(1)) && key <= static_cast<unsigned>(KEY_F(60))) {
    const int number = static_cast<int>(key - KEY_F(1)) % 12;
    return keys::Extended(number < 10 ? keys::kScanF1 + number : keys::kScanF11 + number - 10);
  }

  // Keys with Ctrl, Alt or Shift come as terminal-specific codes named like "kUP5": they
  // give the same key as without the modifier.
  const char* name = keyname(static_cast<int>(key));
  if (name == nullptr) return "";
  struct Named {
    std::string_view prefix;
    const std::string& key;
  };
  const Named named[] = {{"kUP", keys::kUp},    {"kDN", keys::kDown}, {"kLFT", keys::kLeft}, {"kRIT", keys::kRight},
                         {"kHOM", keys::kHome}, {"kEND", keys::kEnd}, {"kPRV", keys::kPgUp}, {"kNXT", keys::kPgDn},
                         {"kIC", keys::kIns},   {"kDC", keys::kDel}};
  std::string_view n = name;
  for (const Named& entry : named) {
    if (n.size() > entry.prefix.size() && n.substr(0, entry.prefix.size()) == entry.prefix &&
        n[entry.prefix.size()] >= '2' && n[entry.prefix.size()] <= '9') {
      return entry.key;
    }
  }
  return "";
}

// Whether the terminal read through `fd` has been hung up or closed.
bool TerminalLost(int fd) {
  pollfd input{fd, POLLIN, 0};
  return ::poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The notice's sentences as lines of at most `width` characters: each sentence starts a
// line and runs on over as many as it needs, breaking only between its pieces, so that
// "80 x 25" and a size stay whole on a narrow terminal. A sentence that fits stands on one
// line; a piece wider than the terminal stands alone and is cut.
std::vector<std::string> WrappedNotice(const std::vector<std::vector<std::string>>& sentences, int width) {
  std::vector<std::string> lines;
  const std::size_t room = static_cast<std::size_t>(std::max(width, 1));
  for (const auto& pieces : sentences) {
    std::string line;
    for (const auto& piece : pieces) {
      if (!line.empty() && line.size() + 1 + piece.size() > room) {
        lines.push_back(line);
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += piece;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::Open() { return Open(nullptr, stdout, stdin); }

std::unique_ptr<CursesTerminal> CursesTerminal::Open(const char* type, std::FILE* out, std::FILE* in) {
  // Only the character type follows the user's locale: numbers keep their "." everywhere.
  std::setlocale(LC_CTYPE, "");
  bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  SCREEN* host = newterm(type, out, in);
  if (host == nullptr) return nullptr;
  if (!utf8) UsePlainAsciiText();  // what is printed once the screen is given back
  return std::unique_ptr<CursesTerminal>(new CursesTerminal(host, utf8, ::fileno(in)));
}

CursesTerminal::CursesTerminal(::screen* host, bool utf8, int input_fd)
    : host_(host), utf8_(utf8), input_fd_(input_fd) {
  set_term(host_);
  cbreak();  // Ctrl+C still interrupts; curses puts the terminal right before the program ends
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kSequenceWaitMs);
  curs_set(0);
  leaveok(stdscr, TRUE);
  SetUpColors();
}

CursesTerminal::~CursesTerminal() {
  Restore();
  delscreen(host_);
}

void CursesTerminal::SetUpColors() {
  if (!has_colors() || start_color() == ERR) {
    mode_ = ColorMode::kMonochrome;
    return;
  }
  if (COLORS >= 16 && COLOR_PAIRS > 128) {
    mode_ = ColorMode::kSixteen;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        short pair = static_cast<short>(1 + bg * 16 + fg);
        init_pair(pair, static_cast<short>(kCursesColor[fg & 7] + (fg >= 8 ? 8 : 0)), kCursesColor[bg]);
        pairs_[bg * 16 + fg] = pair;
      }
    }
    return;
  }
  if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    // Bright foregrounds are the bold form of the dark ones. With only 63 pairs to set,
    // white on black is pair 0, which curses cannot change.
    mode_ = ColorMode::kEight;
    bool spare = COLOR_PAIRS > 64;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 8; ++fg) {
        int index = bg * 8 + fg;
        short pair = static_cast<short>(spare || index < 7 ? index + 1 : index);
        if (!spare && index == 7) {
          pair = 0;
        } else {
          init_pair(pair, kCursesColor[fg], kCursesColor[bg]);
        }
        pairs_[bg * 16 + fg] = pairs_[bg * 16 + fg + 8] = pair;
      }
    }
    return;
  }
  mode_ = ColorMode::kMonochrome;
}

bool CursesTerminal::TooSmall() const {
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  return rows < Screen::kRows || cols < Screen::kCols;
}

void CursesTerminal::DrawTooSmallNotice() {
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  werase(stdscr);
  drawn_valid_ = false;
  const std::string size = std::to_string(cols) + " x " + std::to_string(rows);
  const std::vector<std::string> lines =
      WrappedNotice({{"Quarvo", "needs", "a", "terminal", "of", "at", "least", "80 x 25", "characters"},
                     {"(this", "one", "has", size + ")"}},
                    cols);
  const int top = std::max(rows / 2 - static_cast<int>(lines.size()) / 2, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string text = lines[i].substr(0, static_cast<std::size_t>(std::max(cols, 0)));
    const int col = (cols - static_cast<int>(text.size())) / 2;
    mvwaddstr(stdscr, top + static_cast<int>(i), std::max(col, 0), text.c_str());
  }
  notice_shown_ = true;
}

void CursesTerminal::Draw(const Screen& screen) {
  if (TooSmall()) {
    DrawTooSmallNotice();
  } else {
    if (notice_shown_) {
      werase(stdscr);
      notice_shown_ = false;
      drawn_valid_ = false;
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int col = 1; col <= Screen::kCols; ++col) {
        const Cell& cell = screen.CellAt(row, col);
        Cell& drawn = drawn_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
        if (drawn_valid_ && drawn == cell) continue;
        drawn = cell;
        int fg = cell.fg & 15;
        int bg = cell.bg & 7;
        attr_t attr = cell.fg >= 16 ? A_BLINK : A_NORMAL;
        short pair = pairs_[bg * 16 + fg];
        if (mode_ != ColorMode::kSixteen && fg >= 8) attr |= A_BOLD;
        if (mode_ == ColorMode::kMonochrome && bg != 0) attr |= A_REVERSE;
        if (utf8_) {
          wchar_t glyph[2] = {static_cast<wchar_t>(cp437::ToUnicode(cell.ch)), L'\0'};
          cchar_t shown;
          setcchar(&shown, glyph, attr, pair, nullptr);
          mvwadd_wch(stdscr, row - 1, col - 1, &shown);  // the bottom-right cell reports ERR, but is drawn
        } else {
          mvwaddch(stdscr, row - 1, col - 1, NarrowChar(cell.ch) | attr | COLOR_PAIR(pair));
        }
      }
    }
    drawn_valid_ = true;
  }
  PlaceCursor(screen);
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::PlaceCursor(const Screen& screen) {
  const bool visible = cursor_wanted_ && !notice_shown_;
  if (visible) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, screen.CursorRow() - 1, screen.CursorCol() - 1);
  } else {
    leaveok(stdscr, TRUE);
  }
  const int visibility = visible ? 1 : 0;
  if (visibility != cursor_visibility_ && curs_set(visibility) != ERR) cursor_visibility_ = visibility;
}

void CursesTerminal::ShowCursor(bool on) {
  cursor_wanted_ = on;
  // Hidden at once, so no cursor is left standing on the screen during the work that follows;
  // it is placed and shown with the next drawing.
  if (!on && !restored_ && cursor_visibility_ != 0) {
    leaveok(stdscr, TRUE);
    curs_set(0);
    cursor_visibility_ = 0;
    doupdate();
  }
}

void CursesTerminal::Show(const Screen& screen, bool force) {
  last_screen_ = &screen;
  if (restored_) return;
  auto now = std::chrono::steady_clock::now();
  if (!force && now - last_draw_ < kDrawInterval) return;
  last_draw_ = now;
  Draw(screen);
}

bool CursesTerminal::NextInput(int timeout_ms, Input& input) {
  if (!pending_.empty()) {
    input = pending_.front();
    pending_.pop_front();
    return true;
  }
  wtimeout(stdscr, timeout_ms);
  wint_t key = 0;
  int kind = wget_wch(stdscr, &key);
  if (kind == ERR) {
    // A terminal that is gone answers every read at once with nothing, and the key wait
    // would spin for good: it ends the program as its hang-up does.
    if (TerminalLost(input_fd_)) NoteTerminalLost();
    return false;
  }
  input = Input{kind == KEY_CODE_YES, static_cast<unsigned>(key)};
  return true;
}

std::string CursesTerminal::PollKey(const Screen& screen, int timeout_ms) {
  EndOnStopSignal();
  if (restored_) return "";
  Show(screen, true);
  Input input;
  const bool got = NextInput(timeout_ms, input);
  EndOnStopSignal();  // a stop signal cuts the wait short
  if (!got) return "";
  if (input.function_key && input.code == KEY_RESIZE) {
    clearok(curscr, TRUE);
    werase(stdscr);
    drawn_valid_ = false;
    Draw(screen);
    return "";
  }
  // Keys pressed while only the size notice is shown would act on a screen nobody sees.
  if (TooSmall()) return "";
  if (input.function_key) return ExtendedKeyOf(input.code);
  if (input.code < 0x80) return ByteKey(static_cast<char>(input.code));
  return CharacterKey(input.code);
}

// A byte that the terminal description did not turn into a key is read as the key decoder
// reads the bytes a terminal sends, with the bytes that follow at once where a sequence may
// go on: an Esc as one of the common sequences (Home as "Esc [ 1 ~" whatever TERM says), as
// Alt with a letter, or as Esc alone; a carriage return with the line feed of the same Enter.
// What the sequence did not use is read again.
std::string CursesTerminal::ByteKey(char byte) {
  std::string bytes(1, byte);
  for (;;) {
    DecodedKey decoded = DecodeKey(bytes, true);
    if (decoded.consumed != 0) return TakeDecoded(bytes, decoded);
    Input next;
    if (!NextInput(kSequenceWaitMs, next)) break;
    if (next.function_key || next.code == 0 || next.code >= 0x80) {
      pending_.push_front(next);
      break;
    }
    bytes += static_cast<char>(next.code);
  }
  return TakeDecoded(bytes, DecodeKey(bytes, false));
}

std::string CursesTerminal::TakeDecoded(const std::string& bytes, const DecodedKey& decoded) {
  std::deque<Input> rest;
  for (std::size_t i = decoded.consumed; i < bytes.size(); ++i) {
    rest.push_back(Input{false, static_cast<unsigned char>(bytes[i])});
  }
  pending_.insert(pending_.begin(), rest.begin(), rest.end());
  return decoded.key;
}

std::string CursesTerminal::CharacterKey(unsigned key) {
  int c = cp437::FromUnicode(static_cast<char32_t>(key));
  if (c < 0) {
    beep();  // a character the screen cannot hold: tell the user rather than drop it unseen
    return "";
  }
  return std::string(1, static_cast<char>(c));
}

void CursesTerminal::KeepPage(const Screen& screen) { kept_pages_ += ScreenText(screen); }

void CursesTerminal::Suspend() {
  if (restored_) return;
  def_prog_mode();
  endwin();
  if (last_screen_ != nullptr) std::fputs(ScreenAsTerminalText(*last_screen_).c_str(), stdout);
  std::fflush(stdout);
}

void CursesTerminal::Resume() {
  if (restored_) return;
  reset_prog_mode();
  clearok(curscr, TRUE);
  drawn_valid_ = false;
  if (last_screen_ != nullptr) {
    Draw(*last_screen_);
  } else {
    refresh();
  }
}

void CursesTerminal::Restore() {
  if (restored_) return;
  restored_ = true;
  endwin();
  std::fputs(kept_pages_.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace quarvo
