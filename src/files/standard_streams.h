#pragma once

#include <string>
#include <string_view>

#include "files/held_input.h"
#include "files/text_writing.h"

namespace quarvo::fs {

// Standard input and output as the input and output file of an unattended run. The start of
// the program owns one StandardStreams and hands it to the run, which puts it in force
// (StreamsInForce) while it runs: only then do the two names below stand for the streams,
// and only once they are taken. Otherwise they are names like any other.
//
// Once standard input has been taken (read to its end and held, HeldInput), the name
// kStandardInputName opens (TextReader, LineStream) as a file holding those bytes, and no
// write, deletion or rename takes that name: it is a file that cannot be replaced. Standard
// input then reads as empty, so that nothing else (no wait for a key) takes from it.
inline constexpr std::string_view kStandardInputName = "(standard input)";
// Once standard output is used, a file written under kStandardOutputName (ReplaceFileText)
// goes to standard output as the bytes the file would have held; a write that fails there
// (a closed pipe, a full disk) is reported as for a file. While standard output is a
// terminal, which the full screen may be showing, the bytes are held instead until the
// owner has given the terminal back and takes them (TakeHeldOutput).
inline constexpr std::string_view kStandardOutputName = "(standard output)";

class StandardStreams {
 public:
  StandardStreams() = default;
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  // Reads the whole of standard input, at most the read limit, and holds it. The error number:
  // kInterrupted, kInputTooLong (more than the read limit, which also ends an input that
  // never ends, /dev/zero) or kDeviceIoError when nothing was taken.
  int TakeInput();
  bool IsInput(std::string_view name) const { return input_taken_ && name == kStandardInputName; }
  // The bytes standard input sent, once taken, where they are held in memory; else empty.
  std::string_view input() const { return input_.memory(); }
  // A descriptor of its own reading those bytes from the start as a regular file, to be
  // closed by the caller, where they are held in a file; else -1.
  int OpenInput() const { return input_taken_ ? input_.Open() : -1; }
  bool InputInFile() const { return input_taken_ && input_.InFile(); }

  void UseOutput();
  bool IsOutput(std::string_view name) const { return output_used_ && name == kStandardOutputName; }
  // Writes the text of a file named kStandardOutputName, piece by piece, or holds it.
  int WriteOutput(const ContentPieces& next);
  std::string TakeHeldOutput();

 private:
  HeldInput input_;
  bool input_taken_ = false;
  bool output_used_ = false;
  std::string held_output_;
};

// Puts `streams` in force for the file layer while it lives; the streams in force before
// (none, or those of an enclosing run) come back at its end.
class StreamsInForce {
 public:
  explicit StreamsInForce(StandardStreams& streams);
  ~StreamsInForce();
  StreamsInForce(const StreamsInForce&) = delete;
  StreamsInForce& operator=(const StreamsInForce&) = delete;

 private:
  StandardStreams* outer_;
};

// Whether standard input is a terminal, where a user would have to type the file.
bool StandardInputIsTerminal();
// The streams in force, taken as the run's steps need them: the error number of
// StandardStreams::TakeInput (kDeviceIoError with none in force), standard output used.
int TakeStandardInput();
void UseStandardOutput();
// Whether a name stands for the standard input or output in force, once taken.
bool IsStandardInput(std::string_view name);
bool IsStandardOutput(std::string_view name);

// What the file layer's parts share: whether the name stands for standard input or output
// taken as a file, no file on disk; the bytes standard input sent where they are held in
// memory, else a descriptor reading them (StandardStreams::OpenInput); the content of a file
// written to standard output.
bool IsStream(std::string_view name);
std::string_view StandardInputBytes();
bool StandardInputInFile();
int OpenStandardInput();
int WriteStandardOutput(const ContentPieces& next);

}  // namespace quarvo::fs
