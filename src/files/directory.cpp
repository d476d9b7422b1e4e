/*
 * Deletes, renames and lists files under names resolved by ResolvePath, and measures free disk
 * space. DeleteFile and RenameFile run their own checks before touching the disk, so that expected
 * refusals get their specific error numbers; what the host itself refuses goes through FromErrno.
 */
#include "files/directory.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/fault_hook.h"
#include "files/file_errors.h"
#include "files/paths.h"
#include "files/standard_streams.h"

namespace quarvo::fs {

namespace {

namespace stdfs = std::filesystem;

// Matches greedily and backs up to the latest star on a mismatch, letting it swallow one more
// character. For "*.SEL" and "a.b.sel" the first dot fits but "b" is not "S", so the star grows to
// "a.b" and the rest matches.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*" || pattern == "*") return true;
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Upper(pattern[p]) == Upper(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // "NAME.*" also matches a name without an extension, as the pattern reads.
  if (p + 2 == pattern.size() && pattern[p] == '.' && pattern[p + 1] == '*') return true;
  return p == pattern.size();
}

}  // namespace

int DeleteFile(std::string_view name) {
  if (IsBadFileName(name)) return kBadFileName;
  if (IsStream(name)) return kPermissionDenied;
  std::string path = ResolvePath(name);
  if (!PathExists(path) || IsDirectory(path)) return kFileNotFound;
  struct stat st {};
  // Removing a file needs write permission on its folder, not on the file, so the owner's bit is
  // tested here: mode 0444 is refused, 0644 passes. lstat looks at a symbolic link itself, which
  // is not a regular file and skips this test.
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return kReadOnlyFile;
  if (std::remove(path.c_str()) != 0) return FromErrno(errno);
  return kOk;
}

int RenameFile(std::string_view from, std::string_view to) {
  if (IsBadFileName(from) || IsBadFileName(to)) return kBadFileName;
  if (IsStream(from) || IsStream(to)) return kPermissionDenied;
  std::string source = ResolvePath(from);
  if (!PathExists(source)) return kFileNotFound;
  std::string target = ResolvePath(to);
  // POSIX rename silently replaces an existing file, so this test is what keeps the target's
  // content.
  if (PathExists(target)) return kFileAlreadyExists;
  if (!ParentExists(target)) return kPathNotFound;
  if (FaultStrikes(FaultStep::kRename, to)) return FromErrno(errno);
  if (std::rename(source.c_str(), target.c_str()) != 0) return FromErrno(errno);
  return kOk;
}

int ListDirectory(std::string_view pattern, std::vector<DirEntry>& entries) {
  entries.clear();
  std::string dir = DirectoryPart(pattern);
  std::string mask = FileNamePart(pattern);
  if (mask.empty()) mask = "*.*";
  std::string path = dir.empty() ? "." : ResolvePath(dir);
  std::error_code ec;
  for (const auto& entry : stdfs::directory_iterator(path, ec)) {
    std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (!WildcardMatch(mask, name)) continue;
    std::error_code dir_ec;
    entries.push_back({name, entry.is_directory(dir_ec)});
  }
  // A folder that cannot be opened leaves the loop without entries and is reported like a pattern
  // that matches nothing.
  if (ec) return kFileNotFound;
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries.empty() ? kFileNotFound : kOk;
}

unsigned long long FreeDiskSpace() {
  struct statvfs st {};
  if (::statvfs(".", &st) != 0) return 0;
  // The cast comes first so that the product is formed in the wide type: 1000 blocks of 4096 bytes
  // give 4096000.
  return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
}

}  // namespace quarvo::fs
