#pragma once

#include <string>
#include <string_view>
#include <vector>

// The entries of a folder: listed by a wildcard, removed, renamed; the room left on its disk.
namespace quarvo::fs {

// Removes the file `name`: kFileNotFound when none (or a folder) stands there, kReadOnlyFile
// for a file without its owner's write bit.
int DeleteFile(std::string_view name);
// Gives the file `from` the name `to`, which nothing may hold yet (kFileAlreadyExists).
int RenameFile(std::string_view from, std::string_view to);

// Directory entries whose names match a DOS wildcard pattern such as "*.*" or "*.SEL"
// (letter case ignored), sorted by name.
struct DirEntry {
  std::string name;
  bool is_directory = false;
};
int ListDirectory(std::string_view pattern, std::vector<DirEntry>& entries);
// Bytes free on the disk of the current directory.
unsigned long long FreeDiskSpace();

}  // namespace quarvo::fs
