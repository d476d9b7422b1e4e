#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "files/file_system.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace quarvo::fs {

namespace {

namespace stdfs = std::filesystem;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

std::string Trimmed(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

std::string WithSlashes(std::string_view name) {
  std::string s(name);
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// The error number for a failed open, create, write or rename.
int FromErrno(int err) {
  switch (err) {
    case ENOENT: return kPathNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EEXIST: return kFileAlreadyExists;
    case ENAMETOOLONG:
    case EINVAL: return kBadFileName;
    case EIO: return kDiskNotReady;
    default: return kPathFileAccess;
  }
}

// The one injected fault (see InjectFault); `armed` is false when none is set.
struct Fault {
  bool armed = false;
  FaultStep step = FaultStep::kOpen;
  int countdown = 0;
  int host_error = 0;
  std::string name;
};
Fault g_fault;

// Whether the injected fault strikes this step of writing `name`: it then sets errno and
// is gone.
bool FaultStrikes(FaultStep step, std::string_view name) {
  if (!g_fault.armed || g_fault.step != step) return false;
  if (!g_fault.name.empty() && !SameIgnoringCase(FileNamePart(name), g_fault.name)) return false;
  if (--g_fault.countdown > 0) return false;
  g_fault.armed = false;
  errno = g_fault.host_error;
  return true;
}

// Whether the directory that would hold `path` exists.
bool ParentExists(const std::string& path) {
  std::string dir = DirectoryPart(path);
  return dir.empty() || IsDirectory(dir);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The error number of the last failed write: a full disk, or a file grown past the
// process's file-size limit, are both "Disk full".
int WriteErrno() {
  if (errno == ENOSPC || errno == EFBIG || errno == EDQUOT) return kDiskFull;
  return errno == EPIPE ? kReaderGone : kPathFileAccess;
}

// A write past the process's file-size limit must fail like any other write, not end the
// program by a signal; set once before the first file is written.
void ReportOversizedWrites() {
  static const bool done = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)done;
}

// The file a name stands for once symbolic links are followed (also a link whose target
// does not exist yet); the path itself when it is no link.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    stdfs::path link_target = stdfs::read_symlink(path, ec);
    if (ec) return path;
    if (link_target.is_relative()) link_target = stdfs::path(path).parent_path() / link_target;
    path = link_target.lexically_normal().string();
  }
  return path;
}

// Writes all of `data` to an open file; the error number, 0 when written.
int WriteBytes(int fd, std::string_view data, std::string_view name) {
  std::size_t done = 0;
  if (g_fault.armed && FaultStrikes(FaultStep::kWrite, name)) {
    const int host_error = errno;
    if (::write(fd, data.data(), data.size() / 2) < 0) return WriteErrno();
    errno = host_error;
    return WriteErrno();
  }
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return WriteErrno();
    if (n == 0) return kDiskFull;
    done += static_cast<std::size_t>(n);
  }
  return kOk;
}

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

// How many names beside a file are tried for one temporary file before giving up.
constexpr int kTemporaryNameTries = 100;

// The name of temporary file number `attempt` for `purpose` ("" or ".bak") in the folder of
// `path`: ".quarvo-<pid>.tmp", then ".quarvo-<pid>-1.tmp" and so on when a name is taken.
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

// Removes the leftovers of earlier runs from the folder `dir` ("" for the current one),
// once per folder and run: whatever is in a folder from before the run is there when the
// run first writes in it.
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

// Creates a temporary file beside `path` for `purpose` with the content `next` gives, piece
// by piece, forced to disk, and
// holds it in `temp`; with `like`, the file gets that file's permissions and, where allowed,
// its owner. Leftovers of earlier runs in that folder are removed first, and a name that is
// taken (by a leftover that cannot be removed, or a run of another system sharing the folder)
// is passed over for the next. The error number, 0 when complete; a failed write leaves no
// file behind. `name` is the file the caller writes, for an injected fault.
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

// The first CR or LF of data[from, size), or size: sixteen bytes at a time where the machine
// compares them at once, so each byte is looked at once whichever line ends the file has.
std::size_t FindLineEnd(const char* data, std::size_t from, std::size_t size) {
  std::size_t at = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; at + 16 <= size; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
    if (hits != 0) return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
  }
