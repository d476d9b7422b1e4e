// Plus-sign stripping: the check digit's steps, the replaced input and its backup, and the
// run of menu item 7 under /B.
#include "checksums/strip_plus_signs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "checksums/correct_checksums.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "support/checksum_fixture.h"

namespace quarvo::testing {
namespace {

const std::string kInput = "ELEMENTS.TLE";

// Columns count from 1, so column 69 is index 68. The line is taken by value and a changed copy
// returned; it must hold at least col characters, as the index is not checked.
std::string WithColumn(std::string line, int col, char c) {
  line[static_cast<std::size_t>(col - 1)] = c;
  return line;
}

// The sample sets loaded into the program's table and written as the input file.
void Load(Harness& h, const std::vector<std::string>& lines, const std::string& input = kInput) {
  WriteFile(input, Crlf(lines));
  h.state.config.input_file = input;
  h.state.table.Create(kTableCapacity);
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
    h.state.table.Add(ElementSet::From(lines[i], lines[i + 1], lines[i + 2]));
  }
  h.state.run.element_count = h.state.table.count();
}

TEST(StripPlusSigns, EachPlusBecomesABlankAndMovesTheDigitOn) {
  TempDir dir;
  std::vector<std::string> in = SampleLines(3);
  in[1] = WithColumn(WithColumn(in[1], 45, '+'), 69, '8');                      // one "+": 8 -> 9
  in[2] = WithColumn(WithColumn(WithColumn(in[2], 17, '+'), 8, '+'), 69, '8');  // two: 8 -> 9 -> 0
  in[4] = WithColumn(in[4], 69, '+');                                           // only in column 69: 1
  WriteFile("ELEMENTS.BAK", "an older backup\r\n");
  Harness h;
  Load(h, in);
  StripResult result =
      StripPlusSigns(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

  std::vector<std::string> out = in;
  out[1] = WithColumn(WithColumn(in[1], 45, ' '), 69, '9');
  out[2] = WithColumn(WithColumn(WithColumn(in[2], 17, ' '), 8, ' '), 69, '0');
  out[4] = WithColumn(in[4], 69, '1');
  EXPECT_TRUE(result.replaced);
  EXPECT_EQ(h.state.table.at(1).line1, out[1]);
  EXPECT_EQ(h.state.table.at(1).line2, out[2]);
  EXPECT_EQ(h.state.table.at(2).line1, out[4]);
  EXPECT_EQ(ReadFile(kInput), Crlf(out));
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), Crlf(in));
  EXPECT_EQ(LogLines(h.state), (std::vector<std::string>{"    Plus sign stripped from ELEMENTS.TLE", SeparatorLine()}));
  EXPECT_EQ(h.TrimmedRow(9), "");
  EXPECT_EQ(h.TrimmedRow(10), "");
}

TEST(StripPlusSigns, WithoutAPlusSignNothingIsTouched) {
  TempDir dir;
  Harness h;
  Load(h, SampleLines(4));
  StripResult result =
      StripPlusSigns(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  EXPECT_FALSE(result.replaced);
  EXPECT_EQ(ReadFile(kInput), Crlf(SampleLines(4)));
  EXPECT_FALSE(FileExists("ELEMENTS.BAK"));
  EXPECT_FALSE(FileExists("STRIP.TLE"));
  EXPECT_FALSE(FileExists(h.state.config.log_file));
}

TEST(StripPlusSigns, ANameWithoutExtensionBacksUpToBak) {
  TempDir dir;
  std::vector<std::string> in = SampleLines(1);
  in[1] = WithColumn(in[1], 54, '+');
  Harness h;
  Load(h, in, "ELEMENTS");
  StripPlusSigns(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), Crlf(in));
  EXPECT_EQ(ReadLines("ELEMENTS")[1][53], ' ');
}

