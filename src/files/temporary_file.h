#pragma once

#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>

#include "files/text_writing.h"

struct stat;

namespace quarvo::fs {

// A temporary file of the safe replacement, kept open and locked from its creation until
// it has been renamed into place or removed: while the lock is held, another run that
// finds it knows it is being written, and once its writer is gone (even killed) the lock
// is gone with it.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile() { Release(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Takes over the open file `fd` created under `path`.
  void Hold(int fd, std::string path) {
    Release();
    fd_ = fd;
    path_ = std::move(path);
  }
  // The file has been renamed into place: its name is no longer this one's.
  void Moved() { path_.clear(); }
  // Removes the file under its temporary name, if it still stands there, and lets it go.
  void Release() {
    if (fd_ < 0) return;
    if (!path_.empty()) ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
  }

 private:
  int fd_ = -1;
  std::string path_;
};

// Creates a temporary file beside `path` for `purpose` with the content `next` gives, piece
// by piece, forced to disk, and holds it in `temp`; with `like`, the file gets that file's
// permissions and, where allowed, its owner. Leftovers of earlier runs in that folder are removed first, and a name
// that is taken (by a leftover that cannot be removed, or a run of another system sharing the folder) is passed over
// for the next. The error number, 0 when complete; a failed write leaves no file behind. `name` is the file the caller
// writes, for an injected fault.
int CreateTemporary(const std::string& path, std::string_view purpose, const ContentPieces& next,
                    const struct stat* like, std::string_view name, TemporaryFile& temp);

}  // namespace quarvo::fs
