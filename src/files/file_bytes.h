#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quarvo::fs {

// The most bytes a file read whole (TextReader), or standard input, may hold: a larger one
// is refused (kFileTooLarge, kInputTooLong) before its bytes are taken into memory, which
// could not hold them. No limit until one is set.
void SetReadLimit(std::size_t bytes);
std::size_t ReadLimit();
// The size in bytes of the last file refused as larger than the read limit.
std::uint64_t RefusedFileSize();

// Memory for a file's bytes. A large block is a mapping of its own, given back to the system
// whole when it goes: the bytes of a large catalogue, once its sets are in the table, then
// take no memory while the files are written. A small one comes from the heap.
class ByteBlock {
 public:
  ByteBlock() = default;
  explicit ByteBlock(std::size_t size);
  ~ByteBlock();
  ByteBlock(ByteBlock&& other) noexcept;
  ByteBlock& operator=(ByteBlock&& other) noexcept;
  ByteBlock(const ByteBlock&) = delete;
  ByteBlock& operator=(const ByteBlock&) = delete;
  char* get() const { return data_; }

 private:
  void Free();

  char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
};

// The bytes of a whole file, read straight into memory of its size: nothing is cleared
// first or copied afterwards.
class FileBytes {
 public:
  // Reads the open file `fd` from where it stands to its end; the error number, 0 when read.
  int Read(int fd);
  // The same for a stream that may never end or wait long (standard input): a signal that
  // cuts a read short ends the reading with kInterrupted, and more than `limit` bytes with
  // kInputTooLong; nothing is kept then. `first` are bytes already read from the stream,
  // which come before the rest.
  int ReadStream(int fd, std::size_t limit, std::string_view first = {});
  // The first `most` bytes of the open file `fd` from where it stands, or all of a shorter
  // one; whole() tells which.
  int ReadStart(int fd, std::size_t most);
  bool whole() const { return whole_; }
  std::string_view view() const { return {bytes_.get(), size_}; }
  void Clear();

 private:
  int ReadUpTo(int fd, std::size_t limit, bool interruptible, std::string_view first = {});

  ByteBlock bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool whole_ = true;
};

// The bytes of a whole regular file mapped for reading: its pages are read in as they are
// looked at and are no longer the program's once the mapping goes, so that looking at the
// start of a large file takes the pages of its start alone.
class MappedBytes {
 public:
  MappedBytes() = default;
  ~MappedBytes() { Clear(); }
  MappedBytes(const MappedBytes&) = delete;
  MappedBytes& operator=(const MappedBytes&) = delete;
  // Maps all of the open file `fd`; the error number, 0 when mapped.
  int Map(int fd);
  std::string_view view() const { return {data_, size_}; }
  void Clear();

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace quarvo::fs
