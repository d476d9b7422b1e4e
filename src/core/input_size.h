#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quarvo {

// The most bytes one element set takes in any form the program reads: a two-line set with
// its name line about 165, an AMSAT set about 600, an OMM record in XML with its indentation
// about 2000. Every reader of sets shares this one figure.
inline constexpr std::size_t kMostBytesPerSet = 4096;

// The most bytes a file, or standard input, may hold to be read for a table of `capacity`
// sets: the sets of a larger one could not all be held, and it is refused before it is read.
inline std::size_t MostInputBytes(int capacity) { return static_cast<std::size_t>(capacity) * kMostBytesPerSet; }

// The capacity a limit of MostInputBytes stands for.
inline int CapacityOfInputBytes(std::size_t limit) { return static_cast<int>(limit / kMostBytesPerSet); }

// Why a file of `size` bytes is refused for a table of `capacity` sets, as standard error
// gives it after the file's name: "42949672960 bytes, more than 1000 sets fill (at most
// 4096000 bytes); --max-sets=N holds more".
inline std::string TooLargeReason(std::uint64_t size, int capacity) {
  return std::to_string(size) + " bytes, more than " + std::to_string(capacity) + " sets fill (at most " +
         std::to_string(MostInputBytes(capacity)) + " bytes); --max-sets=N holds more";
}

// The same for standard input that sent more: "input too long: more than 4096000 bytes,
// what 1000 sets fill; --max-sets=N holds more".
inline std::string InputTooLongReason(int capacity) {
  return "input too long: more than " + std::to_string(MostInputBytes(capacity)) + " bytes, what " +
         std::to_string(capacity) + " sets fill; --max-sets=N holds more";
}

}  // namespace quarvo
