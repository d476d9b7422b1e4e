#include "files/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/paths.h"

namespace quarvo::fs {

namespace {

namespace stdfs = std::filesystem;

// The moment this run started. A temporary file older than that, that no run holds, is a
// leftover of an earlier run that was ended while it wrote.
const struct timespec kRunStart = [] {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

bool Before(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `name` is one that TempNameBeside gives: ".quarvo-", digits, optionally "-" and
// digits, optionally ".bak", then ".tmp".
bool IsTemporaryName(std::string_view name) {
  constexpr std::string_view kStart = ".quarvo-";
  if (name.substr(0, kStart.size()) != kStart) return false;
  name.remove_prefix(kStart.size());
  for (std::string_view end : {std::string_view(".bak.tmp"), std::string_view(".tmp")}) {
    if (name.size() <= end.size() || name.substr(name.size() - end.size()) != end) continue;
    const std::string_view number = name.substr(0, name.size() - end.size());
    const std::size_t dash = number.find('-');
    if (dash == std::string_view::npos) return AllDigits(number);
    return AllDigits(number.substr(0, dash)) && AllDigits(number.substr(dash + 1));
  }
  return false;
}

// Removes `path` when it is a leftover: a regular file (not a link), last written before
// this run started, that no live run holds locked. Anything else stays as it is.
void RemoveIfLeftover(const std::string& path) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || !Before(named.st_mtim, kRunStart)) return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  // Held by the run that writes it, or a folder where locks cannot be taken: it stays.
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
      opened.st_ino == named.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino) {
      ::unlink(path.c_str());
    }
  }
  ::close(fd);
}

}  // namespace

std::string TempNameBeside(const std::string& path, std::string_view purpose, int attempt) {
  std::string name = DirectoryPart(path);
  name += ".quarvo-";
  name += std::to_string(::getpid());
  if (attempt > 0) {
    name += '-';
    name += std::to_string(attempt);
  }
  name += purpose;
  name += ".tmp";
  return name;
}

void RemoveLeftovers(const std::string& dir) {
  static std::vector<std::string> cleaned;
  std::error_code ec;
  const std::string folder = stdfs::weakly_canonical(stdfs::absolute(dir.empty() ? "." : dir, ec), ec).string();
  if (ec || std::find(cleaned.begin(), cleaned.end(), folder) != cleaned.end()) return;
  cleaned.push_back(folder);
  DIR* entries = ::opendir(dir.empty() ? "." : dir.c_str());
  if (entries == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(entries)) {
    if (IsTemporaryName(entry->d_name)) leftovers.push_back(dir + entry->d_name);
  }
  ::closedir(entries);
  for (const auto& leftover : leftovers) RemoveIfLeftover(leftover);
}

}  // namespace quarvo::fs
