#include "e2e/tmux_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace quarvo::e2e {

namespace {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr std::chrono::milliseconds kPollInterval{40};

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// A word quoted for the POSIX shell.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Runs `argv` without a shell; returns what it wrote to standard output and error.
std::string RunCommand(const std::vector<std::string>& argv) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::close(out[1]);
    ::unsetenv("TMUX");  // tests run from inside a tmux session start servers of their own all the same
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string output;
  char buffer[8192];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return output;
}

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The glyph a terminal shows for `c` of its line-drawing set.
std::string LineDrawingGlyph(char c) {
  switch (c) {
    case 'j': return "┘";
    case 'k': return "┐";
    case 'l': return "┌";
    case 'm': return "└";
    case 'n': return "┼";
    case 'q': return "─";
    case 't': return "├";
    case 'u': return "┤";
    case 'v': return "┴";
    case 'w': return "┬";
    case 'x': return "│";
    case '+': return "→";
    case ',': return "←";
    case '-': return "↑";
    case '.': return "↓";
    case '0': return "█";
    case 'a': return "▒";
    default: return std::string(1, c);
  }
}

// Applies one select-graphic-rendition sequence (its numbers) to `cell`.
void ApplySgr(const std::vector<int>& codes, ShownCell& cell) {
  if (codes.empty()) {
    cell = ShownCell{};
    return;
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = codes[i];
    if (c == 0) {
      cell = ShownCell{};
    } else if (c == 1) {
      cell.bold = true;
    } else if (c == 5) {
      cell.blink = true;
    } else if (c == 7) {
      cell.reverse = true;
    } else if (c == 22) {
      cell.bold = false;
    } else if (c == 25) {
      cell.blink = false;
    } else if (c == 27) {
      cell.reverse = false;
    } else if (c >= 30 && c <= 37) {
      cell.fg = c - 30;
    } else if (c == 39) {
      cell.fg = -1;
    } else if (c >= 40 && c <= 47) {
      cell.bg = c - 40;
    } else if (c == 49) {
      cell.bg = -1;
    } else if (c >= 90 && c <= 97) {
      cell.fg = c - 90 + 8;
    } else if (c >= 100 && c <= 107) {
      cell.bg = c - 100 + 8;
    } else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (c == 38 ? cell.fg : cell.bg) = codes[i + 2];
      i += 2;
    } else if ((c == 38 || c == 48) && i + 4 < codes.size() && codes[i + 1] == 2) {
      i += 4;  // direct colours are not used by the program
    }
  }
}

}  // namespace

ShownScreen::ShownScreen(const std::string& captured, int rows, int cols) {
  cells_.assign(static_cast<std::size_t>(rows), std::vector<ShownCell>(static_cast<std::size_t>(cols)));
  ShownCell pen;  // tmux carries the rendition and the character set over line ends
  bool line_drawing = false;
  int row = 0, col = 0;
  for (std::size_t i = 0; i < captured.size() && row < rows;) {
    const char c = captured[i];
    if (c == '\n') {
      ++row;
      col = 0;
      ++i;
    } else if (c == '\x1b' && i + 1 < captured.size() && captured[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < captured.size() && (std::isdigit(static_cast<unsigned char>(captured[end])) || captured[end] == ';'))
        ++end;
      if (end < captured.size() && captured[end] == 'm') {
        std::vector<int> codes;
        std::stringstream numbers(captured.substr(i + 2, end - i - 2));
        for (std::string part; std::getline(numbers, part, ';');) codes.push_back(part.empty() ? 0 : std::stoi(part));
        ApplySgr(codes, pen);
      }
      i = end + 1;
    } else if (c == '\x0e' || c == '\x0f') {
      line_drawing = c == '\x0e';  // shift out to the terminal's line-drawing set, and back in
      ++i;
    } else if (c == '\x1b' && i + 2 < captured.size() && captured[i + 1] == '(') {
      line_drawing = captured[i + 2] == '0';  // the terminal's line-drawing set in or out
      i += 3;
    } else {
      const std::size_t length = Utf8Length(static_cast<unsigned char>(c));
      if (col < cols) {
        ShownCell& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        cell = pen;
        cell.glyph = line_drawing ? LineDrawingGlyph(c) : captured.substr(i, length);
      }
      ++col;
      i += length;
    }
  }
}

std::string ShownScreen::Row(int row) const { return Text(row, 1, kCols); }

std::string ShownScreen::Text(int row, int col, int length) const {
  std::string text;
  if (row < 1 || row > rows()) return text;
  const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
  for (int c = col; c < col + length && c <= static_cast<int>(cells.size()); ++c) {
    text += cells[static_cast<std::size_t>(c - 1)].glyph;
  }
  return text;
}

const ShownCell& ShownScreen::At(int row, int col) const {
  return cells_.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
}

