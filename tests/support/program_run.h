#pragma once

#include <string>

namespace quarvo::testing {

// What a script sees of one run of the real program: the exit status, standard output
// (the final screen) and standard error.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program binary in the current folder with the switches `args`, standard input
// read from `input` ("/dev/null" as in a batch job), no terminal; `shell_prefix` runs first
// in the same shell ("ulimit -f 8; " for a file-size limit).
ProgramRun RunProgramBinary(const std::string& args, const std::string& input = "/dev/null",
                            const std::string& shell_prefix = "");

}  // namespace quarvo::testing
