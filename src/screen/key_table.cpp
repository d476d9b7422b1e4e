/*
 * Turns a KeyWait value into one of the screen's two waits.
 */
#include "screen/key_table.h"

#include "screen/screen.h"

namespace quarvo {

std::string WaitForKey(Screen& screen, KeyWait wait) {
  return wait == KeyWait::kWithClock ? screen.WaitKeyWithClock() : screen.WaitKey();
}

}  // namespace quarvo
