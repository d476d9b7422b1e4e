// Counting the select file's lines: the count, the flags and the overflow.
#include <gtest/gtest.h>

#include "core/element_set.h"
#include "core/select_file.h"
#include "services/load_input.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Harness;
using testing::TempDir;
using testing::WriteFile;

// Numbers start at 10000 so that each has five digits. The last line ends in a carriage return and
// line feed like the others, and a count of 0 gives an empty string.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += SelectFileLine(std::to_string(10000 + i), "SAT " + std::to_string(i)) + "\r\n";
  return text;
}

TEST(CountSelectFile, CountsEveryLineIncludingAnEmptyLastOne) {
  struct Case {
    const char* what;
    std::string bytes;
    int count;
  };
  std::string ten = Lines(10);
  const Case cases[] = {
      {"ten lines, the last without a line end", ten.substr(0, ten.size() - 2), 10},
      {"ten lines", ten, 10},
      {"an empty last line", ten + "\r\n", 11},
      {"empty lines in between", "a\r\n\r\n\r\nb\r\n", 4},
      {"line feeds only", "a\nb\nc", 3},
      {"an empty file", "", 0},
      {"1000 lines", Lines(1000), 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Harness h;
    WriteFile("SATS.SEL", c.bytes);
    // The file is written in upper case and named in lower case, so it has to be found whatever
    // the case.
    h.state.config.select_file = "sats.sel";
    // Set beforehand, so that the check below proves the count clears it.
    h.state.run.errors.file_not_found = true;
    CountSelectFile(h.state.options, h.state.config, h.state.run);
    EXPECT_EQ(h.state.run.select_count, c.count);
    EXPECT_FALSE(h.state.run.errors.file_not_found);
    EXPECT_FALSE(h.state.run.errors.bad_file_name);
  }
}

TEST(CountSelectFile, AMissingOrBadlyNamedFileCountsZeroAndSetsFileNotFound) {
  TempDir dir;
  Harness h;
  h.state.run.select_count = 5;
  h.state.config.select_file = "NOSUCH.SEL";
  CountSelectFile(h.state.options, h.state.config, h.state.run);
  EXPECT_EQ(h.state.run.select_count, 0);
  EXPECT_TRUE(h.state.run.errors.file_not_found);
  EXPECT_FALSE(h.state.run.errors.bad_file_name);

  // Without this the flag left by NOSUCH.SEL would satisfy the next check on its own.
  h.state.run.errors.ClearFileFlags();
  h.state.config.select_file = "BAD?.SEL";
  CountSelectFile(h.state.options, h.state.config, h.state.run);
  EXPECT_TRUE(h.state.run.errors.file_not_found);
  EXPECT_TRUE(h.state.run.errors.bad_file_name);
}

TEST(CountSelectFile, NoNameCountsZeroAndTouchesNoFlag) {
  Harness h;
  h.state.run.select_count = 5;
  h.state.run.errors.file_not_found = true;
  // Only the old 5 is reset here; a file that is found would have cleared the flag.
  CountSelectFile(h.state.options, h.state.config, h.state.run);
  EXPECT_EQ(h.state.run.select_count, 0);
  EXPECT_TRUE(h.state.run.errors.file_not_found);
}

TEST(CountSelectFile, Line1001IsTheTableOverflow) {
  TempDir dir;
  Harness h;
  WriteFile("BIG.SEL", Lines(1001));
  h.state.config.select_file = "BIG.SEL";
  // One line more than the 1000 counted above, and the flag must be set before the exception
  // leaves.
  EXPECT_THROW(CountSelectFile(h.state.options, h.state.config, h.state.run), TableOverflow);
  EXPECT_TRUE(h.state.run.errors.table_overflow);
}

}  // namespace
}  // namespace quarvo