std::pair<int, int> ShownScreen::Find(const std::string& text) const {
  for (int row = 1; row <= rows(); ++row) {
    const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
    for (int col = 1; col <= static_cast<int>(cells.size()); ++col) {
      std::string run;
      for (int c = col; c <= static_cast<int>(cells.size()) && run.size() < text.size(); ++c) {
        run += cells[static_cast<std::size_t>(c - 1)].glyph;
      }
      if (run == text) return {row, col};
    }
  }
  return {0, 0};
}

bool ShownScreen::Contains(const std::string& text) const { return Find(text).first != 0; }

std::string ShownScreen::Dump() const {
  std::string dump;
  for (int row = 1; row <= rows(); ++row) dump += Row(row) + "\n";
  return dump;
}

bool TmuxSession::Available() { return RunCommand({"tmux", "-V"}).rfind("tmux ", 0) == 0; }

TmuxSession::TmuxSession() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quarvo-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  helper_dir_ = pattern;
  // The server's socket is this session's alone and goes with its folder.
  socket_ = HelperFile("tmux.socket");
}

TmuxSession::~TmuxSession() {
  Stop();
  std::error_code ec;
  std::filesystem::remove_all(helper_dir_, ec);
}

std::string TmuxSession::RunTmux(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"tmux", "-S", socket_, "-f", "/dev/null"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv);
}

std::string TmuxSession::Environment(const TerminalType& type, const std::vector<std::string>& environment) {
  // The terminal type and locale of the test, whatever the tests' own environment says.
  std::string env = "env -u NO_COLOR -u COLUMNS -u LINES -u LC_ALL -u LC_CTYPE TERM=" + Quoted(type.term) +
                    " LANG=" + Quoted(type.lang) + " SHELL=/bin/sh";
  for (const auto& word : environment) env += " " + Quoted(word);
  return env;
}

void TmuxSession::Start(const std::string& args, const TerminalType& type,
                        const std::vector<std::string>& environment) {
  // The program runs under a small script that records the terminal settings before and
  // after it and its exit status; a caught SIGINT keeps the script alive after a Ctrl-C
  // (the program itself gets the signal's default handling, as from a plain shell).
  std::ostringstream script;
  script << "cd " << Quoted(std::filesystem::current_path().string()) << " || exit 1\n"
         << "stty -g >" << Quoted(HelperFile("stty.before")) << "\n"
         << "trap : INT\n"
         // Standard error goes to a file from the program alone, not from the script, whose
         // shell reports there how a signal ended the program.
         << (errors_to_terminal_ ? ""
                                 : "/bin/sh -c 'exec 2>\"$0\"; exec \"$@\"' " + Quoted(HelperFile("stderr.txt")) + " ")
         << Environment(type, environment) << " " << Quoted(QUARVO_BINARY) << " " << args << "\n"
         << "echo $? >" << Quoted(HelperFile("status.part")) << "\n"
         << "stty -g >" << Quoted(HelperFile("stty.after")) << "\n"
         << "mv " << Quoted(HelperFile("status.part")) << " " << Quoted(HelperFile("status"))
         << "\n"
         // The terminal stays open as the program left it, to be looked at; a server left
         // behind by a test that did not end ends by itself.
         << "exec sleep 120\n";
  StartScript(script.str());
}

void TmuxSession::StartFromShell() {
  StartScript("cd " + Quoted(std::filesystem::current_path().string()) + " || exit 1\nexec " +
              Environment({}, {"PS1=$ "}) + " bash --norc --noprofile -i\n");
  WaitForAt(1, 1, "$ ");
  TypeLine(Quoted(QUARVO_BINARY) + " 2>" + Quoted(HelperFile("stderr.txt")));
}

int TmuxSession::ShellExitStatus() {
  TypeLine("echo $? >" + Quoted(HelperFile("status.part")) + "; mv " + Quoted(HelperFile("status.part")) + " " +
           Quoted(HelperFile("status")));
  return WaitForExit();
}

void TmuxSession::StartScript(const std::string& script) {
  std::ofstream(HelperFile("run.sh")) << script;
  const std::string out = RunTmux({"new-session", "-d", "-s", "main", "-x", std::to_string(kCols), "-y",
                                   std::to_string(kRows), "/bin/sh " + Quoted(HelperFile("run.sh"))});
  ASSERT_EQ(out, "") << "tmux did not start";
  running_ = true;
  // Should the script itself end, its pane stays, so its last screen can still be read.
  RunTmux({"set-option", "-t", "main", "remain-on-exit", "on"});
  RunTmux({"set-option", "-t", "main", "status", "off"});
}

void TmuxSession::Type(const std::string& text) { RunTmux({"send-keys", "-t", "main", "-l", text}); }

void TmuxSession::Press(std::initializer_list<std::string> keys) {
  std::vector<std::string> args = {"send-keys", "-t", "main"};
  args.insert(args.end(), keys.begin(), keys.end());
  RunTmux(args);
}

void TmuxSession::TypeLine(const std::string& text) {
  Type(text);
  Press("Enter");
}

