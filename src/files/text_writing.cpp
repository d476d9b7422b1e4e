#include "files/text_writing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "files/fault_hook.h"
#include "files/file_errors.h"
#include "files/paths.h"
#include "files/standard_streams.h"

namespace quarvo::fs {

void ReportOversizedWrites() {
  static const bool done = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)done;
}

int WriteBytes(int fd, std::string_view data, std::string_view name) {
  std::size_t done = 0;
  if (FaultStrikes(FaultStep::kWrite, name)) {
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
  if (FaultStrikes(FaultStep::kWrite, name_)) {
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
  if (FaultArmed()) {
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

}  // namespace quarvo::fs
