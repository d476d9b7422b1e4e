#pragma once

#include <string>
#include <string_view>

#include "core/element_set.h"
#include "core/error_flags.h"
#include "core/input_size.h"
#include "files/file_system.h"
#include "text/text.h"

namespace quarvo {

// An error that the error trap does not turn into a flag: the program ends with its
// standard message, all files closed.
struct FatalError {
  int number = 0;
  std::string file;  // the file it struck, "" when not known
};

using fs::ErrorMessage;

// The standard message of an error number as a plain reason in small letters, as standard
// error gives it after the file's name ("disk full", "file not found"). A file too large for
// the capacity in force, or standard input that sent more, says by how much and what to do.
inline std::string ErrorReason(int number) {
  if (number == fs::kFileTooLarge) return TooLargeReason(fs::RefusedFileSize(), CapacityOfInputBytes(fs::ReadLimit()));
  if (number == fs::kInputTooLong) return InputTooLongReason(CapacityOfInputBytes(fs::ReadLimit()));
  if (number == fs::kReadOnlyFile) return "read-only, not replaced";
  return ToLower(ErrorMessage(number));
}

// The program-wide error trap. Bad file name, file not found, out of string space and out of
// memory set their flag and the caller goes on with its next step; the table overflow
// (subscript out of range) ends the program with the too-many-sets screen; any other error
// ends it with the error's standard message. 0 is no error. `file` is the file the error
// struck, for the reason the program ends with.
inline void ErrorTrap(ErrorFlags& flags, int number, std::string_view file = {}) {
  if (number == fs::kOk) return;
  flags.last_error = number;
  switch (number) {
    case fs::kBadFileName: flags.bad_file_name = true; return;
    case fs::kFileNotFound: flags.file_not_found = true; return;
    case fs::kOutOfStringSpace: flags.out_of_string_space = true; return;
    case fs::kOutOfMemory: flags.out_of_memory = true; return;
    case fs::kSubscriptOutOfRange: flags.table_overflow = true; throw TableOverflow{std::string(file)};
    default: throw FatalError{number, std::string(file)};
  }
}

}  // namespace quarvo
