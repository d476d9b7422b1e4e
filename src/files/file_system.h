#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The file system of the current directory as the program sees it. Names are resolved
// case-insensitively against what exists, one path component at a time, so ELEMENTS.TLE
// opens elements.tle; "/" and "\" both separate directories; a new file is created under
// the name as given. Text is read with CR LF, LF or CR line ends alike and written with
// CR LF. Every operation reports the program's error number, 0 for success; a write past the
// process's file-size limit fails as "Disk full" rather than ending the program.
namespace quarvo::fs {

inline constexpr int kOk = 0;
// The program's own, beside the file system's: memory ran out, a set or select line lay
// beyond the table's capacity (the table overflow), text ran out of room.
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kOutOfStringSpace = 14;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
// Not the file system's own: an element file whose sets are out of line is never written.
inline constexpr int kSetOutOfLine = 90;
// Nor these: reading standard input was cut short by a signal, or it sent more than the
// read limit (SetReadLimit).
inline constexpr int kInterrupted = 91;
inline constexpr int kInputTooLong = 92;
// A file without its owner's write bit: the owner made it read-only, and no writer replaces,
// empties or deletes it, whoever runs the program (root included).
inline constexpr int kReadOnlyFile = 93;
// A file larger than the read limit, refused before any of it is read.
inline constexpr int kFileTooLarge = 94;
// A write to a pipe whose reader has gone (`| head`).
inline constexpr int kReaderGone = 96;
// Nor this: a set that fails the format check of the two-line form is never written as a
// set.
inline constexpr int kSetNotInTwoLineForm = 97;

// The most bytes a file read whole (TextReader), or standard input, may hold: a larger one
// is refused (kFileTooLarge, kInputTooLong) before its bytes are taken into memory, which
// could not hold them. No limit until one is set.
void SetReadLimit(std::size_t bytes);
std::size_t ReadLimit();
// The size in bytes of the last file refused as larger than the read limit.
std::uint64_t RefusedFileSize();

// Nor this: a set with a field that holds no number where the two-line form has one cannot
// be written as an OMM message, whose values are numbers.
inline constexpr int kFieldNotANumber = 95;

// The content of a file in pieces: each call gives the next one (valid until the call after
// it), an empty piece ends the content.
using ContentPieces = std::function<std::string_view()>;

// The standard message of an error number ("Input past end of file" for 62 and so on).
std::string ErrorMessage(int number);

// The host path for a name: separators turned to "/", every existing component matched
// without regard to letter case. Components that do not exist are kept as given.
std::string ResolvePath(std::string_view name);

// Whether the operating system would reject the name (empty, wildcards, control
// characters, characters that are not allowed in file names).
bool IsBadFileName(std::string_view name);

// Whether the name stands for an existing regular file.
bool Exists(std::string_view name);

// Whether two names stand for one file: the same name (letter case and surrounding blanks
// aside), two spellings of one path ("./X", "DIR/../X"), or, for files that exist, the same
// file reached through a link. Empty names stand for no file.
bool IsSameFile(std::string_view a, std::string_view b);

// Whether ReplaceFile may put a new file under `name`: kOk when nothing stands there or a
// regular file does whose owner may write it; kReadOnlyFile for a file without its owner's
// write bit; kPathFileAccess for anything that is not a regular file (a directory, device,
// pipe, socket, a symbolic link that leads round in a loop). With `follow_links` a symbolic
// link is followed to the file it points to, as the target of a replacement is; without,
// the link itself stands in the way, as it does at a backup name. Standard output taken as
// a file may take any content; standard input is never replaced.
int ReplaceableName(std::string_view name, bool follow_links);

// Whether two names are two directory entries of one file (a hard link): the same file, but
// neither name, its symbolic links followed, is a spelling of the other.
bool IsSecondName(std::string_view a, std::string_view b);

// Reads a text file line by line. Only a regular file is read: a directory, pipe, device or
// socket opens as kFileNotFound, as a missing file does, and opening never waits. The line
// end at the end of the file does not make an empty last line, and a trailing end-of-file
// character (26) is ignored.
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
  // kInputTooLong; nothing is kept then.
  int ReadStream(int fd, std::size_t limit);
  // The first `most` bytes of the open file `fd` from where it stands, or all of a shorter
  // one; whole() tells which.
  int ReadStart(int fd, std::size_t most);
  bool whole() const { return whole_; }
  std::string_view view() const { return {bytes_.get(), size_}; }
  void Clear();

 private:
  int ReadUpTo(int fd, std::size_t limit, bool interruptible);

  ByteBlock bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool whole_ = true;
};

// Reads a text file's lines; a closing Ctrl-Z and a UTF-8 byte-order mark in front are no
// part of the text.
class TextReader {
 public:
  int Open(std::string_view name);
  // The same for the first `most` bytes of the file only, where it is longer (the lines at
  // its start, without reading all of a large file); whole() tells whether they are all of
  // it. The last line read may then be cut short by the end of those bytes.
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

