/*
 * Checks reading and writing of the 18-line configuration file, and which value wins when the
 * command line has set one too. A test prepares a state as the switches would leave it, writes a
 * file into a temporary directory and reads it into that state. Names other than the defaults are
 * kept over the file, while the output format is guarded by a mark that moves from pending to kept
 * at the first reading. The writing tests save a configuration and compare its lines, or read it
 * back. The file name is relative, so the temporary directory has to exist before a file is
 * written or read.
 */
#include "services/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "program/app_state.h"
#include "program/command_line.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::ReadFile;
using testing::ReadLines;
using testing::TempDir;
using testing::WriteFile;

// The state as the start leaves it after the switches, before the configuration is read.
struct StartedState : AppState {
  StartedState() {
    config.output_file = "OUTPUT.TLE";
    config.log_file = "QUARVO.LOG";
  }
};

// /N or /A as the command line leaves them, before the first reading.
void ChooseFormat(AppState& state, OutputFormat format) {
  state.config.output_format = format;
  state.run.format_choice = FormatChoice::kPending;
}

// An 18-line configuration file with the given lines (1-based) filled in, the rest empty.
void WriteConfigFile(const std::map<int, std::string>& filled) {
  // The map's numbers must lie between 1 and 18, because each is used as an index, less one,
  // without a check.
  std::vector<std::string> lines(18);
  for (const auto& [number, text] : filled) lines[static_cast<std::size_t>(number - 1)] = text;
  WriteFile("QUARVO.CFG", Crlf(lines));
}

// The blanks around some values are deliberate: names and limits are expected without them, so
// "13.5 " reads as "13.5", and numbers are expected to read despite a leading one.
const std::map<int, std::string> kFullFile{
    {1, " 5.5"},    {2, "ELEMENTS.TLE  "}, {3, "NEW.TLE"}, {4, "-1"},    {5, "-1"},
    {6, "RUN.LOG"}, {7, "AMATEUR.SEL"},    {8, "-1"},      {9, "13.5 "}, {10, "17"},
    {11, "28"},     {12, "152"},           {13, " 14"},    {14, " 1"},   {15, " 11"},
    {16, " 3"},     {17, " 12"},           {18, " 4"},
};

TEST(ReadConfig, AFileOfEmptyLinesGivesTheEmptyValues) {
  TempDir dir;
  WriteConfigFile({});
  StartedState state;
  // These values differ from what an empty line gives, so the checks below prove that the reading
  // resets them and doesn't just leave them alone.
  state.config.utc_offset = 3;
  state.config.select_active = true;
  state.config.limits.min_inclination = "30";
  state.config.colors.main = ColorPair{14, 1};
  ReadConfig(state.options, state.config, state.run);
  EXPECT_EQ(state.config.utc_offset, 0.0f);
  EXPECT_EQ(state.config.input_file, "");
  EXPECT_EQ(state.config.output_file, "OUTPUT.TLE");
  EXPECT_EQ(state.config.log_file, "QUARVO.LOG");
  EXPECT_EQ(state.config.select_file, "");
  EXPECT_EQ(state.config.output_format, OutputFormat::kNasa);
  EXPECT_FALSE(state.config.epoch_day_extension);
  EXPECT_FALSE(state.config.select_active);
  // The four limits are texts, so their joined text is empty only if each of them is.
  EXPECT_EQ(state.config.limits.min_mean_motion + state.config.limits.max_mean_motion +
                state.config.limits.min_inclination + state.config.limits.max_inclination,
            "");
  EXPECT_EQ(state.config.colors.main, (ColorPair{7, 0}));
  EXPECT_EQ(state.config.colors.menu, (ColorPair{7, 0}));
  EXPECT_EQ(state.config.colors.border, (ColorPair{7, 0}));
  // The blink colour has no line of its own. It is the main foreground plus 16, here 7 + 16 = 23.
  EXPECT_EQ(state.config.colors.blink, 23);
}

