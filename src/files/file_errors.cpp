/*
 * Turns host failures into the program's error numbers, and those numbers into message texts.
 * FromErrno works on the value it is handed, while WriteErrno reads the global errno and so must
 * run before another call can overwrite it.
 */
#include "files/file_errors.h"

#include <cerrno>

namespace quarvo::fs {

int FromErrno(int err) {
  switch (err) {
    // A missing name becomes "Path not found" (76), not "File not found" (53); DeleteFile and
    // RenameFile return 53 from their own existence checks before they get here.
    case ENOENT: return kPathNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EEXIST: return kFileAlreadyExists;
    case ENAMETOOLONG:
    case EINVAL: return kBadFileName;
    case EIO: return kDiskNotReady;
    default: return kPathFileAccess;
  }
}

int WriteErrno() {
  // The same three errors mean a full disk in FromErrno, but the rest differs: EIO gives 71 there
  // and 75 here. EPIPE reaches this point only if SIGPIPE does not end the process first.
  if (errno == ENOSPC || errno == EFBIG || errno == EDQUOT) return kDiskFull;
  return errno == EPIPE ? kReaderGone : kPathFileAccess;
}

std::string ErrorMessage(int number) {
  // The numbers without a name are never raised by the program; they keep their messages.
  switch (number) {
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kOutOfStringSpace: return "Out of string space";
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case kBadFileNameOrNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kDeviceIoError: return "Device I/O error";
    case kFileAlreadyExists: return "File already exists";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end of file";
    case kBadFileName: return "Bad file name";
    case 67: return "Too many files";
    case kPermissionDenied: return "Permission denied";
    case kDiskNotReady: return "Disk not ready";
    case kPathFileAccess: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    case kSetOutOfLine: return "Element set out of line";
    case kInterrupted: return "Interrupted";
    case kInputTooLong: return "Input too long";
    case kReadOnlyFile: return "Read-only file";
    case kFileTooLarge: return "File too large";
    case kReaderGone: return "Standard output closed by its reader";
    case kFieldNotANumber: return "Element set field not a number";
    case kSetNotInTwoLineForm: return "Element set not in two-line form";
    case kSetWithoutOrbit: return "Element set with a mean motion of zero";
    // kOk has no case and would land here too, so ask for a message only after a failure. Two
    // constants with the same value would be duplicate cases and not compile.
    default: return "Unprintable error";
  }
}

}  // namespace quarvo::fs
