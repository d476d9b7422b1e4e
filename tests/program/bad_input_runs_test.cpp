// The unattended runs of the real program, as a script starts them (no terminal, standard
// input /dev/null), on input files no one meant it to read: each run ends with status 1 and
// its reason as one line on standard error, never by a signal or a hang, and leaves the
// input and every other file of the user as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/amsat_sets.h"
#include "support/bad_files.h"
#include "support/harness.h"
#include "support/program_run.h"

namespace quarvo {
namespace {

using testing::Bad;

// The regular files of the folder with their bytes (but the log and the program's own
// repair files), and whether a temporary file of a replacement was left.
std::map<std::string, std::string> UserFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name == "QUARVO.LOG" || name == "FIXED.TLE" || name == "FAILED.TXT") continue;
    files[name] = entry.is_regular_file() ? testing::ReadFile(name) : "<not a regular file>";
  }
  return files;
}

TEST(BadInputRuns, EveryUnattendedRunEndsWithStatus1AndItsReason) {
  struct Run {
    const char* args;
    std::string too_many;  // what one too many is for its input
    const char* too_many_reason;
  };
  const std::string amsat_sets = testing::Crlf(testing::AmsatFileLines(testing::ThousandAndOneSetLines()));
  const Run runs[] = {
      {"/P /IIN.TLE /OOUT /F", testing::ThousandAndOneSets(), "more than 1000 element sets"},
      {"/P /V /IIN.TLE /OOUT /F", testing::ThousandAndOneSets(), "more than 1000 element sets"},
      {"/E /IIN.TLE", testing::ThousandAndOneSets(), "more than 1000 element sets"},
      // The conversion holds no table: 1001 sets are converted, and that run succeeds.
      {"/C /IIN.TLE /OOUT", amsat_sets, nullptr},
  };
  for (const Run& run : runs) {
    for (Bad bad : testing::kEveryBad) {
      SCOPED_TRACE(std::string(run.args) + ", " + testing::BadName(bad));
      testing::TempDir dir;
      testing::Place(bad, "IN.TLE", run.too_many);
      const auto before = UserFiles();
      const testing::ProgramRun result = testing::RunProgramBinary(run.args);
      if (bad == Bad::kTooMany && run.too_many_reason == nullptr) {
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(testing::ReadLines("OUT").size(), 3003u);
        continue;
      }
      EXPECT_EQ(result.status, 1);
      ASSERT_FALSE(result.err.empty());
      EXPECT_EQ(result.err.rfind("Quarvo: ", 0), 0u) << result.err;
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
      if (bad == Bad::kTooMany) {
        EXPECT_NE(result.err.find(run.too_many_reason), std::string::npos) << result.err;
      }
      EXPECT_EQ(UserFiles(), before);
      EXPECT_FALSE(testing::FileExists("OUT"));
    }
  }
}

}  // namespace
}  // namespace quarvo