TEST(ReadConfig, AFullFileSetsEveryValue) {
  TempDir dir;
  WriteConfigFile(kFullFile);
  StartedState state;
  ReadConfig(state.options, state.config, state.run);
  EXPECT_EQ(state.config.utc_offset, 5.5f);
  EXPECT_EQ(state.config.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(state.config.output_file, "NEW.TLE");
  EXPECT_EQ(state.config.output_format, OutputFormat::kAmsat);
  EXPECT_TRUE(state.config.epoch_day_extension);
  EXPECT_EQ(state.config.log_file, "RUN.LOG");
  EXPECT_EQ(state.config.select_file, "AMATEUR.SEL");
  EXPECT_TRUE(state.config.select_active);
  EXPECT_EQ(state.config.limits.min_mean_motion, "13.5");
  EXPECT_EQ(state.config.limits.max_mean_motion, "17");
  EXPECT_EQ(state.config.limits.min_inclination, "28");
  EXPECT_EQ(state.config.limits.max_inclination, "152");
  EXPECT_EQ(state.config.colors.main, (ColorPair{14, 1}));
  EXPECT_EQ(state.config.colors.menu, (ColorPair{11, 3}));
  EXPECT_EQ(state.config.colors.border, (ColorPair{12, 4}));
  EXPECT_EQ(state.config.colors.blink, 30);  // blinking yellow
}

// Which of the command line and the file wins, value by value.
TEST(ReadConfig, CommandLineAndFileTakePrecedenceByTheRules) {
  // One row of the precedence table: the lines in the file, what the switches did to the state
  // before the reading, and what must hold after it. The monochrome switch is a separate field
  // because it belongs to the options, which the state is built from before command_line runs.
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
       [](AppState& s) { s.config.input_file = "ABC.TLE"; },
       [](const AppState& s) { EXPECT_EQ(s.config.input_file, "ABC.TLE"); }},
      {"/O wins over line 3",
       {{3, "NEW.TLE"}},
       [](AppState& s) { s.config.output_file = "ABC.TLE"; },
       [](const AppState& s) { EXPECT_EQ(s.config.output_file, "ABC.TLE"); }},
      {"/OOUTPUT.TLE lets line 3 apply",
       {{3, "NEW.TLE  "}},
       [](AppState& s) { s.config.output_file = "OUTPUT.TLE"; },
       [](const AppState& s) { EXPECT_EQ(s.config.output_file, "NEW.TLE"); }},
      {"/L wins over line 6",
       {{6, "RUN.LOG"}},
       [](AppState& s) { s.config.log_file = "MY.LOG"; },
       [](const AppState& s) { EXPECT_EQ(s.config.log_file, "MY.LOG"); }},
      {"the default log name lets line 6 apply",
       {{6, "RUN.LOG"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.config.log_file, "RUN.LOG"); }},
      {"an empty log name takes line 6",
       {{6, "RUN.LOG"}},
       [](AppState& s) { s.config.log_file.clear(); },
       [](const AppState& s) { EXPECT_EQ(s.config.log_file, "RUN.LOG"); }},
      {"/S wins over line 7",
       {{7, "FILE.SEL"}},
       [](AppState& s) { s.config.select_file = "MY.SEL"; },
       [](const AppState& s) { EXPECT_EQ(s.config.select_file, "MY.SEL"); }},
      {"/N wins over line 4",
       {{4, "-1"}},
       [](AppState& s) { ChooseFormat(s, OutputFormat::kNasa); },
       [](const AppState& s) {
         EXPECT_EQ(s.config.output_format, OutputFormat::kNasa);
         EXPECT_EQ(s.run.format_choice, FormatChoice::kKept);
       }},
      {"/A wins over line 4",
       {{4, " 0"}},
       [](AppState& s) { ChooseFormat(s, OutputFormat::kAmsat); },
       [](const AppState& s) {
         EXPECT_EQ(s.config.output_format, OutputFormat::kAmsat);
         EXPECT_EQ(s.run.format_choice, FormatChoice::kKept);
       }},
      {"without /N or /A line 4 applies",
       {{4, "-1"}},
       [](AppState&) {},
       [](const AppState& s) {
         EXPECT_EQ(s.config.output_format, OutputFormat::kAmsat);
         EXPECT_NE(s.run.format_choice, FormatChoice::kKept);
       }},
      {"once /A is applied line 4 is ignored",
       {{4, " 0"}},
       [](AppState& s) {
         // This is the state after an earlier reading has applied the switch, so the mark is set
         // to kept directly and not through ChooseFormat.
         s.config.output_format = OutputFormat::kAmsat;
         s.run.format_choice = FormatChoice::kKept;
       },
       [](const AppState& s) { EXPECT_EQ(s.config.output_format, OutputFormat::kAmsat); }},
      {"a settled /A (a run that started without the file) lets line 4 apply",
       {{4, " 0"}},
       [](AppState& s) {
         ChooseFormat(s, OutputFormat::kAmsat);
         SettleOutputFormat(s);
       },
       [](const AppState& s) { EXPECT_EQ(s.config.output_format, OutputFormat::kNasa); }},
      {"line 5 wins over /F",
       {{5, "-1"}},
       [](AppState& s) { s.config.epoch_day_extension = false; },
       [](const AppState& s) { EXPECT_TRUE(s.config.epoch_day_extension); }},
      {"line 8 decides the select file switch",
       {{8, "-1"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_TRUE(s.config.select_active); }},
      {"/M wins over lines 13 to 18",
       {{13, "14"}, {14, "1"}, {15, "11"}, {16, "3"}, {17, "12"}, {18, "4"}},
       [](AppState& s) { SetMonochrome(s.config); },
       [](const AppState& s) {
         EXPECT_EQ(s.config.colors.main, (ColorPair{7, 0}));
         EXPECT_EQ(s.config.colors.menu, (ColorPair{7, 0}));
         EXPECT_EQ(s.config.colors.border, (ColorPair{7, 0}));
         EXPECT_EQ(s.config.colors.blink, 23);
       },
       true},
      {"text that is no number reads as 0, an empty foreground as 7",
       {{1, "abc"}, {5, "x"}, {13, "abc"}, {14, "2"}, {16, "5"}, {18, "6"}},
       [](AppState&) {},
       [](const AppState& s) {
         EXPECT_EQ(s.config.utc_offset, 0.0f);
         EXPECT_FALSE(s.config.epoch_day_extension);
         EXPECT_EQ(s.config.colors.main, (ColorPair{0, 2}));
         EXPECT_EQ(s.config.colors.menu, (ColorPair{7, 5}));
         EXPECT_EQ(s.config.colors.border, (ColorPair{7, 6}));
         EXPECT_EQ(s.config.colors.blink, 16);
       }},
      {"a negative UTC offset",
       {{1, "-5"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.config.utc_offset, -5.0f); }},
      {"offsets of a day either way are kept",
       {{1, "-24"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.config.utc_offset, -24.0f); }},
      {"an offset beyond a day reads as 0",
       {{1, "-2147483648"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.config.utc_offset, 0.0f); }},
      {"an offset too large for any number reads as 0",
       {{1, "1E999"}},
       [](AppState&) {},
       [](const AppState& s) { EXPECT_EQ(s.config.utc_offset, 0.0f); }},
      {"colours the screen does not have read as the defaults",
       {{13, "2147483640"}, {14, "8"}, {15, "16"}, {16, "-1"}, {17, "15"}, {18, "7"}},
       [](AppState&) {},
       [](const AppState& s) {
         // Foregrounds run from 0 to 15 and backgrounds from 0 to 7. Here 2147483640 and 16 fall
         // back to 7, and 8 and -1 fall back to 0, while 15 and 7 in the border are the highest
         // values kept. Adding 16 to 2147483640 would pass the largest 32-bit int, so the blink
         // colour has to come from the corrected foreground: 7 + 16 = 23.
         EXPECT_EQ(s.config.colors.main, (ColorPair{7, 0}));
         EXPECT_EQ(s.config.colors.menu, (ColorPair{7, 0}));
         EXPECT_EQ(s.config.colors.border, (ColorPair{15, 7}));
         EXPECT_EQ(s.config.colors.blink, 23);
       }},
      {"flags too large for a number stay flags",
       {{5, "99999999999"}, {8, "-1E300"}},
       [](AppState&) {},
       [](const AppState& s) {
         // 99999999999 doesn't fit a 32-bit int, yet a flag only asks whether the number differs
         // from 0, so its size must not turn the flag off.
         EXPECT_TRUE(s.config.epoch_day_extension);
         EXPECT_TRUE(s.config.select_active);
       }},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since the checks share one loop.
    SCOPED_TRACE(c.what);
    // A new directory for each row, so no file from the row before can be read by mistake.
    TempDir dir;
    WriteConfigFile(c.file);
    CommandOptions options;
    options.monochrome = c.monochrome;
    // The state takes its options when it is built, so StartedState, which passes none, can't
    // serve here. The two default names are therefore set again by hand.
    AppState state(options);
    state.config.output_file = "OUTPUT.TLE";
    state.config.log_file = "QUARVO.LOG";
    // The switches run after the default names are set and before the reading. In another order
    // the defaults would overwrite the row's own names, or the file would be read without them.
    c.command_line(state);
    ReadConfig(state.options, state.config, state.run);
    c.check(state);
  }
}

