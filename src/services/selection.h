#pragma once

#include "services/config.h"  // LimitTexts

namespace quarvo {

// The selection criteria of this run beside the limits in force (Config::limits): whether
// the MM / INC window filters the sets, and the limits "Get Original Defaults" restores.
// The switch starts off and only the menus toggle it (it is never saved); the original
// limits are the built-in ones until the start replaces each by the limit QUARVO.CFG gives,
// if any.
struct Selection {
  bool filtering = false;  // shown as "ON " or "OFF"
  LimitTexts original_limits{"13", "17", "28", "152"};
};

}  // namespace quarvo
