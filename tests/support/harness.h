#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "program/app_state.h"
#include "screen/clock.h"
#include "screen/screen.h"
#include "support/scripted_terminal.h"

namespace quarvo::testing {

// A fresh temporary folder that is the current directory while the object lives.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// File helpers relative to the current directory; content is taken and given as bytes.
void WriteFile(const std::string& name, std::string_view content);
std::string ReadFile(const std::string& name);
bool FileExists(const std::string& name);
// The lines of a file, split at CR LF (a final line end makes no empty line).
std::vector<std::string> ReadLines(const std::string& name);
// Whether QUARVO.LOG holds `line` as one of its lines.
bool LogHas(const std::string& line);
// Lines joined with CR LF, each line ended (the form of every file the program writes).
std::string Crlf(const std::vector<std::string>& lines);
// The first line of a log the program made on `date` ("MM-DD-YYYY"): the title, the date
// from column 67.
std::string LogTitle(const std::string& date);

// The real element sets shipped for tests (199 sets of January 2018, CR LF, all check digits
// correct) as lines, and the first `sets` of them (3 lines a set).
std::string SampleElementsPath();
std::vector<std::string> SampleLines(int sets = -1);
// `sets` sets taken in turn from the sample sets, starting again after the last (1000 sets for
// the benchmarks).
std::vector<std::string> RepeatedSampleLines(int sets);

// A 69-character data line built from `text` with its check digit made right (the text's
// column 69, if any, is replaced).
std::string WithCheckDigit(std::string_view text, int plus_value = 0);

// A feature run on the in-memory screen with scripted keys and a clock set to
// 21 January 2018, 12:00:00; the application state as the start leaves it.
struct Harness {
  ManualClock clock{DateTime{2018, 1, 21, 12, 0, 0, 0}};
  ScriptedTerminal terminal;
  Screen screen{terminal, clock};
  // The switches the run was started with: set them before the feature runs.
  CommandOptions options;
  AppState state{options};

  Harness();
  // Each argument is one key value ("\r" Enter, keys::kUp ...).
  void Keys(std::initializer_list<std::string> keys);
  // Each character of `text` as a key, then Enter.
  void TypeLine(std::string_view text);

  // Screen text as a user sees it (UTF-8): a whole row, or `length` columns from `col`.
  std::string Row(int row) const { return screen.Row(row); }
  std::string Text(int row, int col, int length) const { return TextOf(screen, row, col, length); }
  // Row `row` with trailing blanks removed.
  std::string TrimmedRow(int row) const;
  const Cell& CellAt(int row, int col) const { return screen.CellAt(row, col); }

  // The screen when the program read key number `n` (counted from 0): what the user saw
  // while the program waited.
  const Screen& Seen(std::size_t n) const { return terminal.seen.at(n); }
  std::string SeenText(std::size_t n, int row, int col, int length) const { return TextOf(Seen(n), row, col, length); }
  std::string SeenRow(std::size_t n, int row) const;

  static std::string TextOf(const Screen& s, int row, int col, int length);

  // Runs `body` and returns the exit status when it ends the program, -1 when it returns.
  int RunUntilExit(const std::function<void()>& body);
};

}  // namespace quarvo::testing
