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

// Runs the program at the end of a pipeline, as a script does: the shell command
// `upstream` ("cat in.tle") writes its standard input. `args` may end in redirections of
// its own (">/dev/full"); otherwise standard output is captured, apart from standard error.
ProgramRun RunProgramInPipeline(const std::string& upstream, const std::string& args);

// Runs the program through the shell on a pseudo terminal of 80x25 with the terminal type
// `term` (nullptr: TERM unset), so that `args` may send standard output or error elsewhere
// (">out.txt 2>err.txt"); `out` is what the program wrote on the terminal.
ProgramRun RunProgramOnTerminal(const char* term, const std::string& args);

}  // namespace quarvo::testing
