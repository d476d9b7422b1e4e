#include "files/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/fault_hook.h"
#include "files/file_errors.h"
#include "files/leftovers.h"
#include "files/paths.h"

namespace quarvo::fs {

int CreateTemporary(const std::string& path, std::string_view purpose, const ContentPieces& next,
                    const struct stat* like, std::string_view name, TemporaryFile& temp) {
  ReportOversizedWrites();
  RemoveLeftovers(DirectoryPart(path));
  if (FaultStrikes(FaultStep::kOpen, name)) return FromErrno(errno);
  for (int attempt = 0;; ++attempt) {
    if (attempt == kTemporaryNameTries) return kFileAlreadyExists;
    std::string temp_path = TempNameBeside(path, purpose, attempt);
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return FromErrno(errno);
    // Locked before anything is written. Another run may have taken the new file for a
    // leftover in the moment before: then its name now stands for another file, or none,
    // and the next name is tried.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd, &mine) != 0 || ::lstat(temp_path.c_str(), &named) != 0 || mine.st_dev != named.st_dev ||
        mine.st_ino != named.st_ino) {
      ::close(fd);
      continue;
    }
    temp.Hold(fd, std::move(temp_path));
    break;
  }
  int error = kOk;
  const int fd = temp.fd();
  if (like != nullptr) {
    if (::fchown(fd, like->st_uid, like->st_gid) != 0) {
      // not allowed to give it away: it stays the writer's own
    }
    if (::fchmod(fd, like->st_mode & 07777) != 0) error = FromErrno(errno);
  }
  // The first piece is written even when empty, so that an empty file is one write too.
  if (error == kOk) {
    std::string_view piece = next();
    do {
      error = WriteBytes(fd, piece, name);
    } while (error == kOk && !(piece = next()).empty());
  }
  if (error == kOk && ::fsync(fd) != 0 && errno != EINVAL) error = kDiskNotReady;
  if (error != kOk) temp.Release();
  return error;
}

}  // namespace quarvo::fs