TEST(StripPlusSigns, AFailedWriteLeavesTheInputUntouched) {
  TempDir dir;
  std::vector<std::string> in = SampleLines(30);
  in[1] = WithColumn(in[1], 54, '+');
  Harness h;
  Load(h, in);
  h.state.run.table_is_input_file = true;
  StripResult result;
  {
    FileSizeLimit limit(2048);
    result = StripPlusSigns(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  }
  EXPECT_FALSE(result.replaced);
  EXPECT_FALSE(h.state.run.table_is_input_file);
  EXPECT_EQ(ReadFile(kInput), Crlf(in));
  EXPECT_FALSE(FileExists("ELEMENTS.BAK"));
  std::vector<std::string> log = LogLines(h.state);
  ASSERT_EQ(log.size(), 2u);
  ASSERT_EQ(result.problems.size(), 1u);
  const std::string& problem = result.problems.front();
  EXPECT_EQ(log[0], "    " + problem);
  EXPECT_EQ(problem.rfind("FAILED to WRITE ELEMENTS.TLE (", 0), 0u) << problem;
  EXPECT_TRUE(problem.ends_with(") -- file left unchanged"));
  EXPECT_EQ(h.TrimmedRow(16), "  " + problem);
}

// Replacing the input with the table is only safe when the table is the whole file.
TEST(StripPlusSigns, AFileNotHeldWholeByTheTableIsLeftAlone) {
  struct Case {
    const char* what;
    int file_lines;        // of the sets loaded, as the file holds them
    const char* appended;  // a further line in the file
    const char* problem;
  };
  const Case cases[] = {
      // The lines of the cut set could be kept in FAILED.TXT, but a folder stands there.
      {"ends inside a set", 6, "NEXT SAT", "ELEMENTS.TLE ends inside an element set: 1 line not used"},
      {"changed since loaded", 3, nullptr, "ELEMENTS.TLE has changed since it was loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::vector<std::string> in = SampleLines(2);
    in[1] = WithColumn(in[1], 54, '+');
    Harness h;
    Load(h, in);
    std::vector<std::string> file = in;
    file.resize(static_cast<std::size_t>(c.file_lines));
    if (c.appended != nullptr) file.emplace_back(c.appended);
    WriteFile(kInput, Crlf(file));
    if (c.appended != nullptr) std::filesystem::create_directory("FAILED.TXT");
    h.state.run.table_is_input_file = true;  // as the load left it

    StripResult result =
        StripPlusSigns(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    EXPECT_FALSE(result.replaced);
    EXPECT_FALSE(h.state.run.table_is_input_file) << "the stripped table is not the file";
    EXPECT_EQ(ReadFile(kInput), Crlf(file));
    EXPECT_FALSE(FileExists("ELEMENTS.BAK"));
    const std::vector<std::string> problems = {c.problem, "Plus signs not stripped -- ELEMENTS.TLE left unchanged"};
    EXPECT_EQ(result.problems, problems);
    std::vector<std::string> log = LogLines(h.state);
    ASSERT_GE(log.size(), 3u);
    log.erase(log.begin(), log.end() - 3);  // after what could not be kept in FAILED.TXT
    EXPECT_EQ(log, (std::vector<std::string>{"    " + problems[0], "    " + problems[1], SeparatorLine()}));
    EXPECT_EQ(h.TrimmedRow(15), "  " + problems[0]);
    EXPECT_EQ(h.TrimmedRow(16), "  " + problems[1]);
  }
}

// Stripped sets that could not replace the file are not the file: the correction that follows
// works on the file as it stands.
TEST(CorrectChecksumsAction, AfterAStripLeftInTheTableTheCorrectionReadsTheFile) {
  TempDir dir;
  std::vector<std::string> in = SampleLines(2);
  in[1] = WithColumn(in[1], 54, '+');
  Harness h;
  Load(h, in);
  h.options.strip_plus = true;
  h.options.automated = true;
  h.state.run.table_is_input_file = true;  // as the load left it
  std::vector<std::string> on_disk = in;
  on_disk[4] = WithColumn(on_disk[4], 69, on_disk[4][68] == '0' ? '1' : '0');  // changed since the load
  WriteFile(kInput, Crlf(on_disk));
  CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

  std::vector<std::string> expected = on_disk;
  expected[4] = in[4];  // its check digit corrected, the "+" left as the file has it
  EXPECT_EQ(ReadFile(kInput), Crlf(expected));
  EXPECT_EQ(ReadFile("ELEMENTS.BAK"), Crlf(on_disk));
}

TEST(CorrectChecksumsAction, StripsPlusSignsFirstUnderB) {
  std::vector<std::string> in = SampleLines(3);
  in[1] = WithCheckDigit(WithColumn(in[1], 54, '+'));  // right with "+" counting 0
  {
    SCOPED_TRACE("automated: stripped, corrected in place, the original kept");
    TempDir dir;
    Harness h;
    Load(h, in);
    h.options.strip_plus = true;
    h.options.automated = true;
    CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);

    std::vector<std::string> expected = in;
    expected[1] = WithCheckDigit(WithColumn(in[1], 54, ' '));
    EXPECT_EQ(ReadFile(kInput), Crlf(expected));
    EXPECT_EQ(ReadFile("ELEMENTS.BAK"), Crlf(in));
    std::vector<std::string> log = LogLines(h.state);
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "    Plus sign stripped from ELEMENTS.TLE");
    EXPECT_EQ(log[5], "          07530:OSCAR 7 (AO-7)      ") << "the stripping moved the digit on";
    // The corrected sets are kept for the next step of the run: they are the file.
    EXPECT_TRUE(h.state.run.table_is_input_file);
    EXPECT_EQ(NasaText(h.state.table.sets()), ReadFile(kInput));
  }
  {
    SCOPED_TRACE("switch off: the plus signs stay");
    TempDir dir;
    Harness h;
    Load(h, in);
    h.options.automated = true;
    CorrectChecksumsAction(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    EXPECT_EQ(ReadFile(kInput), Crlf(in));
    EXPECT_FALSE(FileExists(h.state.config.log_file));
  }
}

}  // namespace
}  // namespace quarvo::testing