#endif
  for (; at < size; ++at) {
    if (data[at] == '\r' || data[at] == '\n') return at;
  }
  return size;
}

}  // namespace

namespace {

// Blocks of this size and more are mappings of their own.
constexpr std::size_t kMappedBlockBytes = std::size_t{1} << 20;

}  // namespace

ByteBlock::ByteBlock(std::size_t size) : size_(size) {
  if (size >= kMappedBlockBytes) {
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block != MAP_FAILED) {
      data_ = static_cast<char*>(block);
      mapped_ = true;
      return;
    }
  }
  data_ = new char[size];
}

ByteBlock::~ByteBlock() { Free(); }

ByteBlock::ByteBlock(ByteBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
  if (this != &other) {
    Free();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

void ByteBlock::Free() {
  if (data_ == nullptr) return;
  if (mapped_) {
    ::munmap(data_, size_);
  } else {
    delete[] data_;
  }
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
}

namespace {

std::size_t g_read_limit = SIZE_MAX;
std::uint64_t g_refused_size = 0;

}  // namespace

void SetReadLimit(std::size_t bytes) { g_read_limit = bytes; }
std::size_t ReadLimit() { return g_read_limit; }
std::uint64_t RefusedFileSize() { return g_refused_size; }

int FileBytes::Read(int fd) {
  // A file larger than the limit is refused before room is made for it; one that grows
  // past the limit while it is read is refused then.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > g_read_limit) {
    g_refused_size = static_cast<std::uint64_t>(st.st_size);
    return kFileTooLarge;
  }
  const int error = ReadUpTo(fd, g_read_limit, false);
  if (error != kInputTooLong) return error;
  g_refused_size = ::fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : g_read_limit + 1;
  return kFileTooLarge;
}

int FileBytes::ReadStream(int fd, std::size_t limit) { return ReadUpTo(fd, limit, true); }

int FileBytes::ReadUpTo(int fd, std::size_t limit, bool interruptible) {
  Clear();
  // Room for the whole file and a byte more, so that its end is seen without growing.
  struct stat st {};
  const std::size_t expected =
      ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : std::size_t{4096};
  bytes_ = ByteBlock(expected);
  capacity_ = expected;
  for (;;) {
    if (size_ == capacity_) {
      // The file grew while it was read: room for more, but no more than a byte past the
      // limit, which is enough to see it passed.
      const std::size_t grown = limit != SIZE_MAX && capacity_ > limit / 2 ? limit + 1 : capacity_ * 2;
      ByteBlock more(grown);
      std::memcpy(more.get(), bytes_.get(), size_);
      bytes_ = std::move(more);
      capacity_ = grown;
    }
    ssize_t n = ::read(fd, bytes_.get() + size_, capacity_ - size_);
    if (n < 0 && errno == EINTR && !interruptible) continue;
    if (n < 0) {
      const bool interrupted = errno == EINTR;
      Clear();
      return interrupted ? kInterrupted : interruptible ? kDeviceIoError : kDiskNotReady;
    }
    if (n == 0) return kOk;
    size_ += static_cast<std::size_t>(n);
    if (size_ > limit) {
      Clear();
      return kInputTooLong;
    }
  }
}

int FileBytes::ReadStart(int fd, std::size_t most) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < 0 || static_cast<std::size_t>(st.st_size) <= most) return Read(fd);
  Clear();
  bytes_ = ByteBlock(most);
  capacity_ = most;
  while (size_ < most) {
    ssize_t n = ::read(fd, bytes_.get() + size_, most - size_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Clear();
      return kDiskNotReady;
    }
    if (n == 0) return kOk;  // it was shorter after all
    size_ += static_cast<std::size_t>(n);
  }
  whole_ = false;
  return kOk;
}

void FileBytes::Clear() {
  bytes_ = ByteBlock();
  size_ = 0;
  capacity_ = 0;
  whole_ = true;
}

