// Files and standard input larger than the sets of the capacity in force can fill are
// refused before they are read, with their size, the capacity and --max-sets in the
// reason; memory that runs out anywhere ends the program with one line on standard error.
#include "core/input_size.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <new>
#include <string>

#include "program/startup.h"
#include "services/features.h"
#include "support/harness.h"
#include "support/program_run.h"

namespace quarvo {
namespace {

using testing::RunProgramBinary;
using testing::TempDir;
using testing::WriteFile;

// A file of `size` bytes that takes no room on disk.
void MakeSparseFile(const char* name, long long size) {
  WriteFile(name, "");
  ASSERT_EQ(::truncate(name, size), 0);
}

// The limit follows the capacity: one byte past what 1000 sets fill is refused at 1000 and
// read at 2000, and a file far larger than memory is refused at once, whichever run reads it.
TEST(InputSize, AFileLargerThanTheCapacityCanFillIsRefusedBeforeItIsRead) {
  TempDir dir;
  const long long limit = static_cast<long long>(MostInputBytes(1000));
  const std::string past = TooLargeReason(static_cast<std::uint64_t>(limit) + 1, 1000);
  EXPECT_EQ(past, "4096001 bytes, more than 1000 sets fill (at most 4096000 bytes); --max-sets=N holds more");
  MakeSparseFile("PAST.TLE", limit + 1);
  MakeSparseFile("HUGE.TLE", 40LL << 30);
  const struct {
    const char* args;
    std::string err;
  } cases[] = {
      {"/P /IPAST.TLE /OOUT", "Quarvo: PAST.TLE: " + past + "\n"},
      {"/P /V /IHUGE.TLE /OOUT",
       "Quarvo: HUGE.TLE: 42949672960 bytes, more than 1000 sets fill (at most 4096000 bytes); --max-sets=N holds "
       "more\n"},
      {"/E /IPAST.TLE", "Quarvo: PAST.TLE: " + past + "\n"},
      {"/C /IPAST.TLE /OOUT", "Quarvo: PAST.TLE: " + past + "\n"},
      {"/P /IHUGE.TLE /OOUT --max-sets=5000",
       "Quarvo: HUGE.TLE: 42949672960 bytes, more than 5000 sets fill (at most 20480000 bytes); --max-sets=N holds "
       "more\n"},
      // Within the limit of a larger capacity the file is read: it holds no sets.
      {"/P /IPAST.TLE /OOUT --max-sets=2000", "Quarvo: PAST.TLE: holds no element sets\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const testing::ProgramRun run = RunProgramBinary(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_FALSE(testing::FileExists("OUT"));
  }
}

// Standard input is limited as a file is: the limit of the capacity in force, not a fixed
// one, so a wrong limit either way fails here.
TEST(InputSize, StandardInputIsLimitedByTheCapacityInForce) {
  TempDir dir;
  const std::size_t limit = MostInputBytes(1000);
  const std::string too_long = "Quarvo: (standard input): " + InputTooLongReason(1000) + "\n";
  EXPECT_EQ(too_long,
            "Quarvo: (standard input): input too long: more than 4096000 bytes, what 1000 sets fill; --max-sets=N "
            "holds more\n");
  const struct {
    std::size_t bytes;
    const char* capacity;
    std::string err;
  } cases[] = {
      {limit + 1, "", too_long},
      {limit, "", "Quarvo: (standard input): holds no element sets\n"},
      {limit + 1, "--max-sets=2000", "Quarvo: (standard input): holds no element sets\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + " " + c.capacity);
    const testing::ProgramRun run = testing::RunProgramInPipeline("head -c " + std::to_string(c.bytes) + " /dev/zero",
                                                                  "/P /I- /OOUT /F " + std::string(c.capacity));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
}

// Memory that runs out in any step ends the program as an error does: the screen's message,
// the log's line and one line on standard error, status 1.
TEST(InputSize, MemoryThatRunsOutEndsTheProgramWithOneLine) {
  TempDir dir;
  WriteFile("IN.TLE", testing::Crlf(testing::SampleLines(3)));
  testing::Harness h;
  Features features;
  features.analyse_input_file = [](const CommandOptions&, const Config&, RunState&, const Selection&, FilesInUse&,
                                   ElementTable&, Screen&, AnalysisMode) -> SetsRead { throw std::bad_alloc(); };
  const ProgramEnd end = RunProgram(h.screen, features, "/P /IIN.TLE /OOUT /F");
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.message, "Quarvo: out of memory");
  EXPECT_EQ(h.Text(1, 1, 13), "Out of memory");
  EXPECT_TRUE(testing::LogHas("    Program ended by an error: Out of memory"));
}

}  // namespace
}  // namespace quarvo
