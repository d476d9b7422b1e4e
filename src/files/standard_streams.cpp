#include "files/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "files/file_errors.h"

namespace quarvo::fs {

namespace {

// The streams of the run under way, put there by its StreamsInForce; none outside a run.
StandardStreams* g_in_force = nullptr;

}  // namespace

int StandardStreams::TakeInput() {
  const int error = input_.Take(STDIN_FILENO, ReadLimit(), kStandardInputName);
  input_taken_ = error == kOk;
  // From now on standard input reads as empty: what it sent is the file's.
  const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (empty >= 0) {
    ::dup2(empty, STDIN_FILENO);
    ::close(empty);
  }
  return error;
}

void StandardStreams::UseOutput() {
  output_used_ = true;
  // A reader that goes away early (`| head`) makes the write fail, reported as any failed
  // write, instead of ending the program unannounced.
  std::signal(SIGPIPE, SIG_IGN);
}

int StandardStreams::WriteOutput(const ContentPieces& next) {
  const bool held = ::isatty(STDOUT_FILENO) != 0;
  std::string_view piece = next();
  do {
    if (held) {
      held_output_.append(piece);
    } else if (const int error = WriteBytes(STDOUT_FILENO, piece, kStandardOutputName)) {
      return error;
    }
  } while (!(piece = next()).empty());
  return kOk;
}

std::string StandardStreams::TakeHeldOutput() { return std::exchange(held_output_, {}); }

StreamsInForce::StreamsInForce(StandardStreams& streams) : outer_(std::exchange(g_in_force, &streams)) {}

StreamsInForce::~StreamsInForce() { g_in_force = outer_; }

bool StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

int TakeStandardInput() { return g_in_force != nullptr ? g_in_force->TakeInput() : kDeviceIoError; }

void UseStandardOutput() {
  if (g_in_force != nullptr) g_in_force->UseOutput();
}

bool IsStandardInput(std::string_view name) { return g_in_force != nullptr && g_in_force->IsInput(name); }

bool IsStandardOutput(std::string_view name) { return g_in_force != nullptr && g_in_force->IsOutput(name); }

bool IsStream(std::string_view name) { return IsStandardInput(name) || IsStandardOutput(name); }

std::string_view StandardInputBytes() { return g_in_force != nullptr ? g_in_force->input() : std::string_view(); }

bool StandardInputInFile() { return g_in_force != nullptr && g_in_force->InputInFile(); }

int OpenStandardInput() { return g_in_force != nullptr ? g_in_force->OpenInput() : -1; }

int WriteStandardOutput(const ContentPieces& next) {
  return g_in_force != nullptr ? g_in_force->WriteOutput(next) : kPermissionDenied;
}

}  // namespace quarvo::fs
