#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace quarvo::e2e {

// One character cell of a captured terminal screen: the glyph as UTF-8 and how the
// terminal shows it. Colours are the terminal's numbers (0-7 normal, 8-15 bright, -1 the
// terminal's default).
struct ShownCell {
  std::string glyph = " ";
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

// The screen of the terminal as tmux holds it, rows and columns counted from 1.
class ShownScreen {
 public:
  ShownScreen() = default;
  // `captured` is the output of `tmux capture-pane -p -e`.
  ShownScreen(const std::string& captured, int rows, int cols);

  int rows() const { return static_cast<int>(cells_.size()); }
  std::string Row(int row) const;
  std::string Text(int row, int col, int length) const;
  const ShownCell& At(int row, int col) const;
  bool Contains(const std::string& text) const;
  // The row and column where `text` first starts, or {0, 0}.
  std::pair<int, int> Find(const std::string& text) const;
  // The whole screen, rows joined by line ends, for failure messages.
  std::string Dump() const;

 private:
  std::vector<std::vector<ShownCell>> cells_;
};

// How the terminal the program runs in is set up.
struct TerminalType {
  std::string term = "xterm-256color";
  std::string lang = "C.UTF-8";
};

// The real program in a real terminal: a tmux server of its own (on a socket in a
// temporary folder of its own), one window of 80x25 running the built binary in the
// current directory. Keys are
// typed with `tmux send-keys` and the screen is read with `tmux capture-pane`. Every wait
// polls the screen and gives up after a bounded time with the screen in the failure.
class TmuxSession {
 public:
  // Whether tmux can be run here.
  static bool Available();

  TmuxSession();
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Starts the program with the command-line tail `args` in the current directory.
  // `environment` holds extra NAME=value words for its environment.
  void Start(const std::string& args = "", const TerminalType& type = {},
             const std::vector<std::string>& environment = {});
  // Starts bash with job control in the terminal and types the command that runs the
  // program in it, as a user starts it from a shell (so that Ctrl-Z stops it).
  void StartFromShell();
  // Once the program started from the shell has ended and the shell's prompt is back: the
  // program's exit status, as the shell has it.
  int ShellExitStatus();
  // Leaves the program's standard error on the terminal, as a user has it, for programs it
  // starts that talk there (an interactive shell's prompt); ErrorOutput is then empty.
  void KeepErrorOutputOnTerminal() { errors_to_terminal_ = true; }
  // Types `text` literally, each character a key press.
  void Type(const std::string& text);
  // Presses keys by their tmux names ("Enter", "Escape", "Home", "End", "Up", "PgUp",
  // "DC", "C-c") or single characters.
  void Press(std::initializer_list<std::string> keys);
  void Press(const char* key) { Press({std::string(key)}); }
  // Types `text` and Enter.
  void TypeLine(const std::string& text);

  ShownScreen Capture() const;
  // The plain text of the terminal with the lines scrolled out of view: what the program
  // printed after it gave the terminal back.
  std::string History() const;
  // Waits until `text` is on the screen (anywhere, or starting at `row`, `col`) and the
  // screen has stopped changing (it is drawn in several writes); returns the screen then.
  // The clock of row 2 may tick meanwhile. On timeout the test fails with the last screen,
  // which is returned.
  ShownScreen WaitFor(const std::string& text);
  ShownScreen WaitForAt(int row, int col, const std::string& text);
  ShownScreen WaitUntil(const std::function<bool(const ShownScreen&)>& ready, const std::string& what);
  // Waits until the screen is no longer `before` (the ticking clock of row 2 does not count).
  ShownScreen WaitForChange(const ShownScreen& before);
  // Waits until `text` is gone from the screen.
  ShownScreen WaitForGone(const std::string& text);

  // Waits until the program has read every key typed so far (none is left waiting in the
  // terminal).
  void WaitUntilKeysRead();
  // Changes the size of the terminal window.
  void Resize(int cols, int rows);
  // A tmux format of the pane (`#{alternate_on}`, `#{cursor_flag}` ...).
  std::string PaneFormat(const std::string& format) const;

  // Sends `signal_number` to the program, as from another terminal.
  void Signal(int signal_number) const;
  // Waits for the program to end; its exit status (128 + the signal when a signal ended
  // it), or -1 on timeout.
  int WaitForExit();
  // What the program wrote to standard error.
  std::string ErrorOutput() const;
  // Whether the terminal settings after the program ended are those before it started.
  bool TerminalSettingsRestored() const;
  // Ends the tmux server, which closes the terminal, and waits for the program in it to
  // end; false when it did not.
  bool Stop();

  static constexpr std::chrono::milliseconds kTimeout{15000};

 private:
  std::string RunTmux(const std::vector<std::string>& args) const;
  // The environment words that set the terminal type, the locale and the shell.
  static std::string Environment(const TerminalType& type, const std::vector<std::string>& environment);
  void StartScript(const std::string& script);
  std::string HelperFile(const std::string& name) const { return helper_dir_ + "/" + name; }

  std::string socket_;
  std::string helper_dir_;
  bool running_ = false;
  bool errors_to_terminal_ = false;
};

}  // namespace quarvo::e2e
