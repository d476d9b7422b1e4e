#include "files/fault_hook.h"

namespace quarvo::fs {

[[gnu::weak]] bool FaultStrikes(FaultStep, std::string_view) { return false; }

[[gnu::weak]] bool FaultArmed() { return false; }

}  // namespace quarvo::fs
