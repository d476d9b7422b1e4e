#pragma once

#include <string>
#include <vector>

namespace quarvo::testing {

// Contents no user means a program to read, for the tests of every reader: binary data
// (4 kB of every byte value, line ends among them), 20 lines of 5000 characters, a line of
// NUL bytes, nothing but line ends, one set or line more than the reader holds, and a
// folder or a pipe where the file should be.
enum class Bad { kBinary, kLongLines, kNulBytes, kOnlyLineEnds, kTooMany, kFolder, kPipe };

inline constexpr Bad kEveryBad[] = {Bad::kBinary,  Bad::kLongLines, Bad::kNulBytes, Bad::kOnlyLineEnds,
                                    Bad::kTooMany, Bad::kFolder,    Bad::kPipe};

// The case's name for a test trace.
const char* BadName(Bad bad);

// Puts the bad content under `name` in the current folder; `too_many` is what one too many
// means for the reader at hand (1001 sets, 1001 select lines, ...).
void Place(Bad bad, const std::string& name, const std::string& too_many);

// 1001 sets: the real sets of tests/data over and over (3003 lines), and as file content.
std::vector<std::string> ThousandAndOneSetLines();
std::string ThousandAndOneSets();

}  // namespace quarvo::testing