namespace {

// Standard input once taken, and whether standard output takes the output file.
FileBytes g_standard_input;
bool g_standard_input_taken = false;
bool g_standard_output_used = false;
std::string g_held_standard_output;

// Whether the name stands for standard input or output taken as a file: no file on disk.
bool IsStream(std::string_view name) { return IsStandardInput(name) || IsStandardOutput(name); }

// Writes the text of a file named kStandardOutputName, piece by piece.
int WriteStandardOutput(const ContentPieces& next) {
  const bool held = ::isatty(STDOUT_FILENO) != 0;
  std::string_view piece = next();
  do {
    if (held) {
      g_held_standard_output.append(piece);
    } else if (const int error = WriteBytes(STDOUT_FILENO, piece, kStandardOutputName)) {
      return error;
    }
  } while (!(piece = next()).empty());
  return kOk;
}

// The pieces of a content given whole: the content, then the end.
ContentPieces OnePiece(std::string_view content) {
  return [content, given = false]() mutable { return std::exchange(given, true) ? std::string_view() : content; };
}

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

std::string ResolvePath(std::string_view name) {
  std::string path = WithSlashes(name);
  if (path.empty()) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  std::size_t start = path[0] == '/' ? 1 : 0;
  bool exists_so_far = true;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      std::string candidate = resolved + part;
      if (exists_so_far && part != "." && part != ".." && !PathExists(candidate)) {
        const std::string dir = resolved.empty() ? "." : resolved;
        bool found = false;
        if (DIR* folder = ::opendir(dir.c_str())) {
          while (const dirent* entry = ::readdir(folder)) {
            if (SameIgnoringCase(entry->d_name, part)) {
              candidate = resolved + entry->d_name;
              found = true;
              break;
            }
          }
          ::closedir(folder);
        }
        exists_so_far = found;
      }
      resolved = candidate;
    }
    if (slash == std::string::npos) break;
    resolved += '/';
    start = slash + 1;
  }
  return resolved;
}

bool IsBadFileName(std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return true;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') return true;
  }
  return false;
}

bool Exists(std::string_view name) {
  if (IsBadFileName(name)) return false;
  return IsRegularFile(ResolvePath(name));
}

bool IsSameFile(std::string_view a, std::string_view b) {
  const std::string first = Trimmed(a);
  const std::string second = Trimmed(b);
  if (first.empty() || second.empty()) return false;
  if (SameIgnoringCase(first, second)) return true;
  // Standard input or output is no file on disk: it is only itself.
  if (IsStream(first) || IsStream(second)) return false;
  // Each name as it is spelt, and only when that is not on disk, as it matches but for case.
  auto on_disk = [](const std::string& name, std::string& path, struct stat& st) {
    path = WithSlashes(name);
    if (::stat(path.c_str(), &st) == 0) return true;
    path = ResolvePath(name);
    return ::stat(path.c_str(), &st) == 0;
  };
  std::string first_path, second_path;
  struct stat first_st {};
  struct stat second_st {};
  const bool first_exists = on_disk(first, first_path, first_st);
  const bool second_exists = on_disk(second, second_path, second_st);
  if (first_exists && second_exists) {
    return first_st.st_dev == second_st.st_dev && first_st.st_ino == second_st.st_ino;
  }
  // A file on disk and a name that is not are never the same file.
  if (first_exists != second_exists) return false;
  // Two names not yet on disk: the same file only when they end in the same name and the
  // paths they spell, with "." and ".." worked out, are the same.
  if (!SameIgnoringCase(FileNamePart(first_path), FileNamePart(second_path))) return false;
  std::error_code ec1, ec2;
  const stdfs::path x = stdfs::weakly_canonical(stdfs::absolute(first_path, ec1), ec1);
  const stdfs::path y = stdfs::weakly_canonical(stdfs::absolute(second_path, ec2), ec2);
  return !ec1 && !ec2 && SameIgnoringCase(x.string(), y.string());
}

