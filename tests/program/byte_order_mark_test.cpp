// A UTF-8 byte-order mark in front of a file, as some editors save text, is no part of its
// first line: the input, select and name files read as without it, through the program as a
// script runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"
#include "support/program_run.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FileExists;
using testing::ReadLines;
using testing::SampleLines;
using testing::TempDir;
using testing::WriteFile;

constexpr std::string_view kMark = "\xEF\xBB\xBF";

TEST(ByteOrderMark, IsSkippedInFrontOfTheInputSelectAndNameFiles) {
  const std::vector<std::string> sets = SampleLines(5);
  {
    SCOPED_TRACE("input file, select file");
    TempDir dir;
    WriteFile("in.tle", std::string(kMark) + Crlf(sets));
    WriteFile("pick.sel",
              std::string(kMark) + Crlf({sets[4].substr(2, 5) + ":" + sets[3], sets[7].substr(2, 5) + ":" + sets[6]}));
    const testing::ProgramRun run = testing::RunProgramBinary("/P /Iin.tle /Spick.sel /Oout /F");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(FileExists("FAILED.TXT"));
    EXPECT_FALSE(FileExists("FIXED.TLE"));
    EXPECT_EQ(ReadLines("OUT"), (std::vector<std::string>{sets[3], sets[4], sets[5], sets[6], sets[7], sets[8]}));
  }
  {
    SCOPED_TRACE("input file from standard input");
    TempDir dir;
    WriteFile("in.tle", std::string(kMark) + Crlf(sets));
    const testing::ProgramRun run = testing::RunProgramBinary("/P /I- /Oout /F", "in.tle");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadLines("OUT"), sets);
  }
  {
    SCOPED_TRACE("name file");
    TempDir dir;
    // The first set without its name line: the repair takes the name from SATNAME.DAT.
    std::vector<std::string> nameless(sets.begin() + 1, sets.end());
    WriteFile("in.tle", Crlf(nameless));
    WriteFile("SATNAME.DAT", std::string(kMark) + Crlf({sets[1].substr(2, 5) + " OSCAR SEVEN"}));
    const testing::ProgramRun run = testing::RunProgramBinary("/P /Iin.tle /Oout /F");
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(ReadLines("FIXED.TLE").empty());
    EXPECT_EQ(ReadLines("FIXED.TLE")[0], "OSCAR SEVEN");
  }
}

}  // namespace
}  // namespace quarvo
