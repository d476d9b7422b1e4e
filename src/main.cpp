// Quarvo's entry: picks the terminal (ncursesw on a terminal, headless otherwise), wires the
// feature subsystems into the services' function table and runs the program.
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "feature_table.h"
#include "files/file_system.h"
#include "host/command_interpreter.h"
#include "host/host_terminal.h"
#include "host/memory_reuse.h"
#include "host/stop_signals.h"
#include "program/startup.h"
#include "screen/clock.h"
#include "screen/screen.h"

namespace {

int Run(int argc, char** argv) {
  // Each argument is one word of the command line, a name with blanks in it too.
  std::vector<std::string> words(argv + 1, argv + argc);

  quarvo::SystemClock clock;
  auto terminal = quarvo::MakeHostTerminal();
  quarvo::Screen screen(*terminal, clock);

  quarvo::Features features = quarvo::MakeFeatures();
  features.run_command_interpreter = [](quarvo::Screen& s) { quarvo::RunCommandInterpreter(s.terminal()); };

  quarvo::fs::StandardStreams streams;
  quarvo::ProgramEnd end = quarvo::RunProgram(screen, features, std::move(words), streams);

  terminal.reset();  // restores the terminal before the final screen is printed
  // An output file written to standard output while the full screen was on it comes now.
  const std::string held = streams.TakeHeldOutput();
  std::fwrite(held.data(), 1, held.size(), stdout);
  if (end.print_screen) quarvo::PrintScreenText(screen, stdout);
  std::fflush(stdout);
  std::string message = end.message;
  if (message.empty()) message = quarvo::StopSignalReason();  // a job finished before the stop
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  quarvo::RaiseStopSignal();  // a run ended by SIGHUP, SIGTERM or Ctrl-C ends by that signal
  return end.status;
}

}  // namespace

int main(int argc, char** argv) {
  quarvo::ReuseFreedMemory();
  // Memory that runs out outside the run (the run itself ends such an error with the
  // terminal given back) still ends with one line.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("Quarvo: out of memory\n", stderr);
    return 1;
  }
}
