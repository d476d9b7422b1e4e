/*
 * Checks how the 18-line file QUARVO.CFG becomes state and how it is written back. ReadConfig
 * merges the file into an AppState in which the command line may already have put values: names
 * chosen there stay, a format chosen by switch is protected through format_choice, /M keeps its
 * colours, and the other values are replaced by the file's, empty lines included. CurrentConfig
 * takes a Config from the state and WriteConfig stores it, which closes the round trip. The file
 * name is relative, so a test creates its TempDir before it touches the file.
 */
#include "shell/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "program/command_line.h"
#include "shell/app_state.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::ReadFile;
using testing::ReadLines;
using testing::TempDir;
using testing::WriteFile;

// The state as the start leaves it after the switches, before the configuration is read.
AppState StartedState() {
  AppState state;
  state.output_file = "OUTPUT.TLE";
  state.log_file = "QUARVO.LOG";
  return state;
}

// /N or /A as the command line leaves them, before the first reading.
void ChooseFormat(AppState& state, OutputFormat format) {
  state.output_format = format;
  state.format_choice = FormatChoice::kPending;
}

// An 18-line configuration file with the given lines (1-based) filled in, the rest empty.
void WriteConfigFile(const std::map<int, std::string>& filled) {
  std::vector<std::string> lines(18);
  // Keys must lie between 1 and 18: key 1 fills lines[0] and key 18 fills lines[17]; another key
  // would index outside the vector.
  for (const auto& [number, text] : filled) lines[static_cast<std::size_t>(number - 1)] = text;
  WriteFile("QUARVO.CFG", Crlf(lines));
}

// In order: the UTC offset, the input and output names, the format, the epoch day extension, the
// log and select file names, the select switch, the limits of mean motion and inclination, then
// foreground and background for main, menu and border. Some entries carry blanks in front or
// behind, which must not reach the values.
const std::map<int, std::string> kFullFile{
    {1, " 5.5"},    {2, "ELEMENTS.TLE  "}, {3, "NEW.TLE"}, {4, "-1"},    {5, "-1"},
    {6, "RUN.LOG"}, {7, "AMATEUR.SEL"},    {8, "-1"},      {9, "13.5 "}, {10, "17"},
    {11, "28"},     {12, "152"},           {13, " 14"},    {14, " 1"},   {15, " 11"},
    {16, " 3"},     {17, " 12"},           {18, " 4"},
};

TEST(ReadConfig, AFileOfEmptyLinesGivesTheEmptyValues) {
  TempDir dir;
  WriteConfigFile({});
  AppState state = StartedState();
  // These values are set before the reading to show that an empty line overwrites them: the offset
  // falls back to 0, the switch to off, the limit to empty text and the main pair to 7 on 0.
  state.utc_offset = 3;
  state.select_active = true;
  state.min_inclination = "30";
  state.colors.main = ColorPair{14, 1};
  ReadConfig(state);
  EXPECT_EQ(state.utc_offset, 0.0f);
  EXPECT_EQ(state.input_file, "");
  EXPECT_EQ(state.output_file, "OUTPUT.TLE");
  EXPECT_EQ(state.log_file, "QUARVO.LOG");
  EXPECT_EQ(state.select_file, "");
  EXPECT_EQ(state.output_format, OutputFormat::kNasa);
  EXPECT_FALSE(state.epoch_day_extension);
  EXPECT_FALSE(state.select_active);
  // The joined text is empty only if each of the four limits is.
  EXPECT_EQ(state.min_mean_motion + state.max_mean_motion + state.min_inclination + state.max_inclination, "");
  EXPECT_EQ(state.colors.main, (ColorPair{7, 0}));
  EXPECT_EQ(state.colors.menu, (ColorPair{7, 0}));
  EXPECT_EQ(state.colors.border, (ColorPair{7, 0}));
  // The blink colour is the main foreground plus 16, here 7 + 16.
  EXPECT_EQ(state.colors.blink, 23);
}

