// The files in use in an interactive run: every place that sets a file name refuses a name
// that would make one file stand for two, says why on the screen and in the log, and keeps
// the name in force; the writers leave such a file as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "feature_table.h"
#include "program/config_editor.h"
#include "program/startup.h"
#include "screen/keys.h"
#include "services/load_input.h"
#include "services/log_file.h"
#include "support/harness.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::ReadFile;
using testing::ReadLines;
using testing::SampleLines;
using testing::TempDir;
using testing::WriteFile;

// The 18 lines of a configuration naming the input EL.TLE and the log `log`.
std::string Config(const std::string& log = "QUARVO.LOG") {
  return Crlf(
      {" 0", "EL.TLE", "OUTPUT.TLE", " 0", "-1", log, "", " 0", "", "", "", "", " 7", " 0", " 7", " 0", " 7", " 0"});
}

// Whether any screen the user waited at, or the last one, shows `text`.
bool Shown(const testing::Harness& h, const std::string& text) {
  auto shows = [&](const Screen& screen) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (testing::Harness::TextOf(screen, row, 1, Screen::kCols).find(text) != std::string::npos) return true;
    }
    return false;
  };
  return shows(h.screen) || std::any_of(h.terminal.seen.begin(), h.terminal.seen.end(), shows);
}

// Menu keys, then `answer` typed and ended by Enter.
void Answer(testing::Harness& h, std::initializer_list<std::string> keys, std::string_view answer) {
  h.Keys(keys);
  h.TypeLine(answer);
}

// The log of this run holds `line`.
bool Logged(const std::string& line, const std::string& log = "QUARVO.LOG") {
  const std::vector<std::string> lines = ReadLines(log);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(FilesInUse, TheFileUtilitiesRefuseANameThatIsAFileInUse) {
  TempDir dir;
  WriteFile("QUARVO.CFG", Config());
  WriteFile("EL.TLE", Crlf(SampleLines(3)));
  WriteFile("NOTES.TXT", "my own notes\r\n");
  testing::Harness h;
  struct Case {
    const char* item;
    const char* name;
    const char* refusal;
  };
  const Case cases[] = {
      {"3", "NOTES.TXT", "NOTES.TXT is neither empty nor a Quarvo log -- Log File Name not changed"},
      {"3", "quarvo.cfg", "QUARVO.CFG is the configuration file -- Log File Name not changed"},
      {"1", "quarvo.log", "QUARVO.LOG is the log file of this run -- Input Data File not loaded"},
      {"2", "./QUARVO.LOG", "./QUARVO.LOG is the log file of this run -- Select File not loaded"},
      {"4", "QUARVO.LOG", "QUARVO.LOG is the log file of this run -- Output File Name not changed"},
      {"5", "EL.TLE", "EL.TLE is the input file -- Select File not created"},
      {"5", "SATNAME.DAT", "SATNAME.DAT is the name file -- Select File not created"},
  };
  h.Keys({"5"});
  for (const Case& c : cases) {
    Answer(h, {c.item}, c.name);
    h.Keys({" "});  // the refusal waits for a key
  }
  // A new log name is taken; the log begun under it starts with the title line.
  Answer(h, {"3"}, "NEW.LOG");
  h.Keys({"0", "0"});
  std::string message;
  EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), "", message), 0) << message;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EXPECT_TRUE(Shown(h, c.refusal));
    EXPECT_TRUE(Logged("    " + std::string(c.refusal)));
  }
  EXPECT_EQ(ReadFile("NOTES.TXT"), "my own notes\r\n");
  EXPECT_EQ(ReadLines("EL.TLE"), SampleLines(3));
  EXPECT_FALSE(testing::FileExists("SATNAME.DAT"));
  const std::vector<std::string> log = ReadLines("NEW.LOG");
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], ReadLines("QUARVO.LOG")[0]);
  EXPECT_EQ(log[3], "    end of Log File");
}

