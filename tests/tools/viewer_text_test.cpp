/*
 * Checks the text side of the viewer: shaping raw lines to the screen width, loading a file up to
 * a line limit, and searching the result. Loading shapes lines with ViewedLine, so the expected
 * values are built with it too, and the searches run on lines of that same fixed width. Lines are
 * numbered from 1, which leaves 0 free to mean that nothing was found.
 */
#include "tools/viewer_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_system.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::TempDir;
using testing::WriteFile;

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("LINE " + std::to_string(i));
  return lines;
}

TEST(ViewedLine, ExpandsTabsCutsAndPads) {
  struct Case {
    std::string raw;
    std::string shown_start;
  };
  // Tab stops come every 8 columns. After AB a tab adds 6 blanks, after ABCDEFG just one, and
  // after A two tabs add 7 + 8 = 15.
  const std::vector<Case> cases{
      {"\tA", std::string(8, ' ') + "A"},
      {"AB\tC", "AB" + std::string(6, ' ') + "C"},
      {"ABCDEFGH\tI", "ABCDEFGH" + std::string(8, ' ') + "I"},  // a tab on a stop goes a full 8
      {"ABCDEFG\tH", "ABCDEFG H"},
      {"A\t\tB", "A" + std::string(15, ' ') + "B"},
  };
  for (const Case& c : cases) {
    std::string shown = ViewedLine(c.raw);
    // The length is settled first because the padding below is worked out as 80 minus the start's
    // length.
    ASSERT_EQ(shown.size(), 80u);
    EXPECT_EQ(shown, c.shown_start + std::string(80 - c.shown_start.size(), ' ')) << c.raw;
  }
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('0' + i % 10);
  EXPECT_EQ(ViewedLine(hundred), hundred.substr(0, 80));
  // A tab that would run past column 80 stops there.
  EXPECT_EQ(ViewedLine(std::string(78, 'X') + "\tY"), std::string(78, 'X') + "  ");
  EXPECT_EQ(ViewedLine(""), std::string(80, ' '));
}

TEST(LoadViewerText, LoadsUpToTheLimitAndSaysWhenMoreWasLeft) {
  TempDir dir;
  struct Case {
    int lines;
    int loaded;
    bool not_loaded;
  };
  // Exactly 2500 lines load without the flag; one more still loads 2500 and sets it.
  for (const Case& c : {Case{0, 0, false}, Case{10, 10, false}, Case{2500, 2500, false}, Case{2501, 2500, true}}) {
    WriteFile("VIEW.TXT", Crlf(Numbered(c.lines)));
    ViewerText text;
    ASSERT_EQ(LoadViewerText("VIEW.TXT", text), fs::kOk);
    EXPECT_EQ(text.count(), c.loaded) << c.lines;
    EXPECT_EQ(text.not_loaded, c.not_loaded) << c.lines;
    // An empty file has no last line to look at.
    if (c.loaded > 0) {
      EXPECT_EQ(text.line(c.loaded), ViewedLine("LINE " + std::to_string(c.loaded)));
    }
  }
}

// A file larger than the read limit, which no reader takes whole, still shows its start.
TEST(LoadViewerText, AFileLargerThanTheReadLimitShowsItsStart) {
  TempDir dir;
  WriteFile("VIEW.TXT", Crlf(Numbered(100)));
  const std::size_t limit = fs::ReadLimit();
  fs::SetReadLimit(100);
  ViewerText text;
  const int error = LoadViewerText("VIEW.TXT", text);
  // The limit is shared by later tests, so it is put back before the first ASSERT, which would
  // leave the test on failure.
  fs::SetReadLimit(limit);
  ASSERT_EQ(error, fs::kOk);
  // A hundred bytes cover the first 12 lines, 9 * 8 + 3 * 9 = 99, so the check leaves room in how
  // much is loaded.
  EXPECT_GT(text.count(), 5);
  EXPECT_EQ(text.line(1), ViewedLine("LINE 1"));
  EXPECT_TRUE(text.not_loaded);
}

TEST(LoadViewerText, ReportsFilesThatCannotBeRead) {
  TempDir dir;
  ViewerText text;
  EXPECT_EQ(LoadViewerText("NOSUCH.TXT", text), fs::kFileNotFound);
  EXPECT_EQ(LoadViewerText("BAD*NAME", text), fs::kBadFileName);
  EXPECT_EQ(text.count(), 0);
}

TEST(FindLine, IsCaseBlindAndStopsAtEitherEnd) {
  ViewerText text;
  for (const char* raw : {"alpha one", "Beta Two", "ALPHA THREE", "gamma"}) text.lines.push_back(ViewedLine(raw));
  EXPECT_EQ(FindLine(text, "TWO", 1, 1), 2);
  EXPECT_EQ(FindLine(text, "ALPHA", 1, 1), 1);
  EXPECT_EQ(FindLine(text, "ALPHA", 2, 1), 3);
  EXPECT_EQ(FindLine(text, "ALPHA", 2, -1), 1);
  EXPECT_EQ(FindLine(text, "ALPHA", 4, 1), 0);
  EXPECT_EQ(FindLine(text, "DELTA", 1, 1), 0);
  EXPECT_EQ(FindLine(text, "GAMMA", 3, -1), 0);
  // A text longer than the 80 columns cannot match, while one of exactly 80 can.
  EXPECT_FALSE(LineHolds(text.line(1), std::string(81, 'A')));
  EXPECT_TRUE(LineHolds(ViewedLine(std::string(80, 'a')), std::string(80, 'A')));
}

}  // namespace
}  // namespace quarvo
