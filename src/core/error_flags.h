#pragma once

namespace quarvo {

// The file and device failures the error trap turns into flags, and the number of the last
// error it met.
struct ErrorFlags {
  bool bad_file_name = false;
  bool file_not_found = false;
  bool out_of_string_space = false;
  bool out_of_memory = false;
  bool table_overflow = false;
  int last_error = 0;
  void ClearFileFlags() { bad_file_name = file_not_found = false; }
};

}  // namespace quarvo
