/*
 * Looks up the fixed English text for an error number in a single switch, keeping no state and
 * leaving flags and screen alone.
 */
#include "shell/error_trap.h"

namespace quarvo {

std::string ErrorMessage(int number) {
  switch (number) {
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 14: return "Out of string space";
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    // Numbers without a case, 0 included, end here, so the text is never empty, but two unlisted
    // numbers can't be told apart by it.
    default: return "Unprintable error";
  }
}

}  // namespace quarvo