TEST(ReadConfig, AFullFileSetsEveryValue) {
  TempDir dir;
  WriteConfigFile(kFullFile);
  AppState state = StartedState();
  ReadConfig(state);
  // 5.5 has an exact binary form, so the floats can be compared for equality; the other offsets in
  // these tests, such as 1.5 and -0.5, are exact too.
  EXPECT_EQ(state.utc_offset, 5.5f);
  EXPECT_EQ(state.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(state.output_file, "NEW.TLE");
  EXPECT_EQ(state.output_format, OutputFormat::kAmsat);
  EXPECT_TRUE(state.epoch_day_extension);
  EXPECT_EQ(state.log_file, "RUN.LOG");
  EXPECT_EQ(state.select_file, "AMATEUR.SEL");
  EXPECT_TRUE(state.select_active);
  EXPECT_EQ(state.min_mean_motion, "13.5");
  EXPECT_EQ(state.max_mean_motion, "17");
  EXPECT_EQ(state.min_inclination, "28");
  EXPECT_EQ(state.max_inclination, "152");
  EXPECT_EQ(state.colors.main, (ColorPair{14, 1}));
  EXPECT_EQ(state.colors.menu, (ColorPair{11, 3}));
  EXPECT_EQ(state.colors.border, (ColorPair{12, 4}));
  EXPECT_EQ(state.colors.blink, 30);  // blinking yellow
}

// Which of the command line and the file wins, value by value.
TEST(ReadConfig, CommandLineAndFileTakePrecedenceByTheRules) {
  // The file member gives lines by number, command_line changes the state as the switches would,
  // and check looks at the result of ReadConfig. The monochrome flag is separate because it goes
  // into the CommandOptions from which the state is built, before command_line runs.
  struct Case {
    const char* what;
    std::map<int, std::string> file;
    std::function<void(AppState&)> command_line;
    std::function<void(const AppState&)> check;
    bool monochrome = false;  // /M
  };
  const Case cases[] = {
      {"/I wins over line 2",
       {{2, "FILE.TLE"}},
       [](AppState& s) { s.input_file = "ABC.TLE"; },
       [](const AppState& s) { EXPECT_EQ(s.input_file, "ABC.TLE"); }},
      {"/O wins over line 3",
       {{3, "NEW.TLE"}},
       [](AppState& s) { s.output_file = "ABC.TLE"; },
       [](const AppState& s) { EXPECT_EQ(s.output_file, "ABC.TLE"); }},
      {"/OOUTPUT.TLE lets line 3 apply",
       {{3, "NEW.TLE  "}},
       [](AppState& s) { s.output_file = "OUTPUT.TLE"; },
       [](const AppState& s) { EXPECT_EQ(s.output_file, "NEW.TLE"); }},
      {"/L wins over line 6",
       {{6, "RUN.LOG"}},
       [](AppState& s) { s.log_file = "MY.LOG"; },
       [](const AppState& s) { EXPECT_EQ(s.log_file, "MY.LOG"); }},
      {"the default log name lets line 6 apply",
       {{6, "RUN.LOG"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.log_file, "RUN.LOG"); }},
      {"an empty log name takes line 6",
       {{6, "RUN.LOG"}},
       [](AppState& s) { s.log_file.clear(); },
       [](const AppState& s) { EXPECT_EQ(s.log_file, "RUN.LOG"); }},
      {"/S wins over line 7",
       {{7, "FILE.SEL"}},
       [](AppState& s) { s.select_file = "MY.SEL"; },
       [](const AppState& s) { EXPECT_EQ(s.select_file, "MY.SEL"); }},
      {"/N wins over line 4",
       {{4, "-1"}},
       [](AppState& s) { ChooseFormat(s, OutputFormat::kNasa); },
       [](const AppState& s) {
         EXPECT_EQ(s.output_format, OutputFormat::kNasa);
         EXPECT_EQ(s.format_choice, FormatChoice::kKept);
       }},
      {"/A wins over line 4",
       {{4, " 0"}},
       [](AppState& s) { ChooseFormat(s, OutputFormat::kAmsat); },
       [](const AppState& s) {
         EXPECT_EQ(s.output_format, OutputFormat::kAmsat);
         EXPECT_EQ(s.format_choice, FormatChoice::kKept);
       }},
      {"without /N or /A line 4 applies",
       {{4, "-1"}},
       [](AppState&) {},
       [](const AppState& s) {
         EXPECT_EQ(s.output_format, OutputFormat::kAmsat);
         EXPECT_NE(s.format_choice, FormatChoice::kKept);
       }},
      {"once /A is applied line 4 is ignored",
       {{4, " 0"}},
       [](AppState& s) {
         // This is the state an earlier reading leaves after /A, so the case stands for a second
         // reading.
         s.output_format = OutputFormat::kAmsat;
         s.format_choice = FormatChoice::kKept;
       },
       [](const AppState& s) { EXPECT_EQ(s.output_format, OutputFormat::kAmsat); }},
      {"a settled /A (a run that started without the file) lets line 4 apply",
       {{4, " 0"}},
       [](AppState& s) {
         ChooseFormat(s, OutputFormat::kAmsat);
         SettleOutputFormat(s);
       },
       [](const AppState& s) { EXPECT_EQ(s.output_format, OutputFormat::kNasa); }},
      {"line 5 wins over /F",
       {{5, "-1"}},
       [](AppState& s) { s.epoch_day_extension = false; },
       [](const AppState& s) { EXPECT_TRUE(s.epoch_day_extension); }},
      {"line 8 decides the select file switch",
       {{8, "-1"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_TRUE(s.select_active); }},
      {"/M wins over lines 13 to 18",
       {{13, "14"}, {14, "1"}, {15, "11"}, {16, "3"}, {17, "12"}, {18, "4"}},
       [](AppState& s) { SetMonochrome(s); },
       [](const AppState& s) {
         // Without /M these lines would give 14 on 1, 11 on 3 and 12 on 4, as the full file does.
         EXPECT_EQ(s.colors.main, (ColorPair{7, 0}));
         EXPECT_EQ(s.colors.menu, (ColorPair{7, 0}));
         EXPECT_EQ(s.colors.border, (ColorPair{7, 0}));
         EXPECT_EQ(s.colors.blink, 23);
       },
       true},
      {"text that is no number reads as 0, an empty foreground as 7",
       {{1, "abc"}, {5, "x"}, {13, "abc"}, {14, "2"}, {16, "5"}, {18, "6"}},
       [](AppState&) {},
       [](const AppState& s) {
         EXPECT_EQ(s.utc_offset, 0.0f);
         EXPECT_FALSE(s.epoch_day_extension);
         EXPECT_EQ(s.colors.main, (ColorPair{0, 2}));
         EXPECT_EQ(s.colors.menu, (ColorPair{7, 5}));
         EXPECT_EQ(s.colors.border, (ColorPair{7, 6}));
         EXPECT_EQ(s.colors.blink, 16);
       }},
      {"a negative UTC offset",
       {{1, "-5"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.utc_offset, -5.0f); }},
      {"offsets of a day either way are kept",
       {{1, "-24"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.utc_offset, -24.0f); }},
      {"an offset beyond a day reads as 0",
       {{1, "-2147483648"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.utc_offset, 0.0f); }},
      {"an offset too large for any number reads as 0",
       {{1, "1E999"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.utc_offset, 0.0f); }},
      {"colours the screen does not have read as the defaults",
       {{13, "2147483640"}, {14, "8"}, {15, "16"}, {16, "-1"}, {17, "15"}, {18, "7"}},
       [](AppState&) {},
       [](const AppState& s) {
         // Foregrounds run from 0 to 15 and backgrounds from 0 to 7. A value outside is replaced
         // on its own, by 7 or by 0, while 15 and 7 are the highest accepted. The range has to be
         // applied before blink is formed: 2147483640 + 16 would overflow a 32-bit int.
         EXPECT_EQ(s.colors.main, (ColorPair{7, 0}));
         EXPECT_EQ(s.colors.menu, (ColorPair{7, 0}));
         EXPECT_EQ(s.colors.border, (ColorPair{15, 7}));
         EXPECT_EQ(s.colors.blink, 23);
       }},
      {"flags too large for a number stay flags",
       {{5, "99999999999"}, {8, "-1E300"}},
       [](AppState&) {},
       [](const AppState& s) {
         // A flag only has to differ from 0, so its size does not matter, whereas the offset and
         // the colours turn such values into their defaults.
         EXPECT_TRUE(s.epoch_day_extension);
         EXPECT_TRUE(s.select_active);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh directory for each case keeps the file of the case before from being found.
    TempDir dir;
    WriteConfigFile(c.file);
    CommandOptions options;
    options.monochrome = c.monochrome;
    // The order matters: the state is built from the options and gets the two default names, and
    // only then may command_line replace or clear them, so that ReadConfig sees the final choice.
    AppState state(options);
    state.output_file = "OUTPUT.TLE";
    state.log_file = "QUARVO.LOG";
    c.command_line(state);
    ReadConfig(state);
    c.check(state);
  }
}

TEST(ReadConfig, TheEditorsSaveLetsLineFourApplyAgain) {
  TempDir dir;
  WriteConfigFile({{4, "-1"}});
  AppState state = StartedState();
  ChooseFormat(state, OutputFormat::kNasa);
  // The first reading uses up the pending choice and marks it as kept.
  ReadConfig(state);
  EXPECT_EQ(state.output_format, OutputFormat::kNasa);
  ReadConfig(state);  // a later reading keeps the command line's choice
  EXPECT_EQ(state.output_format, OutputFormat::kNasa);
  ClearOutputFormatMark(state);
  ReadConfig(state);
  EXPECT_EQ(state.output_format, OutputFormat::kAmsat);
}

TEST(ReadConfig, AShortFileReadsItsMissingLinesAsEmpty) {
  TempDir dir;
  WriteFile("QUARVO.CFG", Crlf({" 2", "ELEMENTS.TLE", "NEW.TLE", "-1", "-1"}));
  AppState state = StartedState();
  state.colors.main = ColorPair{14, 1};
  state.select_active = true;
  ReadConfig(state);
  EXPECT_EQ(state.utc_offset, 2.0f);
  EXPECT_EQ(state.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(state.output_file, "NEW.TLE");
  EXPECT_EQ(state.output_format, OutputFormat::kAmsat);
  EXPECT_TRUE(state.epoch_day_extension);
  EXPECT_EQ(state.log_file, "QUARVO.LOG");
  EXPECT_EQ(state.select_file, "");
  EXPECT_FALSE(state.select_active);
  EXPECT_EQ(state.max_inclination, "");
  EXPECT_EQ(state.colors.main, (ColorPair{7, 0}));
  EXPECT_EQ(state.colors.border, (ColorPair{7, 0}));
  EXPECT_EQ(state.colors.blink, 23);
}

TEST(ReadConfig, AMissingFileReadsAsEmptyLines) {
  TempDir dir;
  AppState state = StartedState();
  state.input_file = "ABC.TLE";
  state.epoch_day_extension = true;
  state.min_mean_motion = "13";
  ReadConfig(state);
  // The error flag does not end the reading: the epoch day extension is turned off and the limit
  // emptied, while the input name given beforehand stays.
  EXPECT_TRUE(state.errors.file_not_found);
  EXPECT_EQ(state.input_file, "ABC.TLE");
  EXPECT_FALSE(state.epoch_day_extension);
  EXPECT_EQ(state.min_mean_motion, "");
  EXPECT_EQ(state.output_file, "OUTPUT.TLE");
}

TEST(ReadConfig, ReadsTheFileWhateverTheCaseOfItsName) {
  TempDir dir;
  // On a file system that tells case apart, opening QUARVO.CFG directly would miss this file, so
  // the name has to be matched without regard to case.
  WriteFile("quarvo.cfg", Crlf({" 1.5", "LOWER.TLE"}));
  AppState state = StartedState();
  ReadConfig(state);
  EXPECT_EQ(state.input_file, "LOWER.TLE");
  EXPECT_EQ(state.utc_offset, 1.5f);
}

Config SampleConfig() {
  Config config;
  config.utc_offset = 5.5f;
  config.input_file = "C:\\DATA\\ELEMENTS.TLE";
  config.output_file = "NEW.TLE";
  config.output_format = OutputFormat::kAmsat;
  config.epoch_day_extension = false;
  config.log_file = "RUN.LOG";
  config.select_file = "AMATEUR.SEL";
  config.select_active = true;
  config.min_mean_motion = "13.25";
  config.max_mean_motion = "17";
  config.min_inclination = "";
  config.max_inclination = "152";
  config.main_fg = 14;
  config.main_bg = 1;
  config.menu_fg = 11;
  config.menu_bg = 3;
  config.border_fg = 12;
  config.border_bg = 4;
  return config;
}

TEST(WriteConfig, WritesTheEighteenLinesInTheirForms) {
  TempDir dir;
  ASSERT_EQ(WriteConfig(SampleConfig()), 0);
  EXPECT_EQ(ReadLines("QUARVO.CFG"),
            (std::vector<std::string>{" 5.5", "C:\\DATA\\ELEMENTS.TLE", "NEW.TLE", "-1", " 0", "RUN.LOG", "AMATEUR.SEL",
                                      "-1", "13.25", "17", "", "152", " 14", " 1", " 11", " 3", " 12", " 4"}));
  // The line ends are checked on the raw text, since the comparison above sees the lines without
  // them: four characters of number, then CR and LF.
  EXPECT_EQ(ReadFile("QUARVO.CFG").substr(0, 6), " 5.5\r\n");

  Config other;
  // A number that is not negative gets a leading blank, a minus sign takes that place, and the
  // zero before the point is dropped: 5.5 is written as " 5.5" and -0.5 as "-.5".
  other.utc_offset = -0.5f;
  other.log_file = "";
  ASSERT_EQ(WriteConfig(other), 0);
  std::vector<std::string> lines = ReadLines("QUARVO.CFG");
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "-.5");
  EXPECT_EQ(lines[3], " 0");
  EXPECT_EQ(lines[4], "-1");
  EXPECT_EQ(lines[5], "QUARVO.LOG");
  EXPECT_EQ(lines[12], " 7");
}

// Line 4 is AMSAT only as -1; a flag line is on for any number but 0. A save writes them back
// as -1 and 0.
TEST(WriteConfig, StoredValuesOutsideMinusOneAndZeroAreSavedInTheirStoredForm) {
  TempDir dir;
  WriteConfigFile({{4, "10"}, {5, " 1"}, {8, "2"}});
  AppState state = StartedState();
  ReadConfig(state);
  EXPECT_EQ(state.output_format, OutputFormat::kNasa);
  EXPECT_TRUE(state.epoch_day_extension);
  EXPECT_TRUE(state.select_active);
  // The save goes through the decoded values in the state, so the stored 10, 1 and 2 are gone and
  // each line is written in its one standard form.
  ASSERT_EQ(WriteConfig(CurrentConfig(state)), 0);
  const std::vector<std::string> lines = ReadLines("QUARVO.CFG");
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[3], " 0");
  EXPECT_EQ(lines[4], "-1");
  EXPECT_EQ(lines[7], "-1");
}

TEST(WriteConfig, TheWrittenFileReadsBackToTheSameValues) {
  TempDir dir;
  const Config written = SampleConfig();
  ASSERT_EQ(WriteConfig(written), 0);
  AppState state;  // as the editor's save leaves it: names in force cleared
  state.log_file.clear();
  ReadConfig(state);
  Config read = CurrentConfig(state);
  EXPECT_EQ(read.utc_offset, written.utc_offset);
  EXPECT_EQ(read.input_file, written.input_file);
  EXPECT_EQ(read.output_file, written.output_file);
  EXPECT_EQ(read.output_format, written.output_format);
  EXPECT_EQ(read.epoch_day_extension, written.epoch_day_extension);
  EXPECT_EQ(read.log_file, written.log_file);
  EXPECT_EQ(read.select_file, written.select_file);
  EXPECT_EQ(read.select_active, written.select_active);
  EXPECT_EQ(read.min_mean_motion, written.min_mean_motion);
  EXPECT_EQ(read.max_mean_motion, written.max_mean_motion);
  EXPECT_EQ(read.min_inclination, written.min_inclination);
  EXPECT_EQ(read.max_inclination, written.max_inclination);
  EXPECT_EQ(read.main_fg, 14);
  EXPECT_EQ(read.main_bg, 1);
  EXPECT_EQ(read.menu_fg, 11);
  EXPECT_EQ(read.menu_bg, 3);
  EXPECT_EQ(read.border_fg, 12);
  EXPECT_EQ(read.border_bg, 4);
  // Blink has no line among the 18; it is worked out from the main foreground at the reading, 14 +
  // 16.
  EXPECT_EQ(state.colors.blink, 30);
}

TEST(WriteConfig, ReplacesTheOldFileAndLeavesNothingElseBehind) {
  TempDir dir;
  // The old file has one line and a lower-case name. The save must replace its content under that
  // name, also where the file system tells case apart.
  WriteFile("quarvo.cfg", Crlf({"old"}));
  ASSERT_EQ(WriteConfig(SampleConfig()), 0);
  EXPECT_EQ(ReadLines("quarvo.cfg").size(), 18u);
  EXPECT_EQ(ReadLines("quarvo.cfg")[1], "C:\\DATA\\ELEMENTS.TLE");
  // Counting the entries shows that neither a second file named in capitals nor a leftover from
  // the writing remains.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace quarvo
