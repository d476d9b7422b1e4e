#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/element_file_loader.h"
#include "files/file_system.h"
#include "support/catalogue.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The check reads only the start of a large file; lines that reach past that start are read
// whole, so the answer is the one the whole file gives.
TEST(FirstSetCheck, TheFirstSetAsTheWholeFileHasIt) {
  TempDir dir;
  const std::vector<std::string> sets = CatalogueLines(200);
  std::vector<std::string> long_name = sets;
  long_name[0] = std::string(20000, 'N');  // a name line longer than the part read first
  std::vector<std::string> long_name_bad_set = long_name;
  long_name_bad_set[1][7] = 'u';  // a classification in small letters: not a clean first set
  std::vector<std::string> short_file = {sets[0], sets[1]};
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool needs_repair;
  } cases[] = {
      {"a clean catalogue", sets, false},
      {"a name of 20,000 characters", long_name, false},
      {"a name of 20,000 characters before a set to repair", long_name_bad_set, true},
      {"two lines", short_file, false},
  };
  for (const Case& c : cases) {
    WriteFile("IN.TLE", Crlf(c.lines));
    const FirstSetCheck check = CheckFirstSet("IN.TLE");
    EXPECT_EQ(check.open_error, 0) << c.what;
    EXPECT_EQ(check.needs_repair, c.needs_repair) << c.what;
  }
  EXPECT_EQ(CheckFirstSet("MISSING.TLE").open_error, fs::kFileNotFound);
}

TEST(TextReader, TheStartOfALargeFileAndAllOfASmallOne) {
  TempDir dir;
  WriteFile("BIG.TXT", std::string(100, 'x') + "\r\nsecond\x1a");
  fs::TextReader reader;
  ASSERT_EQ(reader.OpenStart("BIG.TXT", 10), fs::kOk);
  EXPECT_FALSE(reader.whole());
  EXPECT_EQ(reader.NextLine(), std::string(10, 'x'));
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_EQ(reader.OpenStart("BIG.TXT", 1000), fs::kOk);
  EXPECT_TRUE(reader.whole());
  EXPECT_EQ(reader.NextLine(), std::string(100, 'x'));
  EXPECT_EQ(reader.NextLine(), "second");  // the closing Ctrl-Z of the whole file left out
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace quarvo