  FileBytes bytes_;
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

// Standard input and output as the input and output file of an unattended run. Until they
// are taken, both names below are names like any other.
//
// Once TakeStandardInput has read the whole of standard input into memory, the name
// kStandardInputName opens (TextReader) as a file holding those bytes, and no write,
// deletion or rename takes that name: it is a file that cannot be replaced. Standard input
// then reads as empty, so that nothing else (no wait for a key) takes from it.
inline constexpr std::string_view kStandardInputName = "(standard input)";
// Whether standard input is a terminal, where a user would have to type the file.
bool StandardInputIsTerminal();
// The error number: kInterrupted, kInputTooLong (more than the read limit, which also ends
// an input that never ends, /dev/zero) or kDeviceIoError when nothing was taken.
int TakeStandardInput();
bool IsStandardInput(std::string_view name);

// Once UseStandardOutput has been called, a file written under kStandardOutputName
// (ReplaceFileText) goes to standard output as the bytes the file would have held; a write
// that fails there (a closed pipe, a full disk) is reported as for a file. While standard
// output is a terminal, which the full screen may be showing, the bytes are held instead
// until the caller has given the terminal back and takes them (TakeHeldStandardOutput).
inline constexpr std::string_view kStandardOutputName = "(standard output)";
void UseStandardOutput();
bool IsStandardOutput(std::string_view name);
std::string TakeHeldStandardOutput();

// Reads every line of a text file.
int ReadAllLines(std::string_view name, std::vector<std::string>& lines);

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

int DeleteFile(std::string_view name);
int RenameFile(std::string_view from, std::string_view to);

// Replaces `target` with `lines` so that the user's data is never lost: the new content is
// written completely beside the file first; then, with a `backup` name, a complete copy of
// the old content is kept under it (an older backup is replaced), and only then does the
// new file take the old one's place in one step. The replacement keeps the old file's
// permissions. A symbolic link is followed: the file it points to is replaced and the link
// stays. A target that exists but is not a regular file (a directory, device, pipe or
// socket) is refused with kPathFileAccess, and a file without its owner's write bit with
// kReadOnlyFile; so is anything but a regular file at the backup name (a symbolic link
// too), and a backup name that is the target itself with kFileAlreadyExists. A backup name
// that is a second name of the target (a hard link, left by a run ended between its two
// renames) already holds the old content: the target is replaced and the backup stays. When any step fails the original
// stays untouched, no temporary file is left, and the error number is returned. The temporary files of a run that was
// ended while it replaced a file never stop a later one: the first replacement in a folder removes those that are older
// than the run and held by no live run, and passes over a name that is taken.
int ReplaceFile(std::string_view target, std::string_view backup, const std::vector<std::string>& lines);
// The same with the new content given whole: `text` is written as it stands (its lines
// already ended by CR LF).
int ReplaceFileText(std::string_view target, std::string_view backup, std::string_view text);
// The new content in pieces (ContentPieces): a large file is then written from a small
// buffer filled again and again, and never stands whole in memory.
int ReplaceFileFrom(std::string_view target, std::string_view backup, const ContentPieces& next);

// The directory part of a name, with its separator ("" for a plain name; "../DATA/" for
// ../DATA/ELEMENTS.TLE), and the file-name part after the last separator.
std::string DirectoryPart(std::string_view name);
std::string FileNamePart(std::string_view name);

// Directory entries whose names match a DOS wildcard pattern such as "*.*" or "*.SEL"
// (letter case ignored), sorted by name.
struct DirEntry {
  std::string name;
  bool is_directory = false;
};
int ListDirectory(std::string_view pattern, std::vector<DirEntry>& entries);
// Bytes free on the disk of the current directory.
unsigned long long FreeDiskSpace();

// Injected faults, for tests only: the program never sets one, and with none set every step
// runs as usual. A test uses them to show what a writer does when the host fails one step of
// writing a file: the disk fills up part-way through, the target cannot be opened (a
// read-only file or folder, which the host lets root write anyway) or the rename that puts a
// new file in place fails.
enum class FaultStep {
  kOpen,    // opening a file for writing (also the new file beside a replaced one)
  kWrite,   // one write of bytes: a line of TextWriter, a piece of the content of ReplaceFile
  kRename,  // moving a replacement or its backup into place, RenameFile
};
// The `nth` step of kind `step` from now on (counted from 1) in writing the file `name` (its
// file-name part, letter case aside; "" for any file) fails as the host would with
// `host_error` (an errno value such as ENOSPC, EACCES, ENOENT). A write that fails puts the
// first half of its bytes on disk first, as a disk that fills up does. The fault strikes
// once and is then gone.
void InjectFault(FaultStep step, int nth, int host_error, std::string_view name = {});
void ClearFault();

}  // namespace quarvo::fs