namespace {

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

bool StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

int TakeStandardInput() {
  const int error = g_standard_input.ReadStream(STDIN_FILENO, g_read_limit);
  g_standard_input_taken = error == kOk;
  // From now on standard input reads as empty: what it sent is the file's.
  const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (empty >= 0) {
    ::dup2(empty, STDIN_FILENO);
    ::close(empty);
  }
  return error;
}

bool IsStandardInput(std::string_view name) { return g_standard_input_taken && name == kStandardInputName; }

void UseStandardOutput() {
  g_standard_output_used = true;
  // A reader that goes away early (`| head`) makes the write fail, reported as any failed
  // write, instead of ending the program unannounced.
  std::signal(SIGPIPE, SIG_IGN);
}

bool IsStandardOutput(std::string_view name) { return g_standard_output_used && name == kStandardOutputName; }

std::string TakeHeldStandardOutput() { return std::exchange(g_held_standard_output, {}); }

namespace {

// The bytes some editors put in front of a text in UTF-8: no part of its first line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

int TextReader::Open(std::string_view name) { return OpenStart(name, SIZE_MAX); }

int TextReader::OpenStart(std::string_view name, std::size_t most) {
  Close();
  if (IsStandardInput(name)) {
    data_ = g_standard_input.view();
  } else {
    const int error = OpenFile(name, most);
    if (error != kOk) return error;
    data_ = bytes_.view();
    whole_ = bytes_.whole();
  }
  // A closing Ctrl-Z is no part of the text; only the file's true end has one.
  while (whole_ && !data_.empty() && data_.back() == '\x1a') data_.remove_suffix(1);
  // Nor is the UTF-8 byte-order mark some editors put in front of it.
  if (data_.starts_with(kUtf8ByteOrderMark)) data_.remove_prefix(kUtf8ByteOrderMark.size());
  open_ = true;
  return kOk;
}

namespace {

// Opens a regular file for reading without waiting, so that a pipe with no writer cannot
// hold the program: a directory, pipe, device or socket counts as no file. `st` gets its
// status. The error number, 0 when `fd` is open.
int OpenForReading(std::string_view name, int& fd, struct stat& st) {
  if (IsBadFileName(name)) return kBadFileName;
  std::string path = ResolvePath(name);
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ENXIO || errno == EISDIR) return kFileNotFound;
    return errno == EACCES || errno == EPERM ? kPermissionDenied : kPathFileAccess;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fd = -1;
    return kFileNotFound;
  }
  return kOk;
}

}  // namespace

int TextReader::OpenFile(std::string_view name, std::size_t most) {
  int fd = -1;
  struct stat st {};
  if (const int error = OpenForReading(name, fd, st)) return error;
  const int error = most == SIZE_MAX ? bytes_.Read(fd) : bytes_.ReadStart(fd, most);
  ::close(fd);
  return error;
}

