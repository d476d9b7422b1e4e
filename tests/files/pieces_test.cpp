// Files read and written a piece at a time: the lines a LineStream gives are the lines a
// TextReader gives, wherever the window's edges fall, and a file replaced from pieces is
// their whole content or, when a piece cannot be written, the old file as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_system.h"
#include "support/harness.h"
#include "support/write_faults.h"

namespace quarvo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The lines of `name` as a TextReader gives them, and as a LineStream gives them `most` at
// a time.
std::vector<std::string> ReaderLines(const char* name) {
  std::vector<std::string> lines;
  EXPECT_EQ(fs::ReadAllLines(name, lines), fs::kOk);
  return lines;
}

std::vector<std::string> StreamLines(const char* name, int most) {
  fs::LineStream stream;
  EXPECT_EQ(stream.Open(name), fs::kOk);
  std::vector<std::string> lines;
  std::string_view got[3];
  for (int n; (n = stream.NextLines(got, most)) > 0;) {
    // The lines of one call are all still there when the last of them has been read.
    for (int i = 0; i < n; ++i) lines.emplace_back(got[i]);
    if (n < most) {
      EXPECT_EQ(stream.NextLines(got, most), 0);
    }
  }
  EXPECT_EQ(stream.error(), fs::kOk);
  return lines;
}

TEST(LineStream, GivesTheLinesOfTheTextReaderWhereverTheWindowEnds) {
  TempDir dir;
  constexpr std::size_t kWindow = std::size_t{1} << 20;
  // A text of many sets whose line end falls exactly at the window's edge, split there
  // between CR and LF, or just after it.
  auto around_edge = [&](std::size_t shift, const std::string& end) {
    std::string text;
    const std::string line(66, 'x');
    while (text.size() + line.size() + end.size() < kWindow - shift) text += line + end;
    text += std::string(kWindow - shift - text.size(), 'y') + end;
    for (int i = 0; i < 20000; ++i) text += std::to_string(i) + line + end;
    return text;
  };
  const std::vector<std::string> contents = {
      "",
      "a\r\nb\r\n",
      "a\nb\rc",
      "a\r\n\r\n",
      "a\r\nb\r\n\x1a",
      "x\r\r\ny\x1a\x1a",
      "\x1a",
      around_edge(0, "\r\n"),
      around_edge(1, "\r\n"),
      around_edge(2, "\r\n"),
      around_edge(1, "\n"),
      around_edge(0, "\r"),
      // A line longer than the window, and a file of three times its size ending in Ctrl-Z.
      "first\r\n" + std::string(kWindow + kWindow / 2, 'L') + "\r\nlast",
      around_edge(5, "\r\n") + around_edge(7, "\n") + around_edge(3, "\r\n") + "\x1a",
  };
  for (const std::string& content : contents) {
    WriteFile("in.txt", content);
    const std::vector<std::string> expected = ReaderLines("IN.TXT");
    for (int most : {1, 3}) {
      EXPECT_EQ(StreamLines("IN.TXT", most), expected) << content.size() << " bytes, " << most << " at a time";
    }
  }
}

TEST(LineStream, RefusesWhatTheTextReaderRefuses) {
  TempDir dir;
  std::filesystem::create_directory("folder");
  for (const char* name : {"MISSING.TLE", "folder", "BAD*.TLE"}) {
    fs::TextReader reader;
    fs::LineStream stream;
    EXPECT_EQ(stream.Open(name), reader.Open(name)) << name;
  }
}

TEST(ReplaceFileFrom, WritesEveryPieceOrLeavesTheOldFile) {
  TempDir dir;
  const std::vector<std::string> pieces = {"first\r\n", std::string(3 << 20, 'm') + "\r\n", "last\r\n"};
  auto next_of = [&] {
    return [&, at = std::size_t{0}]() mutable {
      return at < pieces.size() ? std::string_view(pieces[at++]) : std::string_view();
    };
  };
  WriteFile("out.tle", "old\r\n");
  ASSERT_EQ(fs::ReplaceFileFrom("OUT.TLE", "OUT.BAK", next_of()), fs::kOk);
  EXPECT_EQ(ReadFile("out.tle"), pieces[0] + pieces[1] + pieces[2]);
  EXPECT_EQ(ReadFile("OUT.BAK"), "old\r\n");

  // The disk fills up at the second piece: the file stays as it was and nothing is left.
  {
    const testing::ArmedFault full({"disk full", fs::FaultStep::kWrite, 2, ENOSPC, ""}, "OUT.TLE");
    EXPECT_EQ(fs::ReplaceFileFrom("OUT.TLE", "", next_of()), fs::kDiskFull);
  }
  EXPECT_EQ(ReadFile("out.tle"), pieces[0] + pieces[1] + pieces[2]);
  EXPECT_FALSE(testing::TemporaryFileLeft());

  // No piece at all is an empty file.
  ASSERT_EQ(fs::ReplaceFileFrom("OUT.TLE", "", [] { return std::string_view(); }), fs::kOk);
  EXPECT_EQ(ReadFile("out.tle"), "");
}

}  // namespace
}  // namespace quarvo
