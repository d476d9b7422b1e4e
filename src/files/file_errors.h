#pragma once

#include <string>

// The program's error numbers, the host's failures turned into them and their messages.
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
// Nor this: a set with a field that holds no number where the two-line form has one cannot
// be written as an OMM message, whose values are numbers.
inline constexpr int kFieldNotANumber = 95;
// Nor this: a set whose mean motion is zero describes no orbit, and the readers of element
// sets divide by it; it is never written as a set.
inline constexpr int kSetWithoutOrbit = 98;

// The standard message of an error number ("Input past end of file" for 62 and so on).
std::string ErrorMessage(int number);

// The error number for a failed open, create, write or rename (errno `err`).
int FromErrno(int err);

// The error number of the last failed write: a full disk, or a file grown past the
// process's file-size limit, are both "Disk full".
int WriteErrno();

}  // namespace quarvo::fs