TEST(FilesInUse, TheConfigurationEditorRefusesALogNameThatIsAFileInUse) {
  TempDir dir;
  WriteFile("QUARVO.CFG", Config());
  WriteFile("EL.TLE", Crlf(SampleLines(3)));
  testing::Harness h;
  h.Keys({"5", "8"});
  // Row 9, the log: the input, then QUARVO.CFG; row 5, the input: the log. Then save.
  for (int down = 4; down < 9; ++down) h.Keys({keys::kDown});
  Answer(h, {keys::kEnter}, "el.tle");
  h.Keys({" ", keys::kUp});
  Answer(h, {keys::kEnter}, "QUARVO.CFG");
  h.Keys({" "});
  for (int up = 10; up > 5; --up) h.Keys({keys::kUp});
  Answer(h, {keys::kEnter}, "QUARVO.LOG");
  h.Keys({" ", "S", keys::kEsc, "0", "0"});
  std::string message;
  EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), "", message), 0) << message;
  EXPECT_TRUE(Shown(h, " EL.TLE is the input file "));
  EXPECT_TRUE(Shown(h, " QUARVO.CFG is the configuration file "));
  EXPECT_TRUE(Shown(h, " QUARVO.LOG is the log file of this run "));
  EXPECT_TRUE(Logged("    EL.TLE is the input file -- not taken"));
  const std::vector<std::string> saved = ReadLines("QUARVO.CFG");
  ASSERT_EQ(saved.size(), 18u);
  EXPECT_EQ(saved[1], "EL.TLE");
  EXPECT_EQ(saved[5], "QUARVO.LOG");
  EXPECT_EQ(ReadLines("EL.TLE"), SampleLines(3));
}

// A QUARVO.CFG read while the program runs does not make a user's file the log.
TEST(FilesInUse, ALogNameReadFromTheConfigurationFileThatIsNoLogIsNotTaken) {
  TempDir dir;
  WriteFile("QUARVO.CFG", Config("NOTES.TXT"));
  WriteFile("NOTES.TXT", "my own notes\r\n");
  testing::Harness h;
  h.state.run.config_read = false;  // the editor reads the file first, as after /X
  h.Keys({" ", keys::kEsc});
  ConfigEditor(h.state.options, h.state.config, h.state.run, h.state.files, h.screen);
  EXPECT_EQ(h.state.config.log_file, "QUARVO.LOG");
  EXPECT_TRUE(Shown(h, " Log NOTES.TXT is neither empty nor a Quarvo log "));
  EXPECT_EQ(ReadFile("NOTES.TXT"), "my own notes\r\n");
  EXPECT_TRUE(Logged("    Log NOTES.TXT is neither empty nor a Quarvo log -- not taken"));
}

// The start creates the log anew only over an empty file or a log: a QUARVO.CFG in a
// downloaded folder cannot empty a file of the user's.
TEST(FilesInUse, TheStartDoesNotCreateTheLogOverAFileThatIsNoLog) {
  TempDir dir;
  WriteFile("notes.txt", "my own notes\r\n");
  std::filesystem::create_directory("download");
  std::filesystem::current_path("download");
  WriteFile("QUARVO.CFG", Config("../notes.txt"));
  testing::Harness h;
  std::string message;
  const int status = RunProgram(h.screen, MakeFeatures(), "", message);
  std::filesystem::current_path("..");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "Quarvo: ../notes.txt: neither empty nor a Quarvo log, not used as the log");
  EXPECT_EQ(h.TrimmedRow(11), "  LOG FILE NOT CREATED");
  EXPECT_EQ(h.TrimmedRow(13), "  ../notes.txt is neither empty nor a Quarvo log and stays as it is.");
  EXPECT_EQ(ReadFile("notes.txt"), "my own notes\r\n");
}