std::string_view TextReader::NextLine() {
  if (AtEnd()) {
    past_end_ = true;
    return {};
  }
  const char* const data = data_.data();
  const std::size_t end = FindLineEnd(data, pos_, data_.size());
  const std::string_view line(data + pos_, end - pos_);
  pos_ = end;
  if (pos_ < data_.size()) {
    pos_ += (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') ? 2 : 1;
  }
  ++line_number_;
  return line;
}

void TextReader::Close() {
  bytes_.Clear();
  data_ = {};
  pos_ = 0;
  open_ = false;
  whole_ = true;
  past_end_ = false;
  line_number_ = 0;
}

namespace {

// The window of a LineStream: a mebibyte, less for a smaller file.
constexpr std::size_t kStreamWindowBytes = std::size_t{1} << 20;

}  // namespace

LineStream::~LineStream() {
  if (fd_ >= 0) ::close(fd_);
}

int LineStream::Open(std::string_view name) {
  if (IsStandardInput(name)) {
    std::string_view bytes = g_standard_input.view();
    size_ = bytes.size();
    while (!bytes.empty() && bytes.back() == '\x1a') bytes.remove_suffix(1);
    data_ = bytes.data();
    end_ = bytes.size();
    at_end_ = true;
    if (bytes.starts_with(kUtf8ByteOrderMark)) begin_ = kUtf8ByteOrderMark.size();
  } else {
    struct stat st {};
    if (const int error = OpenForReading(name, fd_, st)) return error;
    size_ = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    // Room for all of a small file and a byte more, so that its end is seen in one read.
    capacity_ = std::min(size_ + 1, kStreamWindowBytes);
    window_ = std::make_unique<char[]>(capacity_);
    data_ = window_.get();
    ReadMore();
    // The UTF-8 byte-order mark some editors put in front of a text is no part of it.
    if (std::string_view(data_, end_).starts_with(kUtf8ByteOrderMark)) begin_ = kUtf8ByteOrderMark.size();
  }
  return kOk;
}

bool LineStream::ReadMore() {
  if (at_end_) return false;
  // What is not given yet goes to the front; a window full of it grows.
  if (begin_ > 0) {
    std::memmove(window_.get(), window_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) {
    auto larger = std::make_unique<char[]>(capacity_ * 2);
    std::memcpy(larger.get(), window_.get(), end_);
    window_ = std::move(larger);
    capacity_ *= 2;
  }
  data_ = window_.get();
  for (;;) {
    const ssize_t n = ::read(fd_, window_.get() + end_, capacity_ - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) error_ = kDiskNotReady;
      at_end_ = true;
      // A closing Ctrl-Z is no part of the text; only the file's true end has one.
      while (end_ > begin_ && data_[end_ - 1] == '\x1a') --end_;
      return false;
    }
    end_ += static_cast<std::size_t>(n);
    return true;
  }
}

int LineStream::NextLines(std::string_view* lines, int most) {
  for (;;) {
    std::size_t at = begin_;
    int given = 0;
    for (; given < most && at < end_; ++given) {
      const std::size_t end = FindLineEnd(data_, at, end_);
      // A line that reaches the end of the bytes read, or a CR there that may be the first
      // half of CR LF, is whole only at the end of the file.
      if (!at_end_ && (end == end_ || (data_[end] == '\r' && end + 1 == end_))) break;
      lines[given] = std::string_view(data_ + at, end - at);
      at = end;
      if (at < end_) at += (data_[at] == '\r' && at + 1 < end_ && data_[at + 1] == '\n') ? 2 : 1;
    }
    if (given == most || at_end_) {
      begin_ = at;
      return given;
    }
    ReadMore();  // the lines are looked for again in the bytes read so far and the next ones
  }
}

int ReadAllLines(std::string_view name, std::vector<std::string>& lines) {
  lines.clear();
  TextReader reader;
  if (int error = reader.Open(name)) return error;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return kOk;
}

TextWriter::~TextWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

int TextWriter::Open(std::string_view name, const char* mode) {
  Close();
  if (IsBadFileName(name)) return kBadFileName;
  if (IsStream(name)) return kPermissionDenied;
  std::string path = ResolvePath(name);
  if (IsDirectory(path)) return kPathFileAccess;
  if (!ParentExists(path)) return kPathNotFound;
  // A pipe or socket would hold the program until someone reads it: refused. A device such
  // as /dev/null may take the lines.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) return kPathFileAccess;
  if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return kReadOnlyFile;
  ReportOversizedWrites();
  if (FaultStrikes(FaultStep::kOpen, name)) return FromErrno(errno);
  file_ = std::fopen(path.c_str(), mode);
  if (file_ == nullptr) return FromErrno(errno);
  error_ = kOk;
  name_ = std::string(name);
  return kOk;
}

int TextWriter::Create(std::string_view name) { return Open(name, "wb"); }
int TextWriter::Append(std::string_view name) { return Open(name, "ab"); }

int TextWriter::WriteLine(std::string_view line) {
  if (const int error = WriteText(line)) return error;
  if (std::fwrite("\r\n", 1, 2, file_) != 2 && error_ == kOk) error_ = WriteErrno();
  return error_;
}

int TextWriter::WriteText(std::string_view text) {
  if (file_ == nullptr) return kBadFileNameOrNumber;
  // After a failed write nothing more goes in: later lines would follow a gap.
  if (error_ != kOk) return error_;
  if (g_fault.armed && FaultStrikes(FaultStep::kWrite, name_)) {
    const int host_error = errno;
    std::fwrite(text.data(), 1, text.size() / 2, file_);
    errno = host_error;
    if (error_ == kOk) error_ = WriteErrno();
    return error_;
  }
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() && error_ == kOk) error_ = WriteErrno();
  return error_;
}

