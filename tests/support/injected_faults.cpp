#include "support/injected_faults.h"

#include <cerrno>
#include <string>

#include "files/paths.h"

namespace quarvo::fs {

namespace {

// The one injected fault; `armed` is false when none is set.
struct Fault {
  bool armed = false;
  FaultStep step = FaultStep::kOpen;
  int countdown = 0;
  int host_error = 0;
  std::string name;
};
Fault g_fault;

}  // namespace

// These replace the file layer's own answers, which never fail a step.
bool FaultArmed() { return g_fault.armed; }

bool FaultStrikes(FaultStep step, std::string_view name) {
  if (!g_fault.armed || g_fault.step != step) return false;
  if (!g_fault.name.empty() && !SameIgnoringCase(FileNamePart(name), g_fault.name)) return false;
  if (--g_fault.countdown > 0) return false;
  g_fault.armed = false;
  errno = g_fault.host_error;
  return true;
}

void InjectFault(FaultStep step, int nth, int host_error, std::string_view name) {
  g_fault = Fault{true, step, nth, host_error, FileNamePart(name)};
}

void ClearFault() { g_fault = Fault{}; }

}  // namespace quarvo::fs
