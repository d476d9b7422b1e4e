#include "files/text_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "files/file_errors.h"
#include "files/paths.h"
#include "files/standard_streams.h"

namespace quarvo::fs {

namespace {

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

// The bytes some editors put in front of a text in UTF-8: no part of its first line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Opens a regular file for reading without waiting, so that a pipe with no writer cannot
// hold the program: a directory, pipe, device or socket counts as no file. `st` gets its
// status. The error number, 0 when `fd` is open.
int OpenForReading(std::string_view name, int& fd, struct stat& st) {
  // Standard input, once taken into a file of its own, is read as that file.
  const bool standard_input = IsStandardInput(name);
  if (!standard_input && IsBadFileName(name)) return kBadFileName;
  fd = standard_input ? OpenStandardInput() : ::open(ResolvePath(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

// The window of a LineStream: a mebibyte, less for a smaller file.
constexpr std::size_t kStreamWindowBytes = std::size_t{1} << 20;

}  // namespace

int TextReader::Open(std::string_view name) { return OpenStart(name, SIZE_MAX); }

int TextReader::OpenStart(std::string_view name, std::size_t most) {
  Close();
  if (IsStandardInput(name)) {
    // Standard input opens whole, however little of it is asked for: held in a file, it is
    // mapped, and only the pages looked at are read in.
    if (const int error = OpenStandardInputWhole()) return error;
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

int TextReader::OpenFile(std::string_view name, std::size_t most) {
  int fd = -1;
  struct stat st {};
  if (const int error = OpenForReading(name, fd, st)) return error;
  const int error = most == SIZE_MAX ? bytes_.Read(fd) : bytes_.ReadStart(fd, most);
  ::close(fd);
  return error;
}

int TextReader::OpenStandardInputWhole() {
  if (!StandardInputInFile()) {
    data_ = StandardInputBytes();
    return kOk;
  }
  int fd = -1;
  struct stat st {};
  if (const int error = OpenForReading(kStandardInputName, fd, st)) return error;
  const int error = mapped_.Map(fd);
  ::close(fd);
  data_ = mapped_.view();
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
  mapped_.Clear();
  data_ = {};
  pos_ = 0;
  open_ = false;
  whole_ = true;
  past_end_ = false;
  line_number_ = 0;
}

LineStream::~LineStream() {
  if (fd_ >= 0) ::close(fd_);
}

int LineStream::Open(std::string_view name) {
  if (IsStandardInput(name) && !StandardInputInFile()) {
    std::string_view bytes = StandardInputBytes();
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

}  // namespace quarvo::fs
