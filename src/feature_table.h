#pragma once

#include "shell/features.h"

namespace quarvo {

// The feature subsystems wired into the shell's table: used by the program's entry and by
// the tests that run the whole program in-process.
Features MakeFeatures();

}  // namespace quarvo
