#include "host/stop_signals.h"

#include <csignal>
#include <string>

#include "screen/program_exit.h"

namespace quarvo {

namespace {

volatile std::sig_atomic_t noted_signal = 0;

extern "C" void NoteStopSignal(int signal_number) { noted_signal = signal_number; }

constexpr int kStopSignals[] = {SIGHUP, SIGTERM, SIGINT};

const char* SignalName(int signal_number) {
  switch (signal_number) {
    case SIGHUP: return "SIGHUP (the terminal was lost)";
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT (Ctrl-C)";
    default: return "a signal";
  }
}

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a key wait returns at once to look at the note
  for (int signal_number : kStopSignals) {
    struct sigaction old {};
    // A signal the caller set to be ignored (nohup, a batch job in the background) stays ignored.
    if (sigaction(signal_number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
}

void NoteTerminalLost() { noted_signal = SIGHUP; }

std::string StopSignalReason() {
  const int signal_number = noted_signal;
  return signal_number == 0 ? "" : std::string("Quarvo: ended by ") + SignalName(signal_number);
}

void EndOnStopSignal() {
  const int signal_number = noted_signal;
  if (signal_number != 0) throw ProgramExit{128 + signal_number, StopSignalReason()};
}

void RaiseStopSignal() {
  const int signal_number = noted_signal;
  if (signal_number == 0) return;
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace quarvo
