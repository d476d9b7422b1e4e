#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/file_system.h"
#include "support/injected_faults.h"

namespace quarvo::testing {

// One way the host fails to write a file, made to happen through the file layer's injected
// fault. The tests run as root, whom a read-only file or folder does not stop: such a target
// is modelled by its open failing as it would for its owner.
struct WriteFault {
  const char* what;
  fs::FaultStep step;
  int nth;
  int host_error;
  const char* message;  // the program's message for it
};

// The faults every writer is tried with: its folder gone, the disk full part-way through
// the new content, a read-only target or folder, and the final rename refused.
inline constexpr WriteFault kWriteFaults[] = {
    {"missing folder", fs::FaultStep::kOpen, 1, ENOENT, "Path not found"},
    {"disk full part-way", fs::FaultStep::kWrite, 1, ENOSPC, "Disk full"},
    {"read-only target", fs::FaultStep::kOpen, 1, EACCES, "Permission denied"},
    {"rename fails", fs::FaultStep::kRename, 1, EIO, "Disk not ready"},
};

// Arms `fault` for the file `name` while it lives; the fault is cleared at its end, struck
// or not.
class ArmedFault {
 public:
  ArmedFault(const WriteFault& fault, std::string_view name) {
    fs::InjectFault(fault.step, fault.nth, fault.host_error, name);
  }
  ~ArmedFault() { fs::ClearFault(); }
  ArmedFault(const ArmedFault&) = delete;
  ArmedFault& operator=(const ArmedFault&) = delete;
};

// Whether a temporary file of the safe replacement is left in the current folder.
inline bool TemporaryFileLeft() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().filename().string().rfind(".quarvo-", 0) == 0) return true;
  }
  return false;
}

}  // namespace quarvo::testing
