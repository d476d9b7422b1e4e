/*
 * Runs the whole program start with a given command line and checks the exit status, the state,
 * the screens and the log. StartRun supplies a temporary folder, a harness with scripted keys and
 * a recorder that notes the feature calls instead of doing their work. Files and keys have to be
 * prepared before Start, which returns the exit status once the program has ended. Seen(n) and
 * SeenText(n, ...) show the screen when key n, counted from 0, was read, so each pause before the
 * main menu shifts the menu's snapshot by one.
 */
#include "program/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "program/command_line.h"
#include "screen/keys.h"
#include "services/log_file.h"
#include "support/harness.h"
#include "support/shell_harness.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::FeatureRecorder;
using testing::ReadLines;
using testing::SampleLines;
using testing::ShellHarness;
using testing::TempDir;
using testing::WriteFile;

const std::vector<std::string> kFooter{"", "    end of Log File"};

void WriteConfigFile(const std::map<int, std::string>& filled) {
  std::vector<std::string> lines(18);
  for (const auto& [number, text] : filled) lines[static_cast<std::size_t>(number - 1)] = text;
  WriteFile("QUARVO.CFG", Crlf(lines));
}

// The order of the members matters: recorder is built from h.state, so h must be declared before
// it.
struct StartRun {
  TempDir dir;
  ShellHarness h;
  FeatureRecorder recorder{h.state};
  int Start(std::string_view tail) {
    return h.RunUntilExit([&] { StartProgram(h.options, h.state, h.screen, recorder.features, tail); });
  }
};

