/*
 * Exercises the file functions on real files in a temporary folder. Names are matched to existing
 * files without regard to case, and that lookup underlies opening, renaming, deleting, replacing
 * and comparing alike. Failures are reported as error numbers, which the tests compare directly.
 * Each test makes its own TempDir first, because the relative names used afterwards depend on it.
 */
#include "platform/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/harness.h"

namespace quarvo {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(ResolvePath, FindsExistingNamesWithoutRegardToCaseComponentByComponent) {
  TempDir dir;
  WriteFile("Data/Sub/elements.tle", "x");
  EXPECT_EQ(fs::ResolvePath("DATA\\SUB\\ELEMENTS.TLE"), "Data/Sub/elements.tle");
  // The folders take their spelling from the disk, while a last part that does not exist keeps the
  // spelling it was given.
  EXPECT_EQ(fs::ResolvePath("data/sub/NEW.TLE"), "Data/Sub/NEW.TLE");
  EXPECT_EQ(fs::ResolvePath("./DATA/../data/SUB/Elements.Tle"), "./Data/../Data/Sub/elements.tle");
  EXPECT_TRUE(fs::Exists("DATA/SUB/ELEMENTS.TLE"));
  // A folder does not count as an existing file.
  EXPECT_FALSE(fs::Exists("DATA/SUB"));
}

TEST(TextReader, AcceptsEveryLineEndAndNoEmptyLastLine) {
  TempDir dir;
  struct Case {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},  {"a\nb\n", {"a", "b"}},       {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},      {"a\r\n\r\n", {"a", ""}},     {"", {}},
      {"a\r\nb\r\n\x1a", {"a", "b"}}, {"x\r\r\ny", {"x", "", "y"}},
  };
  // A final line end adds no empty line, but a second one does: "a\r\n\r\n" gives "a" and "". In
  // "x\r\r\ny" the first CR ends x and the CR LF after it ends an empty line. The closing \x1a
  // yields no line.
  for (const auto& c : cases) {
    WriteFile("in.txt", c.content);
    std::vector<std::string> lines;
    EXPECT_EQ(fs::ReadAllLines("IN.TXT", lines), fs::kOk);
    EXPECT_EQ(lines, c.lines) << "content: " << ::testing::PrintToString(std::string(c.content));
  }
}

TEST(TextReader, ReadingPastTheEndIsReported) {
  TempDir dir;
  WriteFile("one.txt", "only\r\n");
  fs::TextReader reader;
  ASSERT_EQ(reader.Open("one.txt"), fs::kOk);
  EXPECT_EQ(reader.ReadLine(), "only");
  EXPECT_TRUE(reader.AtEnd());
  // Having read the last line is not yet an error; past_end turns true with the next read, which
  // returns an empty line.
  EXPECT_FALSE(reader.past_end());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.past_end());
}

TEST(FileErrors, NumbersForMissingAndBadNames) {
  TempDir dir;
  fs::TextReader reader;
  EXPECT_EQ(reader.Open("MISSING.TLE"), fs::kFileNotFound);
  // A missing folder is reported as a missing file when reading, but as a missing path when
  // creating a file, as the writer below shows.
  EXPECT_EQ(reader.Open("NODIR/MISSING.TLE"), fs::kFileNotFound);
  EXPECT_EQ(reader.Open("AB*C.TLE"), fs::kBadFileName);
  EXPECT_EQ(reader.Open(""), fs::kBadFileName);
  fs::TextWriter writer;
  EXPECT_EQ(writer.Create("NODIR/OUT.TLE"), fs::kPathNotFound);
  EXPECT_EQ(fs::DeleteFile("MISSING.TLE"), fs::kFileNotFound);
}

TEST(TextWriter, WritesCrLfAndAppends) {
  TempDir dir;
  EXPECT_EQ(fs::WriteAllLines("OUT.TXT", {"one", "two"}), fs::kOk);
  EXPECT_EQ(fs::AppendLines("out.txt", {"three"}), fs::kOk);
  EXPECT_EQ(ReadFile("OUT.TXT"), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(fs::AppendLines("NEW.LOG", {"x"}), fs::kOk);
  EXPECT_EQ(ReadFile("NEW.LOG"), "x\r\n");
}

TEST(RenameAndDelete, ResolveExistingNames) {
  TempDir dir;
  WriteFile("strip.tle", "s");
  WriteFile("old.tle", "o");
  EXPECT_EQ(fs::RenameFile("OLD.TLE", "OLD.BAK"), fs::kOk);
  EXPECT_EQ(ReadFile("OLD.BAK"), "o");
  // Renaming never replaces an existing target; the caller gets an error number and OLD.BAK stays
  // to be deleted below.
  EXPECT_EQ(fs::RenameFile("STRIP.TLE", "OLD.BAK"), fs::kFileAlreadyExists);
  EXPECT_EQ(fs::DeleteFile("old.bak"), fs::kOk);
  EXPECT_FALSE(testing::FileExists("OLD.BAK"));
}

TEST(ReplaceFile, KeepsTheOldContentAsBackup) {
  TempDir dir;
  WriteFile("elements.tle", "old\r\n");
  // A backup from an earlier run is in the way on purpose: it has to give place to the content
  // just replaced.
  WriteFile("ELEMENTS.BAK", "older\r\n");
  EXPECT_EQ(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
  EXPECT_EQ(ReadFile("elements.tle"), "new\r\n");
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), "old\r\n");
}

