#pragma once

#include <string_view>

#include "files/fault_hook.h"

namespace quarvo::fs {

// Injected faults: linked into the tests only, in place of the file layer's "never". With
// none set every step runs as usual. The `nth` step of kind `step` from now on (counted from
// 1) in writing the file `name` (its file-name part, letter case aside; "" for any file)
// fails as the host would with `host_error` (an errno value such as ENOSPC, EACCES, ENOENT).
// The fault strikes once and is then gone. The tests run as root, whom a read-only file or
// folder does not stop: such a target is modelled by its open failing as it would for its
// owner.
void InjectFault(FaultStep step, int nth, int host_error, std::string_view name = {});
void ClearFault();

}  // namespace quarvo::fs
