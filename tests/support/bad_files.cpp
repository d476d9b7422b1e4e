/*
 * Creates the awkward inputs that reader tests put in the current folder. Place makes the file,
 * folder or pipe for a case, and BadName labels that case in a trace. ThousandAndOneSets supplies
 * text that can serve as the oversized content.
 */
#include "support/bad_files.h"

#include <sys/stat.h>

#include <filesystem>

#include "support/harness.h"

namespace quarvo::testing {

namespace {

// Every byte value in a fixed pseudo-random order.
std::string BinaryData() {
  std::string data;
  unsigned state = 12345;
  for (int i = 0; i < 4096; ++i) {
    // Unsigned arithmetic wraps without undefined behaviour. Bits 16 to 23 are taken because the
    // lowest bits of such a generator repeat after a few steps.
    state = state * 1103515245u + 12345u;
    data += static_cast<char>((state >> 16) & 0xFF);
  }
  return data;
}

}  // namespace

const char* BadName(Bad bad) {
  switch (bad) {
    case Bad::kBinary: return "binary data";
    case Bad::kLongLines: return "lines of thousands of characters";
    case Bad::kNulBytes: return "NUL bytes";
    case Bad::kOnlyLineEnds: return "only line ends";
    case Bad::kTooMany: return "one set or line too many";
    case Bad::kFolder: return "a folder";
    case Bad::kPipe: return "a pipe";
  }
  return "";
}

void Place(Bad bad, const std::string& name, const std::string& too_many) {
  switch (bad) {
    case Bad::kBinary: WriteFile(name, BinaryData()); return;
    case Bad::kLongLines: WriteFile(name, Crlf(std::vector<std::string>(20, std::string(5000, 'X')))); return;
    case Bad::kNulBytes: WriteFile(name, std::string(3000, '\0')); return;
    case Bad::kOnlyLineEnds: WriteFile(name, std::string(200, '\n')); return;
    case Bad::kTooMany: WriteFile(name, too_many); return;
    case Bad::kFolder: std::filesystem::create_directory(name); return;
    // While nothing has the pipe open for writing, an ordinary open for reading blocks.
    case Bad::kPipe: ::mkfifo(name.c_str(), 0644); return;
  }
}

std::vector<std::string> ThousandAndOneSetLines() {
  const std::vector<std::string> sample = SampleLines();
  // The modulo restarts at the first sample line, so the sample must be non-empty and hold whole
  // sets of three lines.
  std::vector<std::string> lines;
  while (lines.size() < 1001 * 3) lines.push_back(sample[lines.size() % sample.size()]);
  return lines;
}

std::string ThousandAndOneSets() { return Crlf(ThousandAndOneSetLines()); }

}  // namespace quarvo::testing
