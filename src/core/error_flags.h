#pragma once

namespace quarvo {

// The file and device failures the error trap turns into flags (-1 set, 0 clear), and the
// number of the last error it met.
struct ErrorFlags {
  int bad_file_name = 0;
  int file_not_found = 0;
  int out_of_string_space = 0;
  int out_of_memory = 0;
  int table_overflow = 0;
  int last_error = 0;
  void ClearFileFlags() { bad_file_name = file_not_found = 0; }
};

}  // namespace quarvo