TEST(ReadConfig, TheEditorsSaveLetsLineFourApplyAgain) {
  TempDir dir;
  WriteConfigFile({{4, "-1"}});
  StartedState state;
  ChooseFormat(state, OutputFormat::kNasa);
  ReadConfig(state.options, state.config, state.run);
  EXPECT_EQ(state.config.output_format, OutputFormat::kNasa);
  ReadConfig(state.options, state.config, state.run);  // a later reading keeps the command line's choice
  EXPECT_EQ(state.config.output_format, OutputFormat::kNasa);
  ClearOutputFormatMark(state.run);
  ReadConfig(state.options, state.config, state.run);
  EXPECT_EQ(state.config.output_format, OutputFormat::kAmsat);
}

TEST(ReadConfig, AShortFileReadsItsMissingLinesAsEmpty) {
  TempDir dir;
  WriteFile("QUARVO.CFG", Crlf({" 2", "ELEMENTS.TLE", "NEW.TLE", "-1", "-1"}));
  StartedState state;
  state.config.colors.main = ColorPair{14, 1};
  state.config.select_active = true;
  ReadConfig(state.options, state.config, state.run);
  EXPECT_EQ(state.config.utc_offset, 2.0f);
  EXPECT_EQ(state.config.input_file, "ELEMENTS.TLE");
  EXPECT_EQ(state.config.output_file, "NEW.TLE");
  EXPECT_EQ(state.config.output_format, OutputFormat::kAmsat);
  EXPECT_TRUE(state.config.epoch_day_extension);
  EXPECT_EQ(state.config.log_file, "QUARVO.LOG");
  EXPECT_EQ(state.config.select_file, "");
  EXPECT_FALSE(state.config.select_active);
  EXPECT_EQ(state.config.limits.max_inclination, "");
  EXPECT_EQ(state.config.colors.main, (ColorPair{7, 0}));
  EXPECT_EQ(state.config.colors.border, (ColorPair{7, 0}));
  EXPECT_EQ(state.config.colors.blink, 23);
}

