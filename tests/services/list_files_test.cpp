/*
 * Runs ListFiles in a temporary directory and reads its output back from the harness screen; the
 * return value is 0 when something matched and 53 when nothing did.
 */
#include "services/list_files.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace quarvo {
namespace {

TEST(ListFiles, NamesInColumnsAcrossTheScrollAreaThenTheFreeSpace) {
  testing::TempDir dir;
  for (const char* name : {"A.SEL", "B.SEL", "C.SEL", "D.SEL", "E.SEL", "F.TLE"}) testing::WriteFile(name, "");
  testing::WriteFile("SUB.SEL/x", "");
  testing::Harness h;
  // Names stand 20 columns apart, four to a row, so the fifth match wraps to row 8; the directory,
  // made by writing a file inside it, comes last.
  h.screen.SetScrollArea(7, 15);
  EXPECT_EQ(ListFiles(h.screen, "*.sel"), 0);
  EXPECT_EQ(h.Text(7, 1, 26), "A.SEL               B.SEL ");
  EXPECT_EQ(h.Text(7, 61, 5), "D.SEL");
  EXPECT_EQ(h.TrimmedRow(8), "E.SEL               SUB.SEL       <DIR>");
  EXPECT_NE(h.TrimmedRow(9).find(" Bytes free"), std::string::npos);
  EXPECT_EQ(h.TrimmedRow(10), "");
}

TEST(ListFiles, APatternThatMatchesNothingIsFileNotFound) {
  testing::TempDir dir;
  testing::Harness h;
  EXPECT_EQ(ListFiles(h.screen, "*.LOG"), 53);
  EXPECT_NE(h.TrimmedRow(1).find(" Bytes free"), std::string::npos);
}

}  // namespace
}  // namespace quarvo
