#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvo::fs {

// The content of a file in pieces: each call gives the next one (valid until the call after
// it), an empty piece ends the content.
using ContentPieces = std::function<std::string_view()>;

// Writes a text file line by line, each line ended by CR LF. Opening for writing creates
// the file anew; opening for appending creates it when it does not exist. A pipe or socket
// is refused (kPathFileAccess) rather than waited on; a device such as /dev/null is written.
class TextWriter {
 public:
  ~TextWriter();
  int Create(std::string_view name);
  int Append(std::string_view name);
  bool IsOpen() const { return file_ != nullptr; }
  int WriteLine(std::string_view line);
  // Bytes as they stand, their lines ended already.
  int WriteText(std::string_view text);
  int Close();

 private:
  int Open(std::string_view name, const char* mode);
  std::FILE* file_ = nullptr;
  int error_ = 0;
  std::string name_;  // as opened, for an injected fault
};

// One open-write-close of a group of lines at the end of a file.
int AppendLines(std::string_view name, const std::vector<std::string>& lines);
// The same for text given in pieces, written as it stands.
int AppendPieces(std::string_view name, const ContentPieces& next);
// Creates the file anew with the lines.
int WriteAllLines(std::string_view name, const std::vector<std::string>& lines);

// What the file layer's writers share: writes all of `data` to an open file; the error number, 0 when written. `name`
// is the file written, for an injected fault.
int WriteBytes(int fd, std::string_view data, std::string_view name);
// A write past the process's file-size limit must fail like any other write, not end the
// program by a signal; set once before the first file is written.
void ReportOversizedWrites();

}  // namespace quarvo::fs
