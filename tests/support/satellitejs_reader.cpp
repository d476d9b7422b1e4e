/*
 * Checks a JSON file by running a node script on it and comparing what it prints with one exact
 * line. SatelliteJsAvailable comes first, so a missing install is reported as such and not as a
 * wrong file.
 */
#include "support/satellitejs_reader.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace quarvo::testing {

namespace {

const std::string kFolder = std::string(QUARVO_SOURCE_DIR) + "/tests/support/satellitejs";

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // A single quote would end the quoted text, so each one closes it, is escaped and reopens it:
  // it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

bool SatelliteJsAvailable() {
  // Tested once in a process; later calls reuse the answer.
  static const bool available = std::system("node --version >/dev/null 2>&1") == 0 &&
                                std::filesystem::exists(kFolder + "/node_modules/satellite.js/package.json");
  return available;
}

::testing::AssertionResult SatelliteJsReadsTheValuesOf(const std::string& file, const std::string& original,
                                                       int expected_sets) {
  if (!SatelliteJsAvailable()) return ::testing::AssertionFailure() << "satellite.js is not installed";
  // The error output of node joins the captured text, so that a failure message can show it.
  const std::string command =
      "node " + Quoted(kFolder + "/read_omm_json.mjs") + " " + Quoted(file) + " " + Quoted(original) + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return ::testing::AssertionFailure() << "node could not be started";
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return ::testing::AssertionFailure() << file << ": " << out;
  if (out != "OK " + std::to_string(expected_sets) + "\n") {
    return ::testing::AssertionFailure() << "satellite.js on " << file << ": " << out;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quarvo::testing
