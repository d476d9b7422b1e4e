#include "files/fault_hook.h"

namespace quarvo::fs {

// Weak, so that a build of the tests links its injected faults in their place; the program
// itself keeps these.
[[gnu::weak]] bool FaultStrikes(FaultStep, std::string_view) { return false; }

[[gnu::weak]] bool FaultArmed() { return false; }

}  // namespace quarvo::fs
