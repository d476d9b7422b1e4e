#include "files/replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "files/fault_hook.h"
#include "files/file_bytes.h"
#include "files/file_errors.h"
#include "files/leftovers.h"
#include "files/paths.h"
#include "files/standard_streams.h"
#include "files/temporary_file.h"

namespace quarvo::fs {

namespace {

namespace stdfs = std::filesystem;

// The pieces of a content given whole: the content, then the end.
ContentPieces OnePiece(std::string_view content) {
  return [content, given = false]() mutable { return std::exchange(given, true) ? std::string_view() : content; };
}

// Whether a file of status `st` may be replaced: a regular file with its owner's write bit.
int ReplaceableStatus(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return kPathFileAccess;
  return (st.st_mode & S_IWUSR) != 0 ? kOk : kReadOnlyFile;
}

// The host path of `name` with symbolic links followed, or the link itself without.
std::string ReplacedPath(std::string_view name, bool follow_links) {
  const std::string path = ResolvePath(name);
  return follow_links ? FollowLinks(path) : path;
}

// The directory entry a path names: its folder as the system knows it and its own name.
std::string EntryOf(const std::string& path) {
  std::error_code ec;
  const stdfs::path p(path);
  const stdfs::path folder = stdfs::canonical(stdfs::absolute(p, ec).parent_path(), ec);
  return ec ? path : (folder / p.filename()).string();
}

}  // namespace

int ReplaceableName(std::string_view name, bool follow_links) {
  if (IsStandardOutput(name)) return kOk;  // it takes the bytes, nothing is replaced
  if (IsStandardInput(name)) return kPermissionDenied;
  if (IsBadFileName(name)) return kBadFileName;
  struct stat st {};
  if (::lstat(ReplacedPath(name, follow_links).c_str(), &st) != 0) return kOk;
  return ReplaceableStatus(st);  // a link still standing after the links were followed leads round
}

bool IsSecondName(std::string_view a, std::string_view b) {
  if (IsStream(a) || IsStream(b) || IsBadFileName(a) || IsBadFileName(b)) return false;
  const std::string first = FollowLinks(ResolvePath(a));
  const std::string second = FollowLinks(ResolvePath(b));
  struct stat x {};
  struct stat y {};
  if (::lstat(first.c_str(), &x) != 0 || ::lstat(second.c_str(), &y) != 0) return false;
  if (!S_ISREG(x.st_mode) || x.st_dev != y.st_dev || x.st_ino != y.st_ino) return false;
  return EntryOf(first) != EntryOf(second);
}

int ReplaceFile(std::string_view target, std::string_view backup, const std::vector<std::string>& lines) {
  std::string content;
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  content.reserve(size);
  for (const auto& line : lines) content.append(line).append("\r\n");
  return ReplaceFileText(target, backup, content);
}

namespace {

// LinkAsBackup found that the old file cannot take the backup name as a second name of its
// own; the backup is then a copy. No error number has this value.
constexpr int kNotLinked = -1;

// The old file `path` (of status `old`) itself under the name `backup_path`: a second name
// for it, made beside the backup and moved into place in one step, so the backup stands
// complete without a copy being written and forced to disk. Only a file with no other name
// is linked (a backup must not change with a file that shares its content), and only while
// it can be locked: the lock keeps the passing second name from being taken for a
// leftover by another run. kNotLinked when the file system or the file does not allow it.
int LinkAsBackup(const std::string& path, const struct stat& old, const std::string& backup_path,
                 std::string_view target) {
  if (old.st_nlink != 1) return kNotLinked;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return kNotLinked;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || opened.st_dev != old.st_dev || opened.st_ino != old.st_ino ||
      ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return kNotLinked;
  }
  RemoveLeftovers(DirectoryPart(backup_path));
  int result = kFileAlreadyExists;  // every temporary name taken
  if (FaultStrikes(FaultStep::kOpen, target)) {
    result = FromErrno(errno);
  } else {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
      const std::string temp_path = TempNameBeside(backup_path, ".bak", attempt);
      if (::link(path.c_str(), temp_path.c_str()) != 0) {
        if (errno == EEXIST) continue;
        const bool unlinkable = errno == EXDEV || errno == EPERM || errno == EMLINK || errno == ENOTSUP ||
                                errno == EOPNOTSUPP || errno == ENOSYS;
        result = unlinkable ? kNotLinked : FromErrno(errno);
        break;
      }
      if (FaultStrikes(FaultStep::kRename, target) || ::rename(temp_path.c_str(), backup_path.c_str()) != 0) {
        result = FromErrno(errno);
        ::unlink(temp_path.c_str());
      } else {
        result = kOk;
      }
      break;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

int ReplaceFileText(std::string_view target, std::string_view backup, std::string_view content) {
  return ReplaceFileFrom(target, backup, OnePiece(content));
}

int ReplaceFileFrom(std::string_view target, std::string_view backup, const ContentPieces& next) {
  if (IsStandardOutput(target) && backup.empty()) return WriteStandardOutput(next);
  if (IsStream(target) || IsStream(backup)) return kPermissionDenied;
  if (IsBadFileName(target)) return kBadFileName;
  if (!backup.empty() && IsBadFileName(backup)) return kBadFileName;
  // Through a symbolic link the file it points to is replaced; the link stays.
  const std::string path = ReplacedPath(target, true);
  if (!ParentExists(path)) return kPathNotFound;
  struct stat old {};
  const bool exists = ::lstat(path.c_str(), &old) == 0;
  // Renaming over a directory, a device, a pipe, a socket or a link that leads round would
  // put a plain file in the place of something that is not one; a file its owner made
  // read-only is not replaced behind their back, though its folder would allow the rename.
  if (exists) {
    if (int error = ReplaceableStatus(old)) return error;
  }

  std::string backup_path;
  bool backup_in_place = false;
  if (exists && !backup.empty()) {
    backup_path = ReplacedPath(backup, false);
    struct stat held {};
    if (::lstat(backup_path.c_str(), &held) == 0) {
      if (int error = ReplaceableStatus(held)) return error;
      if (held.st_dev == old.st_dev && held.st_ino == old.st_ino) {
        // A file that is its own backup name would lose the only copy of the old content;
        // under a second name of its own the old content is in the backup already.
        if (EntryOf(backup_path) == EntryOf(path)) return kFileAlreadyExists;
        backup_in_place = true;
      }
    }
  }

  // 1. The new content, complete and on disk, beside the file it replaces.
  TemporaryFile temp;
  if (int error = CreateTemporary(path, "", next, exists ? &old : nullptr, target, temp)) return error;

  // 2. The old content under the backup name (an older backup goes): the old file itself
  // where it can take that name, else a complete copy of it.
  const int linked = backup_path.empty() || backup_in_place ? kOk : LinkAsBackup(path, old, backup_path, target);
  if (linked != kOk && linked != kNotLinked) return linked;
  if (linked == kNotLinked) {
    FileBytes old_content;
    int error = kOk;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      error = FromErrno(errno);
    } else {
      error = old_content.Read(fd);
      ::close(fd);
    }
    TemporaryFile backup_temp;
    if (error == kOk) {
      error = CreateTemporary(backup_path, ".bak", OnePiece(old_content.view()), &old, target, backup_temp);
    }
    if (error == kOk) {
      if (FaultStrikes(FaultStep::kRename, target) || ::rename(backup_temp.path().c_str(), backup_path.c_str()) != 0) {
        error = FromErrno(errno);
      } else {
        backup_temp.Moved();
      }
    }
    if (error != kOk) return error;  // the temporary files go with their holders
  }

  // 3. The new file into place in one step; on failure the old one is still there.
  if (FaultStrikes(FaultStep::kRename, target) || ::rename(temp.path().c_str(), path.c_str()) != 0) {
    return FromErrno(errno);
  }
  temp.Moved();
  return kOk;
}

}  // namespace quarvo::fs
