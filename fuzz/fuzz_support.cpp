/*
 * Keeps one scratch folder per process as the current directory. Relative names given to WriteFile
 * and ReadFile land there once ResetScratchFolder has run. The rest serves Run: its table, its
 * keyless terminal and the test by which Guarded tells a program ending from a crash.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/element_set.h"
#include "fuzz_target.h"
#include "screen/program_exit.h"
#include "services/error_trap.h"

namespace quarvo::fuzz {

namespace {

std::string& ScratchPath() {
  static std::string path;
  return path;
}

void RemoveScratchFolder() {
  std::error_code ec;
  if (!ScratchPath().empty()) std::filesystem::remove_all(ScratchPath(), ec);
}

}  // namespace

void ResetScratchFolder() {
  std::string& path = ScratchPath();
  if (path.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarvo-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure the path stays empty.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    path = pattern;
    // Registered after the static path is constructed, so the handler runs before that string is
    // destroyed.
    std::atexit(RemoveScratchFolder);
  }
  std::filesystem::current_path(path);
  for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry.path());
}

void WriteFile(const std::string& name, std::string_view content) {
  std::ofstream out(name, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string NoKeysTerminal::PollKey(const Screen&, int) {
  // The count spans all Guarded calls on one Run.
  if (++polls_ >= 3) throw ProgramExit{1, "no keys"};
  return "\x1b";
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Run::Run() { state.table.Create(kTableCapacity); }

bool IsProgramEnding() {
  try {
    // Rethrows the exception being handled, so call this only inside a catch block; elsewhere it
    // terminates the process.
    throw;
  } catch (const ProgramExit&) {
    return true;
  } catch (const TableOverflow&) {
    return true;
  } catch (const FatalError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace quarvo::fuzz
