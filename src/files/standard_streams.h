#pragma once

#include <string>
#include <string_view>

#include "files/text_writing.h"

namespace quarvo::fs {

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

// What the file layer's parts share: whether the name stands for standard input or output
// taken as a file, no file on disk.
bool IsStream(std::string_view name);
// The bytes standard input sent, once taken.
std::string_view StandardInputBytes();
// Writes the text of a file named kStandardOutputName, piece by piece.
int WriteStandardOutput(const ContentPieces& next);

}  // namespace quarvo::fs
