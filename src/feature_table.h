#pragma once

#include "services/features.h"

namespace quarvo {

// The feature subsystems wired into the program's table: used by the program's entry and by
// the tests that run the whole program in-process.
Features MakeFeatures();

}  // namespace quarvo