TEST(ReplaceFile, AFailedWriteLeavesTheOriginalUntouched) {
  TempDir dir;
  WriteFile("elements.tle", "old\r\n");
  // The new content cannot be written: its temporary name is taken by a folder.
  ASSERT_EQ(::mkdir((".quarvo-" + std::to_string(::getpid()) + ".tmp").c_str(), 0755), 0);
  // Which error comes back does not matter. The new content has to be written before the original
  // is moved, so a failure at that point leaves neither a changed file nor a backup.
  EXPECT_NE(fs::ReplaceFile("ELEMENTS.TLE", "ELEMENTS.BAK", {"new"}), fs::kOk);
  EXPECT_EQ(ReadFile("elements.tle"), "old\r\n");
  EXPECT_FALSE(testing::FileExists("ELEMENTS.BAK"));
}

TEST(IsSameFile, TwoSpellingsOrLinksOfOneFileAreTheSame) {
  TempDir dir;
  WriteFile("SATELE.245", "x");
  WriteFile("OTHER.TLE", "y");
  ASSERT_EQ(::mkdir("sub", 0755), 0);
  ASSERT_EQ(::symlink("SATELE.245", "link.tle"), 0);
  ASSERT_EQ(::link("SATELE.245", "hard.tle"), 0);
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Names that lead to one file are the same through links, folders and either slash, with blanks
  // around them ignored. Where neither file exists the names themselves decide, so NEW.245 in sub
  // and outside it differ. An empty or blank name equals nothing, not even itself.
  const Case cases[] = {
      {"SATELE.245", "SATELE.245", true},
      {"  satele.245 ", "SATELE.245", true},
      {"./SATELE.245", "SATELE.245", true},
      {"sub/../SATELE.245", "satele.245", true},
      {"sub\\..\\SATELE.245", "SATELE.245", true},
      {"LINK.TLE", "SATELE.245", true},  // a symbolic link and its target
      {"hard.tle", "SATELE.245", true},  // two names of one file
      {"OTHER.TLE", "SATELE.245", false},
      {"LINK.TLE", "OTHER.TLE", false},
      {"NEW.245", "new.245", true},       // also when neither exists
      {"./sub/NEW.245", "SUB/new.245", true},
      {"sub/NEW.245", "NEW.245", false},
      {"", "SATELE.245", false},
      {"   ", "   ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fs::IsSameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(NameParts, DirectoryAndFileName) {
  // The cut falls after the last slash or backslash, which stays with the folder, so the two parts
  // joined give the name back.
  EXPECT_EQ(fs::DirectoryPart("../DATA/ELEMENTS.TLE"), "../DATA/");
  EXPECT_EQ(fs::FileNamePart("../DATA/ELEMENTS.TLE"), "ELEMENTS.TLE");
  EXPECT_EQ(fs::DirectoryPart("C\\DATA\\X.TLE"), "C\\DATA\\");
  EXPECT_EQ(fs::FileNamePart("ELEMENTS"), "ELEMENTS");
  EXPECT_EQ(fs::DirectoryPart("ELEMENTS"), "");
}

TEST(ListDirectory, MatchesWildcardsWithoutRegardToCase) {
  TempDir dir;
  WriteFile("a.sel", "");
  WriteFile("B.SEL", "");
  WriteFile("c.tle", "");
  WriteFile("sub/x", "");
  std::vector<fs::DirEntry> entries;
  ASSERT_EQ(fs::ListDirectory("*.SEL", entries), fs::kOk);
  ASSERT_EQ(entries.size(), 2u);
  // Capitals sort before small letters, so B.SEL precedes a.sel.
  EXPECT_EQ(entries[0].name, "B.SEL");
  EXPECT_EQ(entries[1].name, "a.sel");
  ASSERT_EQ(fs::ListDirectory("*.*", entries), fs::kOk);
  // *.* also matches sub, which has no dot. Four entries, not six, show that the list is replaced
  // and not added to.
  EXPECT_EQ(entries.size(), 4u);
  EXPECT_TRUE(entries[3].is_directory);
  EXPECT_EQ(fs::ListDirectory("*.LOG", entries), fs::kFileNotFound);
}

}  // namespace
}  // namespace quarvo
