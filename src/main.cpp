// Quarvo's entry: picks the terminal (ncursesw on a terminal, headless otherwise), wires the
// feature subsystems into the shell and runs the program.
#include <cstdio>
#include <string>

#include "feature_table.h"
#include "platform/command_interpreter.h"
#include "platform/file_system.h"
#include "platform/host_terminal.h"
#include "platform/memory_reuse.h"
#include "platform/stop_signals.h"
#include "program/startup.h"
#include "screen/clock.h"
#include "screen/screen.h"

int main(int argc, char** argv) {
  quarvo::ReuseFreedMemory();
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }

  quarvo::SystemClock clock;
  auto terminal = quarvo::MakeHostTerminal();
  quarvo::Screen screen(*terminal, clock);

  quarvo::Features features = quarvo::MakeFeatures();
  features.run_command_interpreter = [](quarvo::Screen& s) { quarvo::RunCommandInterpreter(s.terminal()); };

  quarvo::ProgramEnd end = quarvo::RunProgram(screen, features, tail);

  terminal.reset();  // restores the terminal before the final screen is printed
  // An output file written to standard output while the full screen was on it comes now.
  const std::string held = quarvo::fs::TakeHeldStandardOutput();
  std::fwrite(held.data(), 1, held.size(), stdout);
  if (end.print_screen) quarvo::PrintScreenText(screen, stdout);
  std::fflush(stdout);
  std::string message = end.message;
  if (message.empty()) message = quarvo::StopSignalReason();  // a job finished before the stop
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  quarvo::RaiseStopSignal();  // a run ended by SIGHUP, SIGTERM or Ctrl-C ends by that signal
  return end.status;
}
