#include "files/held_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/file_errors.h"
#include "files/text_writing.h"

namespace quarvo::fs {

namespace {

// The bytes read from the stream at a time, and written to the temporary file.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// A descriptor of its own for the open file `fd`, read from its start.
int OpenAgain(int fd) {
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// A temporary file of no name in TMPDIR, else /tmp, that can be opened again for reading;
// -1 when there is none.
int MakeUnnamedFile() {
#ifdef O_TMPFILE
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  const int fd = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  const int again = OpenAgain(fd);
  if (again < 0) {
    ::close(fd);
    return -1;
  }
  ::close(again);
  return fd;
#else
  return -1;
#endif
}

}  // namespace

int HeldInput::Take(int fd, std::size_t limit, std::string_view name) {
  Clear();
  const int file = MakeUnnamedFile();
  if (file < 0) return memory_.ReadStream(fd, limit);
  const auto piece = std::make_unique<char[]>(kPieceBytes);
  std::size_t taken = 0;
  for (;;) {
    const ssize_t n = ::read(fd, piece.get(), kPieceBytes);
    if (n < 0) {
      const bool interrupted = errno == EINTR;
      ::close(file);
      return interrupted ? kInterrupted : kDeviceIoError;
    }
    if (n == 0) break;
    const auto size = static_cast<std::size_t>(n);
    if (taken + size > limit) {
      ::close(file);
      return kInputTooLong;
    }
    if (WriteBytes(file, std::string_view(piece.get(), size), name) != kOk) {
      const int error = TakeIntoMemory(fd, limit, file, taken, std::string_view(piece.get(), size));
      ::close(file);
      return error;
    }
    taken += size;
  }
  file_ = file;
  return kOk;
}

int HeldInput::TakeIntoMemory(int fd, std::size_t limit, int file, std::size_t written, std::string_view pending) {
  std::string first(written, '\0');
  for (std::size_t at = 0; at < written;) {
    const ssize_t n = ::pread(file, first.data() + at, written - at, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return kDeviceIoError;
    at += static_cast<std::size_t>(n);
  }
  first.append(pending);
  return memory_.ReadStream(fd, limit, first);
}

int HeldInput::Open() const { return file_ >= 0 ? OpenAgain(file_) : -1; }

void HeldInput::Clear() {
  if (file_ >= 0) ::close(file_);
  file_ = -1;
  memory_.Clear();
}

}  // namespace quarvo::fs
