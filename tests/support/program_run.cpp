#include "support/program_run.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/harness.h"

namespace quarvo::testing {

ProgramRun RunProgramBinary(const std::string& args, const std::string& input, const std::string& shell_prefix) {
  const std::string command = shell_prefix + std::string(QUARVO_BINARY) + " " + args + " <" + input + " 2>.stderr.txt";
  ProgramRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = ReadFile(".stderr.txt");
  std::remove(".stderr.txt");
  return run;
}

}  // namespace quarvo::testing