TEST(SplitCommandLine, SplitsAtBlanksAndTabsIntoAtMostTenWords) {
  // Runs of blanks and tabs count as one separator, and those at either end produce no empty
  // words. Case and the leading mark are kept as typed.
  EXPECT_EQ(SplitCommandLine("  /Iabc.tle\t\t/O  -p "), (std::vector<std::string>{"/Iabc.tle", "/O", "-p"}));
  EXPECT_EQ(SplitCommandLine(""), std::vector<std::string>{});
  EXPECT_EQ(SplitCommandLine("1 2 3 4 5 6 7 8 9 10 /X 12"),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(StartProgram, AnEleventhWordIsIgnored) {
  StartRun run;
  // The missing configuration file causes a pause, and that pause is what reads this key.
  run.h.Keys({keys::kEsc});
  EXPECT_EQ(run.Start("a b c d e f g h i j /X"), 0);
  EXPECT_FALSE(run.h.options.config_bypass);  // /X was not applied: the interactive start ran
  EXPECT_EQ(run.h.SeenText(0, 12, 27, 26), "MISSING CONFIGURATION FILE");
}

// The switches as they are typed, seen through the bypass (/X), which reads nothing.
TEST(StartProgram, AppliesTheSwitchesInEitherCaseAndWithEitherMark) {
  struct Case {
    std::string tail;
    std::function<void(const AppState&)> check;
  };
  // The switches apply from left to right and a later one overrides an earlier one: /A followed by
  // /N ends with the NASA format. A word without a mark is skipped, and "--quieter" does not count
  // as "--quiet".
  const Case cases[] = {
      {"/X /iabc.tle", [](const AppState& s) { EXPECT_EQ(s.config.input_file, "ABC.TLE"); }},
      {"/X -p", [](const AppState& s) { EXPECT_TRUE(s.options.automated); }},
      {"/X /E",
       [](const AppState& s) {
         // A bare /E asks for the run with offset 0; with a number behind it, as in /E-5, that
         // number becomes the offset.
         EXPECT_TRUE(s.options.epoch_day_run);
         EXPECT_EQ(s.config.utc_offset, 0.0f);
       }},
      {"/X /E-5", [](const AppState& s) { EXPECT_EQ(s.config.utc_offset, -5.0f); }},
      {"/X /e5.5", [](const AppState& s) { EXPECT_EQ(s.config.utc_offset, 5.5f); }},
      {"/X /Oa.tle /ob.tle -lrun.log",
       [](const AppState& s) {
         // The second /O wins, and file names are stored in upper case whatever was typed.
         EXPECT_EQ(s.config.output_file, "B.TLE");
         EXPECT_EQ(s.config.log_file, "RUN.LOG");
       }},
      {"/X /A", [](const AppState& s) { EXPECT_EQ(s.config.output_format, OutputFormat::kAmsat); }},
      {"/X /A /N", [](const AppState& s) { EXPECT_EQ(s.config.output_format, OutputFormat::kNasa); }},
      {"/X word /K /Z", [](const AppState& s) { EXPECT_EQ(s.options.plus_value, 2); }},
      {"/X --quiet", [](const AppState& s) { EXPECT_TRUE(s.options.quiet); }},
      {"/X -q", [](const AppState& s) { EXPECT_TRUE(s.options.quiet); }},
      {"/X --quieter /P", [](const AppState& s) { EXPECT_FALSE(s.options.quiet); }},
      // Without an unattended run to take them, "-" names a file.
      {"/X /P /I- /O-",
       [](const AppState& s) {
         EXPECT_EQ(s.config.input_file, "-");
         EXPECT_EQ(s.config.output_file, "-");
         EXPECT_TRUE(s.config.epoch_day_extension);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    StartRun run;
    run.h.Keys({keys::kEsc});
    EXPECT_EQ(run.Start(c.tail), 0);
    // The bypass opens the menu even when /P is among the words, so the first key is read there
    // and one Esc is enough to end each case.
    EXPECT_EQ(run.h.SeenText(0, 4, 35, 9), "MAIN MENU");
    c.check(run.h.state);
  }
}

TEST(StartProgram, BypassOpensTheMainMenuWithNothingLoadedAndNoLogHeader) {
  StartRun run;
  // The configuration and the element file both exist here, so the count of 0 and the default
  // colours below show that neither was read.
  WriteConfigFile({{2, "CFG.TLE"}, {13, "14"}, {14, "1"}});
  WriteFile("ABC.TLE", Crlf(SampleLines(3)));
  const std::string earlier = testing::LogTitle("01-02-2027");
  WriteFile("QUARVO.LOG", Crlf({earlier, "earlier report"}));
  run.h.Keys({keys::kEsc});
  EXPECT_EQ(run.Start("/X /P /Iabc.tle"), 0);
  EXPECT_EQ(run.h.state.run.element_count, 0);
  EXPECT_EQ(run.h.SeenText(0, 4, 35, 9), "MAIN MENU");
  EXPECT_EQ(run.h.SeenText(0, 22, 27, 11), "ABC.TLE (0)");
  EXPECT_EQ(run.h.Seen(0).CellAt(8, 22).fg, 7);  // the file's colours were not read
  // With no new header the earlier log is kept and the footer is appended after an empty line. An
  // interactive start replaces the old log instead.
  EXPECT_EQ(ReadLines("QUARVO.LOG"), (std::vector<std::string>{earlier, "earlier report", "", "    end of Log File"}));
  EXPECT_TRUE(run.recorder.calls.empty());
  EXPECT_TRUE(run.h.state.run.config_read);  // the configuration editor starts without reading the file
}

TEST(StartProgram, WithoutAConfigurationFilePausesThenUsesTheDefaults) {
  StartRun run;
  // The "x" ends the pause and Esc leaves the main menu, so snapshot 0 is the pause and snapshot 1
  // the menu.
  run.h.Keys({"x", keys::kEsc});
  EXPECT_EQ(run.Start("/A"), 0);
  const Screen& pause = run.h.Seen(0);
  // Checks all 25 rows, so that nothing but the message and the key prompt may be on the pause
  // screen.
  for (int r = 1; r <= 25; ++r) {
    std::string expected = r == 12   ? std::string(26, ' ') + "MISSING CONFIGURATION FILE"
                           : r == 23 ? std::string(29, ' ') + "Any Key to Continue"
                                     : "";
    EXPECT_EQ(TrimRight(pause.Row(r)), expected) << "row " << r;
  }
  EXPECT_EQ(pause.CellAt(23, 30).fg, 7);  // not blinking
  EXPECT_EQ(pause.CellAt(23, 30).bg, 0);
  EXPECT_EQ(run.h.SeenText(1, 4, 35, 9), "MAIN MENU");
  EXPECT_EQ(run.h.state.config.output_format, OutputFormat::kAmsat);
  EXPECT_TRUE(run.h.state.config.epoch_day_extension);
  EXPECT_EQ(run.h.state.config.limits.min_mean_motion, "");
  EXPECT_FALSE(run.h.state.run.config_read);  // so the configuration editor reads it first
}

TEST(StartProgram, WritesTheLogHeaderWithTheDateFromColumn67AndTheFooterAfterAnEmptyLine) {
  StartRun run;
  WriteConfigFile({});
  // The log of an earlier run is replaced by the new header.
  WriteFile("QUARVO.LOG", Crlf({"   Quarvo 1.8" + std::string(53, ' ') + "01-20-2018", "    a report"}));
  run.h.Keys({"0"});
  EXPECT_EQ(run.Start(""), 0);
  std::vector<std::string> log = ReadLines("QUARVO.LOG");
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "   Quarvo 1.8" + std::string(53, ' ') + "01-21-2018");
  // Three blanks, the ten characters of "Quarvo 1.8" and 53 blanks make 66, so the date begins at
  // offset 66, which is column 67.
  EXPECT_EQ(log[0].find("01-21-2018"), 66u);
  EXPECT_EQ(log[1], SeparatorLine());
  EXPECT_EQ(log[2], "");
  EXPECT_EQ(log[3], "    end of Log File");
}

TEST(StartProgram, LimitsFromTheConfigurationFileBecomeTheOriginalDefaults) {
  StartRun run;
  WriteConfigFile({{9, "12"}, {10, ""}, {11, "30.5"}, {12, ""}});
  run.h.Keys({keys::kEsc});
  EXPECT_EQ(run.Start(""), 0);
  EXPECT_EQ(run.h.state.selection.original_limits.min_mean_motion, "12");
  EXPECT_EQ(run.h.state.selection.original_limits.max_mean_motion, "17");
  EXPECT_EQ(run.h.state.selection.original_limits.min_inclination, "30.5");
  EXPECT_EQ(run.h.state.selection.original_limits.max_inclination, "152");
  EXPECT_TRUE(run.h.state.run.config_read);
}

TEST(StartProgram, LoadsTheInputFileNamedInTheConfigurationAndShowsItsCount) {
  StartRun run;
  WriteConfigFile({{2, "ELEMENTS.TLE"}, {13, "14"}, {14, "1"}, {15, "11"}, {16, "3"}, {17, "12"}, {18, "4"}});
  // The file's name is in lower case while the configuration has it in upper case: the lookup must
  // find it regardless of case. SampleLines(5) gives five element sets, not five lines.
  WriteFile("elements.tle", Crlf(SampleLines(5)));
  run.h.Keys({keys::kEsc});
  EXPECT_EQ(run.Start(""), 0);
  EXPECT_EQ(run.h.state.run.element_count, 5);
  EXPECT_EQ(run.h.SeenText(0, 22, 27, 16), "ELEMENTS.TLE (5)");
  EXPECT_EQ(run.h.Seen(0).CellAt(22, 27).fg, 12);
  EXPECT_EQ(run.h.Seen(0).CellAt(22, 27).bg, 3);
}

TEST(StartProgram, AnInteractiveStartLoadsAFileNamedDash) {
  StartRun run;
  WriteConfigFile({});
  WriteFile("-", Crlf(SampleLines(5)));
  run.h.Keys({keys::kEsc});
  EXPECT_EQ(run.Start("/I- /O- --quiet"), 0);
  EXPECT_EQ(run.h.state.run.element_count, 5);
  EXPECT_EQ(run.h.SeenText(0, 22, 27, 5), "- (5)");
  EXPECT_EQ(run.h.state.config.output_file, "-");
  // Neither --quiet nor "-" as the output name suppresses the final screen of an interactive run.
  EXPECT_TRUE(run.h.state.PrintsFinalScreen());
}

TEST(StartProgram, NoColorInTheEnvironmentStartsInMonochromeAsSlashMDoes) {
  const std::map<int, std::string> coloured{{13, "14"}, {14, "1"}, {15, "11"}, {16, "3"}, {17, "12"}, {18, "4"}};
  struct Case {
    const char* no_color;  // nullptr: not set
    ColorPair main;
    int border_fg;
  };
  // Any non-empty value selects monochrome, whatever it says. An empty one counts as not set, so
  // the file's colours apply: 14 on 1 for the main pair and 12 for the frame.
  const Case cases[] = {{"1", {7, 0}, 7}, {"anything", {7, 0}, 7}, {"", {14, 1}, 12}, {nullptr, {14, 1}, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no_color == nullptr ? "not set" : c.no_color);
    StartRun run;
    if (c.no_color != nullptr) ::setenv("NO_COLOR", c.no_color, 1);
    WriteConfigFile(coloured);
    run.h.Keys({keys::kEsc});
    EXPECT_EQ(run.Start(""), 0);
    EXPECT_EQ(run.h.state.config.colors.main, c.main);
    EXPECT_EQ(run.h.Seen(0).CellAt(1, 1).fg, c.border_fg);  // the frame
  }
  ::unsetenv("NO_COLOR");
}

TEST(StartProgram, ABadInputNameShowsBothPausesAndOpensTheMenuWithoutAFile) {
  StartRun run;
  // An empty configuration file is enough to avoid the missing-file pause, so snapshots 0 and 1
  // are the two pauses about the name.
  WriteConfigFile({});
  run.h.Keys({"x", "x", keys::kEsc});
  EXPECT_EQ(run.Start("/IA*B.TLE"), 0);
  EXPECT_EQ(run.h.SeenText(0, 12, 32, 16), "MISSING FILENAME");
  EXPECT_EQ(run.h.SeenText(1, 12, 32, 12), "BAD FILENAME");
  // 23 is the 7 of a steady pause plus 16 for blinking.
  EXPECT_EQ(run.h.Seen(1).CellAt(23, 30).fg, 23);  // blinking
  EXPECT_EQ(run.h.SeenText(2, 4, 35, 9), "MAIN MENU");
  EXPECT_EQ(run.h.state.config.input_file, "");
}

// Looks for a row that held this text alone, starting at the 1-based column col. The whole row
// must match, with nothing after the text. It serves for progress messages, which are gone again
// before a key is read and so appear in no snapshot.
bool WasShown(const std::vector<std::string>& shown, int col, const std::string& text) {
  std::string row = std::string(static_cast<std::size_t>(col - 1), ' ') + text;
  return std::find(shown.begin(), shown.end(), row) != shown.end();
}

TEST(StartProgram, SCountsTheSelectFileAtOnceUnderLoadingSelectFile) {
  StartRun run;
  WriteFile("amateur.sel", Crlf({"14781:UOSAT 2", "20442:LUSAT", "22825:EYESAT-1"}));
  // The row to watch has to be chosen before the start, because the message comes and goes while
  // the program runs.
  run.h.terminal.watched_row = 11;
  run.h.Keys({keys::kEsc});
  EXPECT_EQ(run.Start("/X /Samateur.sel"), 0);
  EXPECT_TRUE(WasShown(run.h.terminal.shown, 28, "LOADING SELECT FILE"));
  // Even under /X, which leaves the element file unread, a select file named by /S is read and its
  // three lines counted.
  EXPECT_EQ(run.h.state.run.select_count, 3);
  EXPECT_EQ(run.h.SeenText(0, 23, 27, 15), "AMATEUR.SEL (3)");
}

TEST(StartProgram, AMissingSelectFileAtTheInteractiveStartIsLoggedAndEndsWithTheStartError) {
  StartRun run;
  WriteConfigFile({{2, "ELEMENTS.TLE"}, {7, "NONE.SEL"}});
  WriteFile("ELEMENTS.TLE", Crlf(SampleLines(3)));
  run.h.terminal.watched_row = 12;
  EXPECT_EQ(run.Start(""), 1);
  EXPECT_TRUE(WasShown(run.h.terminal.shown, 28, "CHECKING DATA FILE FORMAT"));
  // The element sets were loaded before the select file failed, so their count is already in the
  // state when the run ends.
  EXPECT_EQ(run.h.state.run.element_count, 3);
  std::vector<std::string> log = ReadLines("QUARVO.LOG");
  ASSERT_EQ(log.size(), 3u);  // header, separator, the failure; no footer
  EXPECT_EQ(log[2], "    FAILED to LOAD (Select File either BAD or Does Not exist)");
  EXPECT_EQ(run.h.Text(7, 1, 57), "                   ERROR  !!  ERROR  !!  ERROR  !!  ERROR");
}

TEST(StartProgram, AutomatedRunLoadsUnderLoadingSatelliteElementsThenCorrectsAndWrites) {
  StartRun run;
  WriteFile("ABC.TLE", Crlf(SampleLines(3)));
  run.h.terminal.watched_row = 11;
  EXPECT_EQ(run.Start("/P /V /Iabc.tle"), 0);
  EXPECT_TRUE(WasShown(run.h.terminal.shown, 28, "LOADING SATELLITE ELEMENTS"));
  // The last content of the row is empty: the loading message was cleared after use.
  EXPECT_EQ(run.h.terminal.shown.back(), "");
  // The loaded sets are the whole file, so the table is kept for the selective output to take.
  EXPECT_EQ(run.recorder.calls, (std::vector<std::string>{"correct loaded", "analyse YES 1000 loaded"}));
  EXPECT_EQ(run.h.state.run.element_count, 3);
  // No configuration file exists here, yet an automated run must not stop at the pause that an
  // interactive one shows.
  EXPECT_EQ(run.h.terminal.polls(), 0);  // no key is asked for
  std::vector<std::string> log = ReadLines("QUARVO.LOG");
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[2], "    AUTOMATED PROCESSING RUN");
  EXPECT_EQ(log[4], "    end of Log File");
}

TEST(StartProgram, EndsWithTheStatusOfEachEnding) {
  struct Case {
    std::string tail;
    int status;
    int row;
    std::string text;
  };
  // The /X case reaches the main menu with no key scripted and must still end with status 0. /P
  // without an input file ends with status 1 and the error screen.
  const Case cases[] = {
      {"/X", 0, 1, "Thank you for using Quarvo!"},
      {"/H", 0, 1, "Quarvo 1.8"},
      {"-?", 0, 3, "Usage:"},
      {"/P", 1, 7, "                   ERROR  !!  ERROR  !!  ERROR  !!  ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    StartRun run;
    EXPECT_EQ(run.Start(c.tail), c.status);
    // Only as many characters as the expected text has are compared, so the row may go on after
    // it.
    EXPECT_EQ(run.h.Text(c.row, 1, static_cast<int>(c.text.size())), c.text);
  }
}

TEST(StartProgram, ConversionRunTakesTheDefaultOutputName) {
  StartRun run;
  // ABC.TLE is not created in this test: the start passes a conversion to its feature without
  // needing the input file, and neither correction nor analysis is called.
  EXPECT_EQ(run.Start("/C /Iabc.tle"), 0);
  EXPECT_EQ(run.recorder.calls, (std::vector<std::string>{"convert loaded"}));
  EXPECT_EQ(run.h.state.config.output_file, "OUTPUT.TLE");
}

}  // namespace
}  // namespace quarvo