// The interactive correction never writes its copy over a file in use: an input named
// FIXCHECK.TLE stays as it is (interactively the input is never changed), and a select file
// of that name is not deleted when nothing needed correcting.
TEST(FilesInUse, TheCorrectedCopyIsNeverWrittenOverAFileInUse) {
  TempDir dir;
  std::vector<std::string> wrong = SampleLines(3);
  wrong[1][68] = wrong[1][68] == '0' ? '1' : '0';
  WriteFile("FIXCHECK.TLE", Crlf(wrong));
  const Features features = MakeFeatures();
  testing::Harness h;
  h.state.config.input_file = "fixcheck.tle";
  h.Keys({" ", " ", " "});
  features.correct_checksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  EXPECT_EQ(ReadLines("FIXCHECK.TLE"), wrong);
  EXPECT_FALSE(testing::FileExists("FIXCHECK.BAK"));
  EXPECT_TRUE(Shown(h, "FAILED to WRITE FIXCHECK.TLE (the input file)"));
  EXPECT_TRUE(Logged("    FAILED to WRITE FIXCHECK.TLE (the input file)"));

  WriteFile("FIXCHECK.TLE", "25544:ISS\r\n");
  WriteFile("EL.TLE", Crlf(SampleLines(3)));
  testing::Harness clean;
  clean.state.config.input_file = "EL.TLE";
  clean.state.config.select_file = "FIXCHECK.TLE";
  clean.Keys({" ", " "});
  features.correct_checksums(clean.state.options, clean.state.config, clean.state.run, clean.state.files,
                             clean.state.table, clean.screen);
  EXPECT_EQ(ReadFile("FIXCHECK.TLE"), "25544:ISS\r\n");
}

// A file loaded by the file utilities that is named FIXED.TLE and needs the repair is not
// repaired over itself: the menu goes on without a loaded file.
TEST(FilesInUse, TheRepairDoesNotWriteOverAnInputNamedFixedTle) {
  TempDir dir;
  std::vector<std::string> stray = SampleLines(3);
  stray.insert(stray.begin(), "stray line");
  WriteFile("FIXED.TLE", Crlf(stray));
  testing::Harness h;
  h.state.config.input_file = "FIXED.TLE";
  h.Keys({" "});
  LoadElementFile(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
  EXPECT_EQ(ReadLines("FIXED.TLE"), stray);
  EXPECT_FALSE(testing::FileExists("FAILED.TXT"));
  EXPECT_EQ(h.state.config.input_file, "");
  EXPECT_EQ(h.state.run.element_count, 0);
  EXPECT_TRUE(Logged("    FAILED to WRITE FIXED.TLE (the input file)"));
  EXPECT_EQ(h.state.run.job_failure, "FIXED.TLE: in use as the input file, not written");
}

// A repair the file utilities could not write is not followed by loading FIXED.TLE, which
// is then not this load's repair (here an older one, kept because FAILED.TXT is the select
// file).
TEST(FilesInUse, ARefusedRepairIsNotFollowedByAnOlderFixedTle) {
  TempDir dir;
  std::vector<std::string> stray = SampleLines(3);
  stray.insert(stray.begin(), "stray line");
  WriteFile("BAD.TLE", Crlf(stray));
  WriteFile("FIXED.TLE", Crlf(SampleLines(2)));
  WriteFile("FAILED.TXT", "25544:ISS\r\n");
  WriteFile("QUARVO.CFG", Crlf({" 0", "", "OUTPUT.TLE", " 0", "-1", "QUARVO.LOG", "FAILED.TXT", " 0", "", "", "", "",
                                " 7", " 0", " 7", " 0", " 7", " 0"}));
  testing::Harness h;
  Answer(h, {"5", "1"}, "BAD.TLE");
  h.Keys({" ", "0", "0"});
  std::string message;
  EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), "", message), 0) << message;
  EXPECT_EQ(ReadLines("FIXED.TLE"), SampleLines(2));
  EXPECT_EQ(ReadFile("FAILED.TXT"), "25544:ISS\r\n");
  EXPECT_TRUE(Logged("    FAILED to WRITE FAILED.TXT (the select file)"));
  EXPECT_FALSE(Shown(h, "FIXED.TLE (2)"));
}

// A log this run made is a log the next run may create anew; so is one /X started.
TEST(FilesInUse, ALogStartedUnderANewNameBeginsWithTheTitleLine) {
  TempDir dir;
  testing::Harness h;
  h.Keys({keys::kEsc});
  std::string message;
  EXPECT_EQ(RunProgram(h.screen, MakeFeatures(), "/X", message), 0);
  const std::vector<std::string> log = ReadLines("QUARVO.LOG");
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "   Quarvo 1.8" + std::string(53, ' ') + "01-21-2018");
  EXPECT_EQ(log[1], SeparatorLine());
  EXPECT_FALSE(LogNameRefusal(h.state.files, "QUARVO.LOG"));
}

}  // namespace
}  // namespace quarvo
