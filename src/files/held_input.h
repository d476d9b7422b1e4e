#pragma once

#include <cstddef>
#include <string_view>

#include "files/file_bytes.h"

namespace quarvo::fs {

// The bytes a stream sent (standard input), read to its end once and held to be read again
// as a file on disk is read. They go into a temporary file of no name (in TMPDIR, else
// /tmp), which no other program sees and which is gone with the program however it ends:
// the system keeps them among the files it caches and writes back, not in this program's
// memory, and a catalogue sent through a pipe is then read through the same window as one
// on disk. Where no such file can be made, opened again or written to its end, they are
// held in memory instead.
class HeldInput {
 public:
  HeldInput() = default;
  ~HeldInput() { Clear(); }
  HeldInput(const HeldInput&) = delete;
  HeldInput& operator=(const HeldInput&) = delete;

  // Reads the stream `fd` from where it stands to its end, at most `limit` bytes; `name` is
  // the name the bytes go by (for an injected fault). The error number: kInterrupted when a
  // signal cut a read short, kInputTooLong past the limit, kDeviceIoError when the stream
  // could not be read; nothing is held then.
  int Take(int fd, std::size_t limit, std::string_view name);
  // Whether the bytes are held in the temporary file.
  bool InFile() const { return file_ >= 0; }
  // A descriptor of its own that reads the temporary file from its start, as a regular file
  // of those bytes, to be closed by the caller; -1 when the bytes are held in memory.
  int Open() const;
  // The bytes, when held in memory; empty otherwise.
  std::string_view memory() const { return memory_.view(); }
  void Clear();

 private:
  // Goes on reading `fd` into memory after a write to the temporary file `file` failed:
  // the `written` bytes already in it and `pending`, read but not written, come first.
  int TakeIntoMemory(int fd, std::size_t limit, int file, std::size_t written, std::string_view pending);

  int file_ = -1;
  FileBytes memory_;
};

}  // namespace quarvo::fs
