#include "files/file_bytes.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "files/file_errors.h"

namespace quarvo::fs {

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

int FileBytes::ReadStream(int fd, std::size_t limit, std::string_view first) {
  return ReadUpTo(fd, limit, true, first);
}

int FileBytes::ReadUpTo(int fd, std::size_t limit, bool interruptible, std::string_view first) {
  Clear();
  // Room for the whole file and a byte more, so that its end is seen without growing.
  struct stat st {};
  std::size_t expected =
      ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : std::size_t{4096};
  expected = std::max(expected, first.size() * 2);
  bytes_ = ByteBlock(expected);
  capacity_ = expected;
  if (!first.empty()) std::memcpy(bytes_.get(), first.data(), first.size());
  size_ = first.size();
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

int MappedBytes::Map(int fd) {
  Clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0) return kDiskNotReady;
  if (st.st_size <= 0) return kOk;
  const auto size = static_cast<std::size_t>(st.st_size);
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) return errno == ENOMEM ? kOutOfMemory : kDiskNotReady;
  data_ = static_cast<char*>(mapped);
  size_ = size;
  return kOk;
}

void MappedBytes::Clear() {
  if (data_ != nullptr) ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace quarvo::fs
