#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_bytes.h"

namespace quarvo::fs {

// Reads a text file line by line, with CR LF, LF or CR line ends alike. Only a regular file
// is read: a directory, pipe, device or socket opens as kFileNotFound, as a missing file
// does, and opening never waits. The line end at the end of the file does not make an empty
// last line; a closing end-of-file character (26, Ctrl-Z) and a UTF-8 byte-order mark in
// front are no part of the text.
class TextReader {
 public:
  int Open(std::string_view name);
  // The same for the first `most` bytes of the file only, where it is longer (the lines at
  // its start, without reading all of a large file); whole() tells whether they are all of
  // it. The last line read may then be cut short by the end of those bytes. Standard input
  // opens whole all the same.
  int OpenStart(std::string_view name, std::size_t most);
  bool whole() const { return whole_; }
  bool IsOpen() const { return open_; }
  bool AtEnd() const { return !open_ || pos_ >= data_.size(); }
  // The size of the file's content in bytes (a closing Ctrl-Z not counted).
  std::size_t size() const { return data_.size(); }
  // The file's content as it stands (a closing Ctrl-Z not counted), valid as NextLine's
  // lines are: a message format that is not read line by line parses it whole.
  std::string_view content() const { return data_; }
  // The next line without its line end; past the end: empty, and past_end() turns true.
  std::string ReadLine() { return std::string(NextLine()); }
  // The same line as a view into the file's content, valid until the reader is opened again
  // or closed: reading a file line by line then copies nothing.
  std::string_view NextLine();
  bool past_end() const { return past_end_; }
  // Lines read so far.
  int line_number() const { return line_number_; }
  void Close();

 private:
  // Reads the file `name` into bytes_, at most its first `most` bytes.
  int OpenFile(std::string_view name, std::size_t most = SIZE_MAX);
  // Standard input, once taken, as the bytes it sent: all of them, wherever they are held.
  int OpenStandardInputWhole();

  FileBytes bytes_;
  MappedBytes mapped_;     // the bytes of standard input held in a file
  std::string_view data_;  // the bytes of the file, without a closing Ctrl-Z
  std::size_t pos_ = 0;
  bool open_ = false;
  bool whole_ = true;
  bool past_end_ = false;
  int line_number_ = 0;
};

// Reads a text file's lines as TextReader does (the same line ends, the same closing Ctrl-Z
// and byte-order mark ignored, the same files refused), but a few lines at a time from a window of the file
// that is read again and again: a catalogue of any size is read through a buffer of about a
// mebibyte and never stands whole in memory. Standard input, once taken, is read from the
// bytes it sent.
class LineStream {
 public:
  LineStream() = default;
  ~LineStream();
  LineStream(const LineStream&) = delete;
  LineStream& operator=(const LineStream&) = delete;

  int Open(std::string_view name);
  // The size of the file in bytes, as it was opened.
  std::size_t size() const { return size_; }
  // The next `most` lines into `lines`, as views valid until the next call; fewer only at
  // the end of the file. The number given.
  int NextLines(std::string_view* lines, int most);
  // A read that failed part-way through the file: its error number, else 0. The lines
  // before the failure have been given; the stream then ends.
  int error() const { return error_; }

 private:
  // Reads more of the file into the window, keeping what is not used yet; false at its end.
  bool ReadMore();

  int fd_ = -1;
  std::unique_ptr<char[]> window_;
  std::size_t capacity_ = 0;
  const char* data_ = nullptr;  // the window, or the bytes of standard input
  std::size_t begin_ = 0;       // the first byte not given yet
  std::size_t end_ = 0;         // the end of the bytes read
  std::size_t size_ = 0;
  bool at_end_ = false;  // every byte of the file is in the window
  int error_ = 0;
};

// Reads every line of a text file.
int ReadAllLines(std::string_view name, std::vector<std::string>& lines);

}  // namespace quarvo::fs
