#include "files/text_reading.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(TextReader, AcceptsEveryLineEndAndNoEmptyLastLine) {
  TempDir dir;
  struct Case {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},     {"a\nb\n", {"a", "b"}},       {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},         {"a\r\n\r\n", {"a", ""}},     {"", {}},
      {"a\r\nb\r\n\x1a", {"a", "b"}}, {"x\r\r\ny", {"x", "", "y"}},
  };
  for (const auto& c : cases) {
    WriteFile("in.txt", c.content);
    std::vector<std::string> lines;
    EXPECT_EQ(fs::ReadAllLines("IN.TXT", lines), fs::kOk);
    EXPECT_EQ(lines, c.lines) << "content: " << ::testing::PrintToString(std::string(c.content));
  }
}

TEST(TextReader, LongLinesEndWhereverTheirLineEndFalls) {
  // Line ends are looked for sixteen bytes at a time: lines that cross those blocks, line
  // ends on either side of a block's edge and in the bytes after the last whole block,
  // with every kind of line end.
  TempDir dir;
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    for (std::size_t length : {1u, 14u, 15u, 16u, 17u, 31u, 32u, 33u, 69u, 127u, 128u, 129u, 300u, 1000u}) {
      const std::string a(length, 'a');
      const std::string b(length / 2, 'b');
      WriteFile("long.txt", a + end + b + end + a);
      std::vector<std::string> lines;
      EXPECT_EQ(fs::ReadAllLines("LONG.TXT", lines), fs::kOk);
      EXPECT_EQ(lines, (std::vector<std::string>{a, b, a})) << length << " " << ::testing::PrintToString(end);
    }
  }
  // Mixed line ends: an LF before a CR in one block, and a CR a block after the last LF.
  WriteFile("mixed.txt", "a\nb\rx\n" + std::string(200, 'y') + "\rz");
  std::vector<std::string> lines;
  EXPECT_EQ(fs::ReadAllLines("MIXED.TXT", lines), fs::kOk);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "x", std::string(200, 'y'), "z"}));
}

TEST(TextReader, LargeFilesAreReadWholeAndAgain) {
  // A file of some megabytes is held in a block of its own, given back when the reader is
  // done: read twice, the same lines, the first and the last whole.
  TempDir dir;
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "line " + std::to_string(i) + std::string(60, '.') + "\r\n";
  text += "last";
  ASSERT_GT(text.size(), std::size_t{2} << 20);
  WriteFile("big.txt", text);
  fs::TextReader reader;
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(reader.Open("BIG.TXT"), fs::kOk);
    EXPECT_EQ(reader.size(), text.size());
    EXPECT_EQ(reader.NextLine(), "line 0" + std::string(60, '.'));
    std::string_view line;
    int lines = 1;
    while (!reader.AtEnd()) {
      line = reader.NextLine();
      ++lines;
    }
    EXPECT_EQ(line, "last");
    EXPECT_EQ(lines, 40001);
  }
  reader.Close();
  EXPECT_FALSE(reader.IsOpen());
}

TEST(TextReader, ReadingPastTheEndIsReported) {
  TempDir dir;
  WriteFile("one.txt", "only\r\n");
  fs::TextReader reader;
  ASSERT_EQ(reader.Open("one.txt"), fs::kOk);
  EXPECT_EQ(reader.ReadLine(), "only");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.past_end());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.past_end());
}

TEST(TextReader, OnlyRegularFilesAreReadAndOpeningNeverWaits) {
  TempDir dir;
  ASSERT_EQ(::mkfifo("pipe.tle", 0644), 0);  // no writer: an ordinary open would wait forever
  ASSERT_EQ(::mkdir("folder.tle", 0755), 0);
  for (const char* name : {"PIPE.TLE", "folder.tle", "/dev/zero", "/dev/null"}) {
    fs::TextReader reader;
    EXPECT_EQ(reader.Open(name), fs::kFileNotFound) << name;
    EXPECT_FALSE(reader.IsOpen()) << name;
    EXPECT_FALSE(fs::Exists(name)) << name;
  }
}

}  // namespace
}  // namespace quarvo
