#pragma once

// What every fuzz target shares: the libFuzzer entry point, a scratch folder that is the
// current directory of the process, and a run of the program's readers on the in-memory
// screen with no keys to read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "program/app_state.h"
#include "screen/clock.h"
#include "screen/screen.h"
#include "screen/terminal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quarvo::fuzz {

// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Empties the process's scratch folder (made on first use, removed at exit) and makes it the
// current directory, so that each input starts from the same files.
void ResetScratchFolder();

// Writes `content` as the file `name` in the current directory, byte for byte, and reads a
// file back ("" when it cannot be read).
void WriteFile(const std::string& name, std::string_view content);
std::string ReadFile(const std::string& name);

// A terminal without keys: every wait gets Esc, and the third wait ends the program, so a
// reader that keeps asking can never hang.
class NoKeysTerminal : public Terminal {
 public:
  std::string PollKey(const Screen& screen, int timeout_ms) override;
  void Show(const Screen&, bool) override {}

 private:
  int polls_ = 0;
};

// The application state as the start leaves it, a screen and a terminal without keys.
struct Run {
  ManualClock clock{DateTime{2018, 1, 21, 12, 0, 0, 0}};
  NoKeysTerminal terminal;
  Screen screen{terminal, clock};
  // The switches the run was started with: set them before the feature runs.
  CommandOptions options;
  AppState state{options};

  Run();
  // Runs `body`, taking the ways the program itself ends (an exit, the too-many-sets screen,
  // a file error the error trap does not turn into a flag) as normal results. Anything else
  // escapes and is reported as a crash.
  template <typename Body>
  void Guarded(Body body);
};

// The ways the program ends that a reader may take on bad input, rethrown as nothing.
bool IsProgramEnding();

template <typename Body>
void Run::Guarded(Body body) {
  try {
    body();
  } catch (...) {
    if (!IsProgramEnding()) throw;
  }
}

}  // namespace quarvo::fuzz
