#include "files/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace quarvo {

namespace {

constexpr int kPollSliceMs = 100;
constexpr useconds_t kRetryPauseUs = 10000;

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// SIGPIPE held back while a printer is written: a pipe whose reader has gone fails the write
// (EPIPE) instead of ending the program, and the signal it raised is taken away unseen.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
  }
  ~PipeSignalHeld() {
    if (!was_pending_) {
      const timespec none{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t before_{};
  bool was_pending_ = false;
};

// Writes all of `text` to the printer opened without waiting on `fd`. A printer that takes
// nothing for `answer_time` has timed out: false, as for a printer that failed.
bool WriteWithin(int fd, std::string_view text, std::chrono::milliseconds answer_time) {
  using Clock = std::chrono::steady_clock;
  PipeSignalHeld held;
  auto deadline = Clock::now() + answer_time;
  bool waited = false;
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
      deadline = Clock::now() + answer_time;
      waited = false;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    // A device that says it is ready but takes nothing again is asked less often.
    if (waited) ::usleep(kRetryPauseUs);
    pollfd out{fd, POLLOUT, 0};
    ::poll(&out, 1, static_cast<int>(std::min<long long>(left.count(), kPollSliceMs)));
    waited = true;
  }
  return true;
}

// A file or device, held open from the first text sent to it until the printer is let go,
// so that a reader on a pipe sees one stream: every piece of text is appended at once.
// Opening never waits, so a pipe that nobody reads is a printer that does not answer, as is a
// device that takes no text for the answer time; after a failure the next text opens it
// again.
class FilePrinter : public Printer {
 public:
  FilePrinter(std::string path, std::chrono::milliseconds answer_time)
      : path_(std::move(path)), answer_time_(answer_time) {}
  ~FilePrinter() override { Close(); }
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  bool Send(std::string_view text) override {
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd_ < 0) return false;
    if (WriteWithin(fd_, text, answer_time_)) return true;
    Close();
    return false;
  }
  bool EndPage() override { return true; }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string path_;
  std::chrono::milliseconds answer_time_;
  int fd_ = -1;
};

// Whether a program of this name can be run from the directories of PATH.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    const std::string candidate = (dir.empty() ? std::string(".") : dir).append("/").append(program);
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// The print system's lp command: a paper page is gathered and handed over as one job when
// it ends, so three sets share a sheet. lp runs directly with a fixed argument vector and
// the page as its standard input; its messages are kept off the screen.
class LpPrinter : public Printer {
 public:
  ~LpPrinter() override {
    if (!page_.empty()) EndPage();
  }

  bool Send(std::string_view text) override {
    if (page_.empty() && !OnPath("lp")) return false;
    page_.append(text);
    return true;
  }

  bool EndPage() override {
    if (page_.empty()) return true;
    const bool ok = Submit(page_);
    page_.clear();
    return ok;
  }

 private:
  static bool Submit(const std::string& page) {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quarvo-page-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) return false;
    const std::string file(buffer.data());
    const bool written = WriteAll(fd, page);
    ::close(fd);
    bool ok = false;
    if (written) ok = RunLp(file);
    ::unlink(file.c_str());
    return ok;
  }

  static bool RunLp(const std::string& page_file) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addopen(&actions, 0, page_file.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char program[] = "lp";
    char quiet[] = "-s";
    char* argv[] = {program, quiet, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "lp", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::string page_;
};

}  // namespace

std::unique_ptr<Printer> DevicePrinter(std::string path, std::chrono::milliseconds answer_time) {
  return std::make_unique<FilePrinter>(std::move(path), answer_time);
}

std::string PrinterFileName() {
  const char* target = std::getenv(kPrinterVariable);
  return target != nullptr ? target : "";
}

std::unique_ptr<Printer> SystemPrinter() {
  const std::string target = PrinterFileName();
  if (!target.empty()) return DevicePrinter(target, kPrinterAnswerTime);
  return std::make_unique<LpPrinter>();
}

std::unique_ptr<Printer> UnreachablePrinter() {
  struct Unreachable : Printer {
    bool Send(std::string_view) override { return false; }
    bool EndPage() override { return false; }
  };
  return std::make_unique<Unreachable>();
}

}  // namespace quarvo
