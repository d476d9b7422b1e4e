/*
 * Keeps a test on its own ground: TempDir moves the whole process into a fresh folder, and the
 * file helpers resolve their relative names against it, so it has to be alive before they run.
 * Harness then joins scripted keys to an in-memory screen, and its readers turn the screen's code
 * page 437 bytes into UTF-8 for comparison.
 */
#include "support/harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/checksum.h"
#include "screen/program_exit.h"
#include "screen/progress_mark.h"
#include "text/cp437.h"
#include "text/text.h"

namespace quarvo::testing {

namespace {

// In the tests every look at the time finds the drawing of a long run's counters due, so the
// passes draw at the first set, every 64th and the last however fast the machine is.
long long AlwaysDuePaceClock() {
  static long long now = 0;
  // The time moves on by one full interval per call, so two readings are never less than
  // kDrawIntervalMs apart.
  return now += kDrawIntervalMs;
}
// The comma expression makes the call an initialiser, so the clock is set during static
// initialisation without a test asking for it.
const bool kPaceClockSet = (SetPaceClock(AlwaysDuePaceClock), true);

}  // namespace

TempDir::TempDir() {
  previous_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "quarvo-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so the folder's path is known only after
  // the call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The process leaves the folder before it is deleted. The error_code forms keep a failure from
  // throwing out of the destructor.
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& name, std::string_view content) {
  std::filesystem::path path(name);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(name, std::ios::binary);
  out << content;
}

// A missing file and an empty one both give "".
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool FileExists(const std::string& name) { return std::filesystem::exists(name); }

std::vector<std::string> ReadLines(const std::string& name) {
  std::string data = ReadFile(name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < data.size()) {
    // Only the pair CR LF ends a line; a lone LF stays inside it. "a\r\n\r\nb" gives "a", "" and
    // "b".
    std::size_t end = data.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(data.substr(start));
      break;
    }
    lines.push_back(data.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool LogHas(const std::string& line) {
  const std::vector<std::string> log = ReadLines("QUARVO.LOG");
  return std::find(log.begin(), log.end(), line) != log.end();
}

std::string Crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

std::string LogTitle(const std::string& date) {
  std::string title = "   Quarvo 1.8";
  title.resize(66, ' ');
  return title + date;
}

std::string SampleElementsPath() { return std::string(QUARVO_SOURCE_DIR) + "/tests/data/elements-2018.tle"; }

std::vector<std::string> SampleLines(int sets) {
  std::string data = ReadFile(SampleElementsPath());
  std::vector<std::string> lines;
  std::istringstream in(data);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // A negative count keeps the whole file, and so does one larger than the file holds; 2 keeps 6
  // lines.
  if (sets >= 0 && static_cast<std::size_t>(sets) * 3 < lines.size()) lines.resize(static_cast<std::size_t>(sets) * 3);
  return lines;
}

std::vector<std::string> RepeatedSampleLines(int sets) {
  const std::vector<std::string> sample = SampleLines();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(sets) * 3);
  for (std::size_t i = 0; lines.size() < static_cast<std::size_t>(sets) * 3; ++i)
    lines.push_back(sample[i % sample.size()]);
  return lines;
}

std::string WithCheckDigit(std::string_view text, int plus_value) {
  // The "0" only fills column 69 (index 68) until the computed digit replaces it.
  std::string line = FitWidth(text, 68) + "0";
  line[68] = static_cast<char>('0' + ComputeCheckDigit(line, plus_value));
  return line;
}

// NO_COLOR in the environment of the test run would turn every start monochrome.
Harness::Harness() {
  ::unsetenv("NO_COLOR");
  state.table.Create(kTableCapacity);
}

void Harness::Keys(std::initializer_list<std::string> keys) {
  for (const auto& key : keys) terminal.Push(key);
}

void Harness::TypeLine(std::string_view text) {
  terminal.PushText(text);
  terminal.Push("\r");
}

std::string Harness::TextOf(const Screen& s, int row, int col, int length) {
  // The cut is made on the bytes, one a column, before the conversion: in UTF-8 a frame character
  // takes several bytes and would shift the columns.
  return cp437::ToUtf8(s.RowBytes(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length)));
}

std::string Harness::TrimmedRow(int row) const { return cp437::ToUtf8(TrimRight(screen.RowBytes(row))); }

std::string Harness::SeenRow(std::size_t n, int row) const { return cp437::ToUtf8(TrimRight(Seen(n).RowBytes(row))); }

int Harness::RunUntilExit(const std::function<void()>& body) {
  // Only ProgramExit is caught; any other exception goes on to the test.
  try {
    body();
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return -1;
}

}  // namespace quarvo::testing