ShownScreen TmuxSession::Capture() const {
  return ShownScreen(RunTmux({"capture-pane", "-p", "-e", "-N", "-t", "main"}), kRows, kCols);
}

namespace {

// The screen's text but for the clock at row 2, columns 35 to 42.
std::string WithoutClock(const ShownScreen& s) {
  std::string text;
  for (int row = 1; row <= s.rows(); ++row) {
    text += row == 2 ? s.Text(2, 1, 34) + std::string(8, ' ') + s.Text(2, 43, 38) : s.Row(row);
    text += '\n';
  }
  return text;
}

}  // namespace

std::string TmuxSession::History() const { return RunTmux({"capture-pane", "-p", "-S", "-", "-t", "main"}); }

ShownScreen TmuxSession::WaitUntil(const std::function<bool(const ShownScreen&)>& ready, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  ShownScreen shown;
  std::string ready_text;  // the last screen that was ready, to see it once more unchanged
  for (;;) {
    shown = Capture();
    if (ready(shown)) {
      // A screen is drawn in several writes: it counts once it stays the same.
      const std::string text = WithoutClock(shown);
      if (text == ready_text) return shown;
      ready_text = text;
    } else {
      ready_text.clear();
    }
    if (std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  ADD_FAILURE() << "timed out waiting for " << what << "; the screen:\n" << shown.Dump();
  return shown;
}

ShownScreen TmuxSession::WaitFor(const std::string& text) {
  return WaitUntil([&](const ShownScreen& s) { return s.Contains(text); }, "\"" + text + "\"");
}

ShownScreen TmuxSession::WaitForAt(int row, int col, const std::string& text) {
  // The text is counted in cells: one per UTF-8 character.
  int cells = 0;
  for (unsigned char c : text) cells += (c & 0xC0) != 0x80 ? 1 : 0;
  return WaitUntil([&](const ShownScreen& s) { return s.Text(row, col, cells) == text; },
                   "\"" + text + "\" at row " + std::to_string(row) + ", column " + std::to_string(col));
}

ShownScreen TmuxSession::WaitForChange(const ShownScreen& before) {
  const std::string first = WithoutClock(before);
  return WaitUntil([&](const ShownScreen& s) { return WithoutClock(s) != first; }, "the screen to change");
}

ShownScreen TmuxSession::WaitForGone(const std::string& text) {
  return WaitUntil([&](const ShownScreen& s) { return !s.Contains(text); }, "\"" + text + "\" to go");
}

void TmuxSession::WaitUntilKeysRead() {
  const int terminal = ::open(PaneFormat("#{pane_tty}").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(terminal, 0) << "the pane's terminal cannot be opened";
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  int waiting = 0;
  while (::ioctl(terminal, FIONREAD, &waiting) == 0 && waiting > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
  }
  ::close(terminal);
  EXPECT_EQ(waiting, 0) << "the program did not read the keys";
}

void TmuxSession::Resize(int cols, int rows) {
  RunTmux({"resize-window", "-t", "main", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

std::string TmuxSession::PaneFormat(const std::string& format) const {
  std::string value = RunTmux({"display-message", "-p", "-t", "main", format});
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

void TmuxSession::Signal(int signal_number) const {
  // The program is the one child of the script that the pane runs.
  const std::string pane = PaneFormat("#{pane_pid}");
  std::ifstream children("/proc/" + pane + "/task/" + pane + "/children");
  long pid = 0;
  ASSERT_TRUE(children >> pid) << "the program is not running";
  ::kill(static_cast<pid_t>(pid), signal_number);
}

int TmuxSession::WaitForExit() {
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  while (!std::filesystem::exists(HelperFile("status"))) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the program did not end; the screen:\n" << Capture().Dump();
      return -1;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return std::stoi(ReadWhole(HelperFile("status")));
}

std::string TmuxSession::ErrorOutput() const { return ReadWhole(HelperFile("stderr.txt")); }

bool TmuxSession::TerminalSettingsRestored() const {
  const std::string before = ReadWhole(HelperFile("stty.before"));
  return !before.empty() && before == ReadWhole(HelperFile("stty.after"));
}

namespace {

// Whether a process of session `sid` is still running.
bool SessionAlive(pid_t sid) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (command) state ppid pgrp session ...
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(line.substr(close + 1));
    std::string state;
    long ppid = 0, pgrp = 0, session = 0;
    fields >> state >> ppid >> pgrp >> session;
    if (session == sid && state != "Z") return true;
  }
  return false;
}

}  // namespace

bool TmuxSession::Stop() {
  if (!running_) return true;
  running_ = false;
  const std::string pane = PaneFormat("#{pane_pid}");
  RunTmux({"kill-server"});
  // The program ends on the hang-up; it is waited for, so that it writes nothing into the
  // test's folder after the test.
  const pid_t sid = static_cast<pid_t>(std::atol(pane.c_str()));
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  while (sid > 0 && SessionAlive(sid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

}  // namespace quarvo::e2e
