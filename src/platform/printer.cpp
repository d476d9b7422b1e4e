#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace quarvo {

namespace {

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

// A file or device: every piece of text is appended at once.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}

  bool Send(std::string_view text) override {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, text);
    return ::close(fd) == 0 && ok;
  }
  bool EndPage() override { return true; }

 private:
  std::string path_;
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

std::unique_ptr<Printer> SystemPrinter() {
  const char* target = std::getenv(kPrinterVariable);
  if (target != nullptr && *target != '\0') return std::make_unique<FilePrinter>(target);
  return std::make_unique<LpPrinter>();
}

}  // namespace quarvo
