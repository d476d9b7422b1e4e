/*
 * Runs the creation of a select file from a loaded table, with scripted keys in place of a user. A
 * test loads sets, queues the keys and calls Run, then checks the count handed back, the screens
 * at chosen keys, the select file and the log. A pick writes nothing by itself: the file appears
 * with S or G, while Q and Esc leave the disk as it was. The later tests cover the limit on picks,
 * a write that fails, and names that belong to other files in use.
 */
#include "tools/select_file_creation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/keys.h"
#include "services/log_file.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/test_sets.h"
#include "text/text.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// Holds the program state, screen and scripted terminal for one test. Load has to come before Run,
// and an option such as max_sets has to be set before Load, which creates the table with it. Keys
// and screens carry on across several Runs in a test, so the index given to Shot counts from the
// first key of the whole test.
class SelectFileCreationTest : public ::testing::Test {
 protected:
  SelectFileCreationTest() {
    // The pairs differ, so the color of a cell tells which one it came from: 14 on 4 is the menu
    // pair, and 11 is the border foreground.
    state.config.colors = ColorScheme{{7, 1}, {14, 4}, {11, 2}, 23};
    state.config.input_file = "IN.TLE";
    state.config.select_file = "NEW.SEL";
  }
  // The same sets go to the input file and to the table, and element_count is brought into line
  // with the table. Run works on the table; the file lets a test see that the input is left alone.
  void Load(const std::vector<SetFields>& sets) {
    WriteSets("IN.TLE", sets);
    state.table.Create(state.options.max_sets);  // the program's table holds the capacity in force
    for (std::size_t i = 0; i < sets.size(); ++i) {
      auto lines = SetLines(sets[i]);
      state.table.Add(ElementSet::From(lines[0], lines[1], lines[2]));
    }
    state.run.element_count = state.table.count();
  }
  void Keys(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) terminal.Push(key);
  }
  // Each character is a key of its own and Enter is one more, so a name of 40 characters uses 41
  // screens.
  void TypeLine(std::string_view text) {
    terminal.PushText(text);
    terminal.Push("\r");
  }
  // Hands back the number of picks made, also when the user quits without saving.
  int Run() { return CreateSelectFile(state.config, state.run, state.selection, state.files, state.table, screen); }
  const Screen& Shot(std::size_t k) { return h.Seen(k); }
  static std::string Text(const Screen& s, int row, int col, int length) {
    return Harness::TextOf(s, row, col, length);
  }
  // The set number shown when key `k` was read.
  int ShownSet(std::size_t k) { return std::stoi(Text(Shot(k), 18, 68, 5)); }
  std::vector<std::string> Log() { return ReadLines(state.config.log_file); }

  TempDir dir;
  Harness h;
  // These references point into h, so h has to be declared before them.
  AppState& state = h.state;
  Screen& screen = h.screen;
  ScriptedTerminal& terminal = h.terminal;
};

// Set i is named "SAT i" and has catalog number 20000 + i, so a line such as 20003:SAT 3 shows at
// once which set was picked.
std::vector<SetFields> Sats(int n) {
  std::vector<SetFields> sets;
  for (int i = 1; i <= n; ++i)
    sets.push_back({.name = "SAT " + std::to_string(i), .catalog = std::to_string(20000 + i)});
  return sets;
}

TEST_F(SelectFileCreationTest, TheScreenShowsTheSetAndItsPlaceInTheFile) {
  Load(Sats(3));
  state.run.select_count = 0;
  Keys({"N", "N", "Q"});
  EXPECT_EQ(Run(), 0);
  const Screen& first = Shot(0);
  EXPECT_EQ(Text(first, 4, 3, 35), "Satellite Select File Creation Menu");
  EXPECT_EQ(Text(first, 4, 55, 23), "\u2191\u2193 HOME END keys active");
  EXPECT_EQ(first.CellAt(4, 3).fg, 14);
  EXPECT_EQ(Text(first, 13, 4, 14), "(P)revious Set");
  EXPECT_EQ(Text(first, 15, 28, 24), "(G)et All Remaining Sets");
  EXPECT_EQ(Text(first, 13, 58, 21), "(Q)uit without Saving");
  EXPECT_EQ(Text(first, 14, 58, 11), "(S)ave File");
  EXPECT_EQ(Text(first, 20, 4, 21), "DEFAULT CONFIGURATION");
  EXPECT_EQ(Text(first, 6, 25, 44), Blanks(6) + "*** TOP OF FILE ***" + Blanks(19));
  EXPECT_EQ(Text(first, 18, 55, 17), "ELEMENT SET:  1  ");
  auto lines = FileLines(Sats(3));
  // Three lines for each set, the name first, so lines[1] and lines[2] are the two data lines of
  // set 1.
  EXPECT_EQ(Text(first, 8, 1, 45), Blanks(5) + FitWidth("SAT 1", 40));
  EXPECT_EQ(Text(first, 9, 1, 74), Blanks(5) + lines[1]);
  EXPECT_EQ(Text(first, 10, 1, 74), Blanks(5) + lines[2]);
  EXPECT_EQ(Text(first, 23, 27, 19), FitWidth("NEW.SEL (0)", 19));
  EXPECT_EQ(first.CellAt(23, 27).fg, 11);  // BorderColors foreground on MenuColors background
  EXPECT_EQ(first.CellAt(23, 27).bg, 4);
  // Set 2 of 3 is neither the first nor the last, so the TOP OF FILE note must be wiped and
  // nothing put in its place.
  EXPECT_EQ(Trim(Text(Shot(1), 6, 25, 44)), "");
  EXPECT_EQ(Text(Shot(1), 8, 6, 5), "SAT 2");
  EXPECT_EQ(Text(Shot(2), 6, 29, 22), "*** BOTTOM OF FILE ***");
  EXPECT_FALSE(FileExists("NEW.SEL"));
}