TEST(ReadConfig, AMissingFileReadsAsEmptyLines) {
  TempDir dir;
  StartedState state;
  state.config.input_file = "ABC.TLE";
  state.config.epoch_day_extension = true;
  state.config.limits.min_mean_motion = "13";
  ReadConfig(state.options, state.config, state.run);
  EXPECT_TRUE(state.run.errors.file_not_found);
  EXPECT_EQ(state.config.input_file, "ABC.TLE");
  EXPECT_FALSE(state.config.epoch_day_extension);
  EXPECT_EQ(state.config.limits.min_mean_motion, "");
  EXPECT_EQ(state.config.output_file, "OUTPUT.TLE");
}

TEST(ReadConfig, ReadsTheFileWhateverTheCaseOfItsName) {
  TempDir dir;
  // On a file system that tells upper from lower case this name is not QUARVO.CFG, so the reading
  // has to find it by a comparison that ignores case.
  WriteFile("quarvo.cfg", Crlf({" 1.5", "LOWER.TLE"}));
  StartedState state;
  ReadConfig(state.options, state.config, state.run);
  EXPECT_EQ(state.config.input_file, "LOWER.TLE");
  EXPECT_EQ(state.config.utc_offset, 1.5f);
}

// A configuration with few default values, so that a line left out or swapped on saving shows up.
// One limit is empty to prove that an empty line keeps its place. The blink colour is not set,
// because the file has no line for it.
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
  config.limits.min_mean_motion = "13.25";
  config.limits.max_mean_motion = "17";
  config.limits.min_inclination = "";
  config.limits.max_inclination = "152";
  config.colors.main.fg = 14;
  config.colors.main.bg = 1;
  config.colors.menu.fg = 11;
  config.colors.menu.bg = 3;
  config.colors.border.fg = 12;
  config.colors.border.bg = 4;
  return config;
}

TEST(WriteConfig, WritesTheEighteenLinesInTheirForms) {
  TempDir dir;
  // WriteConfig returns 0 on success. ASSERT stops the test otherwise, as the lines below would
  // then be read from a file that may not be there.
  ASSERT_EQ(WriteConfig(SampleConfig()), 0);
  // Numbers are written with a leading blank in place of a plus sign, so 5.5 becomes " 5.5" and 14
  // becomes " 14". The limits are texts and are written as they are, without the blank.
  EXPECT_EQ(ReadLines("QUARVO.CFG"),
            (std::vector<std::string>{" 5.5", "C:\\DATA\\ELEMENTS.TLE", "NEW.TLE", "-1", " 0", "RUN.LOG", "AMATEUR.SEL",
                                      "-1", "13.25", "17", "", "152", " 14", " 1", " 11", " 3", " 12", " 4"}));
  // The raw bytes show the line end: four characters of the number, then CR and LF.
  EXPECT_EQ(ReadFile("QUARVO.CFG").substr(0, 6), " 5.5\r\n");

  // A configuration left at its defaults apart from two values. It shows that a fraction loses the
  // zero before its point, so -0.5 becomes "-.5", and that an empty log name is saved as the
  // default name.
  Config other;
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
  StartedState state;
  ReadConfig(state.options, state.config, state.run);
  EXPECT_EQ(state.config.output_format, OutputFormat::kNasa);
  EXPECT_TRUE(state.config.epoch_day_extension);
  EXPECT_TRUE(state.config.select_active);
  ASSERT_EQ(WriteConfig(state.config), 0);
  const std::vector<std::string> lines = ReadLines("QUARVO.CFG");
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[3], " 0");
  EXPECT_EQ(lines[4], "-1");
  EXPECT_EQ(lines[7], "-1");
}

