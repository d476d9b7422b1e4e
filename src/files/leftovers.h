#pragma once

#include <string>
#include <string_view>

// The names of the safe replacement's temporary files, and the clean-up of those that a run
// ended while it wrote has left behind.
namespace quarvo::fs {

// How many names beside a file are tried for one temporary file before giving up.
inline constexpr int kTemporaryNameTries = 100;

// The name of temporary file number `attempt` for `purpose` ("" or ".bak") in the folder of
// `path`: ".quarvo-<pid>.tmp", then ".quarvo-<pid>-1.tmp" and so on when a name is taken.
std::string TempNameBeside(const std::string& path, std::string_view purpose, int attempt);

// Removes the leftovers of earlier runs from the folder `dir` ("" for the current one),
// once per folder and run: whatever is in a folder from before the run is there when the
// run first writes in it.
void RemoveLeftovers(const std::string& dir);

}  // namespace quarvo::fs