TEST_F(SelectFileCreationTest, KeysStepAndJumpBetweenTheSets) {
  Load(Sats(5));
  struct Step {
    std::string key;
    int shown_after;
  };
  // Steps stop at the ends: P on set 1 stays at 1 and N on set 5 stays at 5. Small letters work
  // like capitals. PgDn and PgUp must do nothing, although the scan code of PgDn is the letter Q,
  // which quits here.
  const std::vector<Step> steps = {
      {"P", 1}, {"T", 1}, {keys::kDown, 2}, {"n", 3},         {keys::kPgDn, 3}, {keys::kPgUp, 3}, {keys::kEnd, 5},
      {"N", 5}, {"B", 5}, {keys::kUp, 4},   {keys::kHome, 1}, {"b", 5},         {"t", 1},         {"X", 1},
  };
  for (const auto& step : steps) terminal.Push(step.key);
  Keys({keys::kEsc});
  EXPECT_EQ(Run(), 0);
  // Shot(0) precedes the first key, so the effect of key k is seen at k + 1. The closing Esc
  // provides the screen for the last step.
  for (std::size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(ShownSet(k + 1), steps[k].shown_after) << "after key " << k;
}

TEST_F(SelectFileCreationTest, OneSetIsTheBottomAndRepeatedAddsPickItAgain) {
  Load({{.name = "ONLY ONE", .catalog = " 1234"}});
  state.run.select_count = 0;
  // An add steps on to the next set, but on the last one it stays, so three adds pick the same set
  // three times.
  Keys({"A", "A", "a", "S"});
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(Text(Shot(0), 6, 29, 22), "*** BOTTOM OF FILE ***");
  EXPECT_EQ(Text(Shot(3), 23, 27, 11), "NEW.SEL (3)");
  EXPECT_EQ(state.run.select_count, 3);
  // The catalog number exactly as columns 3-7 hold it, the leading blank kept.
  EXPECT_EQ(ReadLines("NEW.SEL"), (std::vector<std::string>(3, " 1234:ONLY ONE")));
  // The log pads the name to forty characters, while the select file has it without trailing
  // blanks.
  const std::string logged = Blanks(10) + " 1234:" + FitWidth("ONLY ONE", 40);
  EXPECT_EQ(Log(), (std::vector<std::string>{"    The following Satellites were written to Select File", logged, logged,
                                             logged, SeparatorLine()}));
}

TEST_F(SelectFileCreationTest, GetAllRemainingPicksFromTheSetShownAndSavesWithoutAKey) {
  Load(Sats(4));
  // N shows set 2, A picks it and steps to set 3, and G picks 3 and 4, which makes three.
  Keys({"N", "A", "G"});
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(terminal.seen.size(), 3u);  // no key after G
  EXPECT_EQ(ReadLines("NEW.SEL"), (std::vector<std::string>{"20002:SAT 2", "20003:SAT 3", "20004:SAT 4"}));
  // The heading, three picks and the separator.
  EXPECT_EQ(Log().size(), 5u);

  // G on set 1: every set, no further key.
  Keys({"G"});
  // A new Run starts at set 1 with no picks, and its save replaces the file of the first. The
  // terminal has now seen four keys in all.
  EXPECT_EQ(Run(), 4);
  EXPECT_EQ(terminal.seen.size(), 4u);
  EXPECT_EQ(ReadLines("NEW.SEL"),
            (std::vector<std::string>{"20001:SAT 1", "20002:SAT 2", "20003:SAT 3", "20004:SAT 4"}));
}

TEST_F(SelectFileCreationTest, SaveOrQuitWithoutAFileToWrite) {
  Load(Sats(2));
  WriteFile("NEW.SEL", "older\r\n");
  // S without picks writes nothing and hands back 0; Q after picks hands back the count.
  Keys({"S"});
  EXPECT_EQ(Run(), 0);
  Keys({"A", "A", "Q"});
  EXPECT_EQ(Run(), 2);
  Keys({"A", keys::kEsc});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(ReadFile("NEW.SEL"), "older\r\n");
  EXPECT_FALSE(FileExists(state.config.log_file));
}

TEST_F(SelectFileCreationTest, ANewNameOfFortyIsKeptAndOneOfFortyOneRefused) {
  Load(Sats(2));
  const std::string forty(40, 'N');
  Keys({"E"});
  TypeLine(forty + "X");
  Keys({"E"});
  TypeLine(forty);
  Keys({"A", "S"});
  EXPECT_EQ(Run(), 1);
  // The refusal stood on the status box's top line when the next E was pressed.
  const std::size_t second_e = 1 + 42;
  EXPECT_EQ(Text(Shot(second_e), 17, 3, 56), " Name too Long - must be 40 characters or LESS try again");
  EXPECT_EQ(Text(Shot(second_e), 8, 6, 5), "SAT 1");
  // The prompt, then the frame line back once the name is taken.
  EXPECT_EQ(Text(Shot(second_e + 1), 17, 3, 27), "Enter new Satellite Name:? ");
  // After the second E come 40 characters and Enter, keys 44 to 84. The A that follows is key 85,
  // which is 43 + 1 + 41.
  const std::size_t after_name = second_e + 1 + 41;
  EXPECT_EQ(Text(Shot(after_name), 17, 1, 3), "\u250c\u2500\u2500");
  EXPECT_EQ(Text(Shot(after_name), 8, 6, 40), forty);
  // The new name goes into the table in memory, and from there into the select file.
  EXPECT_EQ(state.table.at(1).name, forty);
  EXPECT_EQ(ReadLines("NEW.SEL"), std::vector<std::string>{"20001:" + forty});
  EXPECT_EQ(TrimRight(state.table.at(2).name), "SAT 2");
  EXPECT_EQ(ReadLines("IN.TLE"), FileLines(Sats(2)));  // the input file keeps its names
}

TEST_F(SelectFileCreationTest, EscGivesUpTheNameEdit) {
  Load(Sats(1));
  Keys({"E", "Z", "Z", keys::kEsc, "A", "S"});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(ReadLines("NEW.SEL"), std::vector<std::string>{"20001:SAT 1"});
  // E, Z, Z and Esc are keys 0 to 3, so at key 4, the A, the frame line must already cover the
  // prompt.
  EXPECT_EQ(Text(Shot(4), 17, 1, 3), "\u250c\u2500\u2500");
}

TEST_F(SelectFileCreationTest, MoreThanAThousandPicksAreRefused) {
  Load(Sats(1));
  // There is one set, so the adds stay on it and each one counts. The last of them, number 1001,
  // is one more than fits.
  for (int i = 0; i < 1001; ++i) terminal.Push("A");
  Keys({"G", "S"});
  EXPECT_EQ(Run(), 1000);
  EXPECT_EQ(Text(Shot(1001), 18, 3, 38), "Select File full - 1000 Satellites at ");
  // G would normally save and return at once. Here it is refused and the tool goes on, so the S is
  // still needed to write the file.
  EXPECT_EQ(Text(Shot(1002), 18, 3, 38), "Select File full - 1000 Satellites at ");  // G refused too
  EXPECT_EQ(state.run.select_count, 1000);
  EXPECT_EQ(ReadLines("NEW.SEL").size(), 1000u);
}

TEST_F(SelectFileCreationTest, TheCapacityInForceHoldsMorePicksAndItsNumberIsTheLimitShown) {
  // Set before Load, which creates the table with this capacity; set afterwards it would not reach
  // the table.
  h.options.max_sets = 2500;
  Load(Sats(3));
  for (int i = 0; i < 2501; ++i) terminal.Push("A");
  Keys({"S"});
  EXPECT_EQ(Run(), 2500);
  // Keys count from 0, so Shot(2500) is the screen after 2500 adds, still without a message. The
  // next add is the first one refused.
  EXPECT_EQ(Text(Shot(2500), 18, 3, 38), "                                      ");  // pick 2500 still taken
  EXPECT_EQ(Text(Shot(2501), 18, 3, 38), "Select File full - 2500 Satellites at ");
  EXPECT_EQ(state.run.select_count, 2500);
  const std::vector<std::string> lines = ReadLines("NEW.SEL");
  ASSERT_EQ(lines.size(), 2500u);
  EXPECT_EQ(lines.back().substr(0, 5), "20003");  // the adds step down to the last set and stay
}

TEST_F(SelectFileCreationTest, AFailedSaveKeepsTheOlderFileAndIsReported) {
  Load(Sats(1));
  WriteFile("NEW.SEL", "older\r\n");
  for (int i = 0; i < 400; ++i) terminal.Push("A");
  // The Space answers the pause that reports the failure.
  Keys({"S", " "});
  {
    // 400 lines of at least 12 bytes are 4800, more than the 4096 allowed, so the write fails
    // partway. The braces lift the limit again before the checks.
    FileSizeLimit limit(4096);  // 400 lines of 12 bytes and more
    EXPECT_EQ(Run(), 400);
  }
  EXPECT_EQ(ReadFile("NEW.SEL"), "older\r\n");
  // The Space was the last key read, so the last screen seen is the pause with its message.
  const Screen& pause = terminal.seen.back();
  const std::string shown = Trim(Text(pause, 16, 1, 80));
  EXPECT_TRUE(shown.starts_with("FAILED to WRITE NEW.SEL (")) << shown;
  EXPECT_TRUE(shown.ends_with(") -- file left unchanged")) << shown;
  EXPECT_EQ(Text(pause, 24, 30, 20), "Any Key to Continue ");
  // The log gets the same message as the screen, indented by four, and no list of satellites,
  // since none were written.
  EXPECT_EQ(Log(), (std::vector<std::string>{"    " + shown, SeparatorLine()}));
}

// Writing the select file in use anew is this tool's job; no other file in use is written
// over: the input data file, the log, QUARVO.CFG, SATNAME.DAT, and a backup or FAILED.TXT
// this run has made.
TEST_F(SelectFileCreationTest, NoOtherFileInUseIsWrittenOver) {
  Load(Sats(1));
  state.files.Made(FileUse::kBackup, "IN.BAK");
  state.files.Made(FileUse::kUnplaced, "FAILED.TXT");
  struct Case {
    const char* name;
    const char* shown;  // "" when the file is written
  };
  // Most names here differ from the real file in case or carry a leading "./", so a plain
  // comparison of the strings would miss them.
  const Case cases[] = {
      {"in.tle", "in.tle not written -- it is the input file"},
      {"QUARVO.LOG", "QUARVO.LOG not written -- it is the log file of this run"},
      {"quarvo.cfg", "quarvo.cfg not written -- it is the configuration file"},
      {"./SATNAME.DAT", "./SATNAME.DAT not written -- it is the name file"},
      {"in.bak", "in.bak not written -- it is a backup made in this run"},
      {"failed.txt", "failed.txt not written -- it is the unplaced lines of this run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, so that text the log gained in one round does not carry over
    // into the next.
    for (const char* name : {"QUARVO.LOG", "QUARVO.CFG", "SATNAME.DAT", "IN.BAK", "FAILED.TXT"}) {
      WriteFile(name, "kept\r\n");
    }
    const std::string input = ReadFile("IN.TLE");
    state.config.select_file = c.name;
    // Cleared so that the check at the end of the round sees the reason of this case and not an
    // earlier one.
    state.run.job_failure.clear();
    Keys({"A", "S", " "});
    // The pick is still counted although the file was refused, so the count alone does not tell
    // that a file was written.
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(ReadFile("IN.TLE"), input);
    for (const char* name : {"QUARVO.CFG", "SATNAME.DAT", "IN.BAK", "FAILED.TXT"})
      EXPECT_EQ(ReadFile(name), "kept\r\n");
    // Only the first line is compared, because the run may add its own lines to the log. Had the
    // select file replaced the log, "kept" would be gone.
    EXPECT_EQ(ReadLines("QUARVO.LOG").front(), "kept");
    EXPECT_EQ(Trim(Text(terminal.seen.back(), 16, 1, 80)), c.shown);
    // rfind with position 0 tests whether the text begins with the prefix; it does not search
    // further on.
    EXPECT_EQ(state.run.job_failure.rfind(std::string(c.name) + ": in use as ", 0), 0u) << state.run.job_failure;
  }
  // The select file in use, under another spelling, is written anew.
  WriteFile("AM.SEL", "older picks\r\n");
  state.config.select_file = "./am.sel";
  Keys({"A", "S"});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(ReadLines("AM.SEL").size(), 1u);
  EXPECT_NE(ReadFile("AM.SEL"), "older picks\r\n");
}

}  // namespace
}  // namespace quarvo