// Line 4 holds the OMM forms as 1 to 4, numbers no file of the two older forms holds; a
// number of no form reads as NASA 2-Line, as a bad value always has.
TEST(ReadConfig, LineFourHoldsEachOutputFormatAndReadsItBack) {
  TempDir dir;
  const std::pair<std::string, OutputFormat> lines[] = {
      {" 0", OutputFormat::kNasa}, {"-1", OutputFormat::kAmsat}, {" 1", OutputFormat::kCsv},
      {" 2", OutputFormat::kJson}, {" 3", OutputFormat::kXml},   {" 4", OutputFormat::kKvn},
      {" 5", OutputFormat::kNasa}, {"-2", OutputFormat::kNasa},
  };
  for (const auto& [line, format] : lines) {
    WriteConfigFile({{4, line}});
    // A new state for each line, so that a format read in the round before can't pass for the
    // result of this one.
    StartedState state;
    ReadConfig(state.options, state.config, state.run);
    EXPECT_EQ(state.config.output_format, format) << line;
    ASSERT_EQ(WriteConfig(state.config), 0);
    // A number that names a format is saved exactly as it was read. 5 and -2 were read as NASA, so
    // the save writes the 0 of that format.
    EXPECT_EQ(ReadLines("QUARVO.CFG")[3], line == " 5" || line == "-2" ? " 0" : line);
  }
}

TEST(WriteConfig, TheWrittenFileReadsBackToTheSameValues) {
  TempDir dir;
  const Config written = SampleConfig();
  ASSERT_EQ(WriteConfig(written), 0);
  AppState state;  // as the editor's save leaves it: names in force cleared
  state.config.log_file.clear();
  ReadConfig(state.options, state.config, state.run);
  const Config& read = state.config;
  EXPECT_EQ(read.utc_offset, written.utc_offset);
  EXPECT_EQ(read.input_file, written.input_file);
  EXPECT_EQ(read.output_file, written.output_file);
  EXPECT_EQ(read.output_format, written.output_format);
  EXPECT_EQ(read.epoch_day_extension, written.epoch_day_extension);
  EXPECT_EQ(read.log_file, written.log_file);
  EXPECT_EQ(read.select_file, written.select_file);
  EXPECT_EQ(read.select_active, written.select_active);
  EXPECT_EQ(read.limits.min_mean_motion, written.limits.min_mean_motion);
  EXPECT_EQ(read.limits.max_mean_motion, written.limits.max_mean_motion);
  EXPECT_EQ(read.limits.min_inclination, written.limits.min_inclination);
  EXPECT_EQ(read.limits.max_inclination, written.limits.max_inclination);
  EXPECT_EQ(read.colors.main.fg, 14);
  EXPECT_EQ(read.colors.main.bg, 1);
  EXPECT_EQ(read.colors.menu.fg, 11);
  EXPECT_EQ(read.colors.menu.bg, 3);
  EXPECT_EQ(read.colors.border.fg, 12);
  EXPECT_EQ(read.colors.border.bg, 4);
  // The sample never sets this value. It is derived while reading, from the main foreground: 14 +
  // 16 = 30.
  EXPECT_EQ(state.config.colors.blink, 30);
}

TEST(WriteConfig, ReplacesTheOldFileAndLeavesNothingElseBehind) {
  TempDir dir;
  // The old file has a lower-case name. The save has to replace that very file, since on a file
  // system that tells case apart a new QUARVO.CFG beside it would leave two.
  WriteFile("quarvo.cfg", Crlf({"old"}));
  ASSERT_EQ(WriteConfig(SampleConfig()), 0);
  EXPECT_EQ(ReadLines("quarvo.cfg").size(), 18u);
  EXPECT_EQ(ReadLines("quarvo.cfg")[1], "C:\\DATA\\ELEMENTS.TLE");
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  // One entry means that the old file was replaced under its own name and that no temporary file
  // remains.
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace quarvo
