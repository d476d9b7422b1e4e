#include "tools/short_file_name.h"

namespace quarvo {

bool IsShortFileName(std::string_view name) {
  int run = 0;             // characters since the start of the part or the last "."
  bool after_dot = false;  // whether a "." stands before them in this part
  for (char c : name) {
    if (c == '\\' || c == '/') {
      run = 0;
      after_dot = false;
    } else if (c == '.') {
      run = 0;
      after_dot = true;
    } else if (++run > (after_dot ? 3 : 8)) {
      return false;
    }
  }
  return true;
}

}  // namespace quarvo
