#include "files/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "files/file_bytes.h"
#include "files/file_errors.h"

namespace quarvo::fs {

namespace {

// Standard input once taken, and whether standard output takes the output file.
FileBytes g_standard_input;
bool g_standard_input_taken = false;
bool g_standard_output_used = false;
std::string g_held_standard_output;

}  // namespace

bool IsStream(std::string_view name) { return IsStandardInput(name) || IsStandardOutput(name); }

std::string_view StandardInputBytes() { return g_standard_input.view(); }

int WriteStandardOutput(const ContentPieces& next) {
  const bool held = ::isatty(STDOUT_FILENO) != 0;
  std::string_view piece = next();
  do {
    if (held) {
      g_held_standard_output.append(piece);
    } else if (const int error = WriteBytes(STDOUT_FILENO, piece, kStandardOutputName)) {
      return error;
    }
  } while (!(piece = next()).empty());
  return kOk;
}

bool StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

int TakeStandardInput() {
  const int error = g_standard_input.ReadStream(STDIN_FILENO, ReadLimit());
  g_standard_input_taken = error == kOk;
  // From now on standard input reads as empty: what it sent is the file's.
  const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (empty >= 0) {
    ::dup2(empty, STDIN_FILENO);
    ::close(empty);
  }
  return error;
}

bool IsStandardInput(std::string_view name) { return g_standard_input_taken && name == kStandardInputName; }

void UseStandardOutput() {
  g_standard_output_used = true;
  // A reader that goes away early (`| head`) makes the write fail, reported as any failed
  // write, instead of ending the program unannounced.
  std::signal(SIGPIPE, SIG_IGN);
}

bool IsStandardOutput(std::string_view name) { return g_standard_output_used && name == kStandardOutputName; }

std::string TakeHeldStandardOutput() { return std::exchange(g_held_standard_output, {}); }

}  // namespace quarvo::fs