int TextWriter::Close() {
  if (file_ == nullptr) return kOk;
  int error = error_;
  if (std::fclose(file_) != 0 && error == kOk) error = WriteErrno();
  file_ = nullptr;
  error_ = kOk;
  return error;
}

namespace {

// Writes the lines to an open writer: put together in pieces of about a mebibyte, so that a
// report of many lines goes out in a few large writes, or line by line while a fault is
// armed, which strikes a line.
void WriteLines(TextWriter& writer, const std::vector<std::string>& lines) {
  if (g_fault.armed) {
    for (const auto& line : lines) writer.WriteLine(line);
    return;
  }
  constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
  std::string piece;
  for (const auto& line : lines) {
    piece.append(line).append("\r\n");
    if (piece.size() < kPieceBytes) continue;
    writer.WriteText(piece);
    piece.clear();
  }
  if (!piece.empty()) writer.WriteText(piece);
}

}  // namespace

int AppendLines(std::string_view name, const std::vector<std::string>& lines) {
  TextWriter writer;
  if (int error = writer.Append(name)) return error;
  WriteLines(writer, lines);
  return writer.Close();
}

int AppendPieces(std::string_view name, const ContentPieces& next) {
  TextWriter writer;
  if (int error = writer.Append(name)) return error;
  for (std::string_view piece; !(piece = next()).empty();) writer.WriteText(piece);
  return writer.Close();
}

int WriteAllLines(std::string_view name, const std::vector<std::string>& lines) {
  TextWriter writer;
  if (int error = writer.Create(name)) return error;
  WriteLines(writer, lines);
  return writer.Close();
}

int DeleteFile(std::string_view name) {
  if (IsBadFileName(name)) return kBadFileName;
  if (IsStream(name)) return kPermissionDenied;
  std::string path = ResolvePath(name);
  if (!PathExists(path) || IsDirectory(path)) return kFileNotFound;
  struct stat st {};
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
  if (PathExists(target)) return kFileAlreadyExists;
  if (!ParentExists(target)) return kPathNotFound;
  if (FaultStrikes(FaultStep::kRename, to)) return FromErrno(errno);
  if (std::rename(source.c_str(), target.c_str()) != 0) return FromErrno(errno);
  return kOk;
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

std::string DirectoryPart(std::string_view name) {
  std::size_t slash = name.find_last_of("/\\");
  return slash == std::string_view::npos ? "" : std::string(name.substr(0, slash + 1));
}

std::string FileNamePart(std::string_view name) {
  std::size_t slash = name.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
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
  if (ec) return kFileNotFound;
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries.empty() ? kFileNotFound : kOk;
}

std::string ErrorMessage(int number) {
  // The numbers without a name are never raised by the program; they keep their messages.
  switch (number) {
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kOutOfStringSpace: return "Out of string space";
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case kBadFileNameOrNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kDeviceIoError: return "Device I/O error";
    case kFileAlreadyExists: return "File already exists";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end of file";
    case kBadFileName: return "Bad file name";
    case 67: return "Too many files";
    case kPermissionDenied: return "Permission denied";
    case kDiskNotReady: return "Disk not ready";
    case kPathFileAccess: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    case kSetOutOfLine: return "Element set out of line";
    case kInterrupted: return "Interrupted";
    case kInputTooLong: return "Input too long";
    case kReadOnlyFile: return "Read-only file";
    case kFileTooLarge: return "File too large";
    case kReaderGone: return "Standard output closed by its reader";
    case kFieldNotANumber: return "Element set field not a number";
    case kSetNotInTwoLineForm: return "Element set not in two-line form";
    default: return "Unprintable error";
  }
}

void InjectFault(FaultStep step, int nth, int host_error, std::string_view name) {
  g_fault = Fault{true, step, nth, host_error, FileNamePart(name)};
}

void ClearFault() { g_fault = Fault{}; }

unsigned long long FreeDiskSpace() {
  struct statvfs st {};
  if (::statvfs(".", &st) != 0) return 0;
  return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
}

}  // namespace quarvo::fs
