// Every file the program reads, given contents no user means to give it: binary data, lines
// of thousands of characters, NUL bytes, nothing but line ends, one set or line too many, a
// folder or a pipe in place of the file. The whole program runs in-process with the real
// features; each case must end in a clear message on the screen and in the log (an
// unattended run with status 1 and its reason), never in a crash or a hang, and must leave
// every file the user has exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "feature_table.h"
#include "program/ending_screens.h"
#include "program/startup.h"
#include "screen/keys.h"
#include "screen/program_exit.h"
#include "support/amsat_sets.h"
#include "support/bad_files.h"
#include "support/harness.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::Bad;
using testing::BadName;
using testing::Crlf;
using testing::Place;
using testing::ReadFile;
using testing::SampleLines;
using testing::TempDir;
using testing::ThousandAndOneSetLines;
using testing::ThousandAndOneSets;
using testing::WriteFile;

// The 18 lines of a configuration file that names no files and keeps the defaults.
std::string PlainConfig(const std::string& input = "", const std::string& select = "") {
  return Crlf({" 0", input, "OUTPUT.TLE", " 0", "-1", "QUARVO.LOG", select, " 0", "", "", "", "", " 7", " 0", " 7",
               " 0", " 7", " 0"});
}

// Every regular file of the folder (but the log) with its bytes, and the other entries by
// kind, so that a changed, added or removed file shows.
std::map<std::string, std::string> Snapshot(const std::vector<std::string>& written_by_rule) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name == "QUARVO.LOG") continue;
    if (std::find(written_by_rule.begin(), written_by_rule.end(), name) != written_by_rule.end()) continue;
    files[name] = entry.is_regular_file() ? ReadFile(name) : entry.is_directory() ? "<folder>" : "<other>";
  }
  return files;
}

// The names of the files added, removed or changed between two snapshots.
std::string Changes(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string changes;
  for (const auto& [name, content] : after) {
    auto it = before.find(name);
    if (it == before.end()) {
      changes += name + " added; ";
    } else if (it->second != content) {
      changes += name + " changed; ";
    }
  }
  for (const auto& [name, content] : before) {
    if (after.count(name) == 0) changes += name + " removed; ";
  }
  return changes;
}

// What the user saw and how the program ended.
struct RunResult {
  testing::Harness h;
  int status = -1;
  std::string message;

  // Whether any screen the user saw (at a key read, or the last one) shows `text`.
  bool Showed(const std::string& text) const {
    auto shows = [&](const Screen& screen) {
      for (int row = 1; row <= Screen::kRows; ++row) {
        if (testing::Harness::TextOf(screen, row, 1, Screen::kCols).find(text) != std::string::npos) return true;
      }
      return false;
    };
    return shows(h.screen) || std::any_of(h.terminal.seen.begin(), h.terminal.seen.end(), shows);
  }
};

// How a reader is reached: the whole program with switches and keys (Esc answers every wait
// once the keys are used up), or one feature called as its menu would call it.
using Exercise = std::function<void(RunResult&)>;

// Menu keys, then `answer` typed a character a key and ended by Enter.
std::vector<std::string> Answering(std::initializer_list<std::string> keys, std::string_view answer) {
  std::vector<std::string> list(keys);
  for (char c : answer) list.emplace_back(1, c);
  list.push_back(keys::kEnter);
  return list;
}

Exercise Program(std::string tail, std::vector<std::string> list = {}) {
  return [tail, list](RunResult& run) {
    for (const auto& key : list) run.h.terminal.Push(key);
    run.status = RunProgram(run.h.screen, MakeFeatures(), tail, run.message);
  };
}

// A feature on the input file ELEMENTS.TLE as the program holds it after a load of 3 sets (the
// file may have changed since); the too-many-sets end is the program's, as in a real run.
Exercise Feature(std::function<void(AppState&, Screen&, const Features&)> call, std::vector<std::string> list = {}) {
  return [call, list](RunResult& run) {
    for (const auto& key : list) run.h.terminal.Push(key);
    run.h.state.config.input_file = "ELEMENTS.TLE";
    run.h.state.run.element_count = 3;
    const Features features = MakeFeatures();
    run.status = 0;
    try {
      try {
        call(run.h.state, run.h.screen, features);
      } catch (const TableOverflow&) {
        ShowTooManySets(run.h.screen, run.h.state.options.max_sets);
      }
    } catch (const ProgramExit& exit) {
      run.status = exit.status;
      run.message = exit.message;
    }
  };
}

std::string Log() { return ReadFile("QUARVO.LOG"); }

// One row of a reader's table: the bad content and what the user must be told.
struct Case {
  Bad bad;
  std::string screen;   // shown on some screen
  std::string log;      // a part of the log
  int status;           // the exit status: 0 the program went on (and was quit)
  std::string message;  // a part of the reason for standard error ("" none)
};

// Runs every case of a reader's table in a folder of its own: `setup` writes the files the
// run needs besides the bad one, `name` is the bad file, `written` the files the reader may
// write by its rules; every other file must stay as it was.
void RunTable(const std::vector<Case>& cases, const std::string& name, const std::string& too_many,
              const std::function<void()>& setup, const Exercise& exercise,
              const std::vector<std::string>& written = {}) {
  for (const Case& c : cases) {
    SCOPED_TRACE(BadName(c.bad));
    TempDir dir;
    setup();
    Place(c.bad, name, too_many);
    const auto before = Snapshot(written);
    RunResult run;
    exercise(run);
    EXPECT_EQ(run.status, c.status) << run.message;
    if (c.message.empty()) {
      EXPECT_EQ(run.message, "");
    } else {
      EXPECT_NE(run.message.find(c.message), std::string::npos) << run.message;
      EXPECT_EQ(run.message.find('\n'), std::string::npos) << run.message;
    }
    EXPECT_TRUE(run.Showed(c.screen)) << c.screen;
    EXPECT_NE(Log().find(c.log), std::string::npos) << Left(Log(), 2000);
    EXPECT_EQ(Changes(before, Snapshot(written)), "");
  }
}

const std::vector<std::string> kRepairFiles{"FIXED.TLE", "FAILED.TXT"};
const std::string kThreeSets = Crlf(SampleLines(3));

void ConfigOnly() { WriteFile("QUARVO.CFG", PlainConfig()); }
void ConfigAndElements() {
  WriteFile("QUARVO.CFG", PlainConfig());
  WriteFile("ELEMENTS.TLE", kThreeSets);
}

// The element file, as the start, the unattended runs and the file utilities load it.
const std::vector<Case> kElementCasesInteractive{
    // Repaired into FIXED.TLE, which holds nothing: the reason names the user's file.
    {Bad::kBinary, "ELEMENTS.TLE holds no element sets", "ELEMENTS.TLE holds no element sets", 0, ""},
    {Bad::kLongLines, "ELEMENTS.TLE holds no element sets", "20 Lines Not Placed in FIXED.TLE", 0, ""},
    {Bad::kNulBytes, "ELEMENTS.TLE ends inside an element set", "ELEMENTS.TLE ends inside an element set", 0, ""},
    {Bad::kOnlyLineEnds, "ELEMENTS.TLE holds no element sets", "ELEMENTS.TLE holds no element sets", 0, ""},
    {Bad::kTooMany, "Limited to 1000 sets", "more than 1000", 1, "more than 1000 element sets"},
    {Bad::kFolder, "MISSING FILENAME", "ELEMENTS.TLE: File not found -- not loaded", 0, ""},
    {Bad::kPipe, "MISSING FILENAME", "ELEMENTS.TLE: File not found -- not loaded", 0, ""},
};

TEST(BadInputFile, ElementFileAtTheStart) {
  RunTable(kElementCasesInteractive, "ELEMENTS.TLE", ThousandAndOneSets(), ConfigOnly, Program("/IELEMENTS.TLE"),
           kRepairFiles);
}

TEST(BadInputFile, ElementFileLoadedByTheFileUtilities) {
  std::vector<Case> cases = kElementCasesInteractive;
  for (Case& c : cases) {
    if (c.bad == Bad::kFolder || c.bad == Bad::kPipe) c.screen = "File DID NOT load";
  }
  RunTable(cases, "ELEMENTS.TLE", ThousandAndOneSets(), ConfigOnly, Program("", Answering({"5", "1"}, "ELEMENTS.TLE")),
           kRepairFiles);
}

TEST(BadInputFile, ElementFileOfAnUnattendedRun) {
  // The reason on standard error names the user's file, also when its repair into FIXED.TLE
  // found nothing.
  const std::vector<Case> cases{
      {Bad::kBinary, "ELEMENTS.TLE: holds no element sets", "ELEMENTS.TLE holds no element sets", 1,
       "Quarvo: ELEMENTS.TLE: holds no element sets"},
      {Bad::kLongLines, "ELEMENTS.TLE: holds no element sets", "ELEMENTS.TLE holds no element sets", 1,
       "Quarvo: ELEMENTS.TLE: holds no element sets"},
      {Bad::kNulBytes, "holds no element sets", "ELEMENTS.TLE ends inside an element set", 1,
       "Quarvo: ELEMENTS.TLE: holds no element sets"},
      {Bad::kOnlyLineEnds, "ELEMENTS.TLE: holds no element sets", "ELEMENTS.TLE holds no element sets", 1,
       "Quarvo: ELEMENTS.TLE: holds no element sets"},
      {Bad::kTooMany, "Limited to 1000 sets", "more than 1000", 1, "Quarvo: ELEMENTS.TLE: more than 1000 element sets"},
      {Bad::kFolder, "ERROR  !!  ERROR", "Input Filename either BAD or Does Not exist", 1,
       "Quarvo: ELEMENTS.TLE: file not found"},
      {Bad::kPipe, "ERROR  !!  ERROR", "Input Filename either BAD or Does Not exist", 1,
       "Quarvo: ELEMENTS.TLE: file not found"},
  };
  // The correction reads the file first and names what it found.
  std::vector<Case> corrected = cases;
  corrected[2] = {Bad::kNulBytes, "ends inside an element set", "ELEMENTS.TLE ends inside an element set", 1,
                  "Quarvo: ELEMENTS.TLE: ends inside an element set, 1 line not used"};
  for (const char* tail : {"/P /IELEMENTS.TLE /OOUT /F", "/P /V /IELEMENTS.TLE /OOUT /F", "/E /IELEMENTS.TLE"}) {
    SCOPED_TRACE(tail);
    RunTable(
        std::string(tail).find("/V") != std::string::npos ? corrected : cases, "ELEMENTS.TLE", ThousandAndOneSets(),
        [] {}, Program(tail), kRepairFiles);
  }
}

// The features that read the input file again for themselves, on a file that has changed
// since the program loaded it (the main-menu items, the editor, the sort, the duplicate check;
// the select file creation loads the file anew first): none of them takes lines that are no
// element data for sets, so no NODUPS.TLE, FIXCHECK.TLE or output file is made of them.
TEST(BadInputFile, ElementFileReadAgainByTheTools) {
  const std::string not_found = "ELEMENTS.TLE: File not found";
  const std::string one_left = "ELEMENTS.TLE ends inside an element set: 1 line not used";
  const std::string no_sets = "ELEMENTS.TLE holds no element sets";
  const std::string repaired_empty = "ELEMENTS.TLE holds no element sets";  // the file named, not its repair
  // The too-many-sets end of a feature is logged by the program around it (see the start).
  const Case too_many{Bad::kTooMany, "Limited to 1000 sets", "", 1, "more than 1000 element sets"};
  // Lines without one set in the NASA two-line format hold no element sets for any of them.
  const std::vector<Case> reading{
      {Bad::kBinary, no_sets, no_sets, 0, ""},
      {Bad::kLongLines, no_sets, no_sets, 0, ""},
      {Bad::kNulBytes, one_left, one_left, 0, ""},
      {Bad::kOnlyLineEnds, no_sets, no_sets, 0, ""},
      too_many,
      {Bad::kFolder, not_found, not_found, 0, ""},
      {Bad::kPipe, not_found, not_found, 0, ""},
  };
  std::vector<Case> editor = reading;
  editor[4] = {Bad::kTooMany, "ELEMENTS.TLE holds more than 1000 element sets",
               "ELEMENTS.TLE holds more than 1000 element sets", 0, ""};
  const std::string not_loaded = "ELEMENTS.TLE: File not found -- not loaded";
  const std::vector<Case> select_creation{
      {Bad::kBinary, repaired_empty, repaired_empty, 0, ""},
      {Bad::kLongLines, repaired_empty, repaired_empty, 0, ""},
      {Bad::kNulBytes, one_left, one_left, 0, ""},
      {Bad::kOnlyLineEnds, repaired_empty, repaired_empty, 0, ""},
      too_many,
      {Bad::kFolder, "File DID NOT load", not_loaded, 0, ""},
      {Bad::kPipe, "File DID NOT load", not_loaded, 0, ""},
  };
  struct Tool {
    const char* name;
    const std::vector<Case>& cases;
    Exercise exercise;
  };
  const Tool tools[] = {
      {"editor", editor, Feature([](AppState& s, Screen& sc, const Features& f) {
         f.edit_element_file(s.options, s.config, s.run, s.files, sc, f);
       })},
      {"sort", reading, Feature([](AppState& s, Screen& sc, const Features& f) {
         std::string sorted;
         f.sort_element_file(s.options, s.config, s.run, s.files, sc, s.config.input_file, sorted);
       })},
      {"duplicate check", reading, Feature([](AppState& s, Screen& sc, const Features& f) {
         f.check_duplicates(s.options, s.config, s.run, s.files, sc);
       })},
      {"statistics", reading, Feature([](AppState& s, Screen& sc, const Features& f) {
         f.analyse_input_file(s.options, s.config, s.run, s.selection, s.files, s.table, sc, AnalysisMode::kStatistics);
       })},
      {"write new file", reading, Feature([](AppState& s, Screen& sc, const Features& f) {
         s.config.output_file = "OUT";
         f.analyse_input_file(s.options, s.config, s.run, s.selection, s.files, s.table, sc,
                              AnalysisMode::kWriteNewFile);
       })},
      {"age analysis", reading, Feature([](AppState& s, Screen& sc, const Features& f) {
         f.analyse_ages(s.options, s.config, s.run, s.files, s.table, sc, false);
       })},
      {"verify check digits", reading, Feature([](AppState& s, Screen& sc, const Features& f) {
         f.verify_checksums(s.options, s.config, s.run, s.files, s.table, sc);
       })},
      {"correct check digits", reading, Feature([](AppState& s, Screen& sc, const Features& f) {
         f.correct_checksums(s.options, s.config, s.run, s.files, s.table, sc);
       })},
      {"select file creation", select_creation,
       Feature(
           [](AppState& s, Screen& sc, const Features& f) {
             f.file_utilities(s.options, s.config, s.run, s.selection, s.files, s.table, sc, f);
           },
           Answering({"5"}, "NEW.SEL"))},
  };
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.name);
    RunTable(
        tool.cases, "ELEMENTS.TLE", ThousandAndOneSets(), [] {}, tool.exercise, kRepairFiles);
  }
}

// 1001 lines of a select file.
std::string ThousandAndOneSelectLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 1001; ++i) lines.push_back(FitWidth(std::to_string(10000 + i), 5) + ":SAT");
  return Crlf(lines);
}

TEST(BadInputFile, SelectFile) {
  const std::vector<Case> at_start{
      {Bad::kBinary, "BAD.SEL", "", 0, ""},
      {Bad::kLongLines, "BAD.SEL (20)", "", 0, ""},
      {Bad::kNulBytes, "BAD.SEL (1)", "", 0, ""},
      {Bad::kOnlyLineEnds, "BAD.SEL (200)", "", 0, ""},
      // /S counts the file while the command line is read, before this run's log exists.
      {Bad::kTooMany, "Limited to 1000 sets", "", 1, "more than 1000"},
      {Bad::kFolder, "ERROR  !!  ERROR", "FAILED to LOAD (Select File either BAD or Does Not exist)", 1,
       "Quarvo: BAD.SEL: file not found"},
      {Bad::kPipe, "ERROR  !!  ERROR", "FAILED to LOAD (Select File either BAD or Does Not exist)", 1,
       "Quarvo: BAD.SEL: file not found"},
  };
  RunTable(at_start, "BAD.SEL", ThousandAndOneSelectLines(), ConfigAndElements, Program("/IELEMENTS.TLE /SBAD.SEL"));
  // The selective output finds no select line in it: nothing is written.
  std::vector<Case> unattended = at_start;
  for (Case& c : unattended) {
    if (c.status == 0) {
      c = Case{c.bad, "BAD.SEL: holds no select file lines", "BAD.SEL holds no select file lines", 1,
               "Quarvo: BAD.SEL: holds no select file lines"};
    }
    if (c.bad == Bad::kFolder || c.bad == Bad::kPipe) c.log = "FAILED to WRITE (Select Filename either BAD";
  }
  RunTable(unattended, "BAD.SEL", ThousandAndOneSelectLines(), ConfigAndElements,
           Program("/P /IELEMENTS.TLE /SBAD.SEL /OOUT /F"));
  std::vector<Case> utilities = at_start;
  for (Case& c : utilities) {
    if (c.bad == Bad::kFolder || c.bad == Bad::kPipe) {
      c = Case{c.bad, "File DID NOT load", "BAD.SEL: File not found -- not loaded", 0, ""};
    }
  }
  utilities[4].log = "more than 1000";
  RunTable(utilities, "BAD.SEL", ThousandAndOneSelectLines(), ConfigAndElements,
           Program("/IELEMENTS.TLE", Answering({"5", "2"}, "BAD.SEL")));
}

// A configuration file whose lines could not be the names and numbers it holds is not read:
// the defaults stand, as for a missing file, and the start says why.
TEST(BadInputFile, ConfigurationFile) {
  const std::vector<Case> cases{
      {Bad::kBinary, "BAD CONFIGURATION FILE", "holds control characters -- defaults used", 0, ""},
      {Bad::kLongLines, "QUARVO.CFG line 1 is longer than 255 characters",
       "QUARVO.CFG line 1 is longer than 255 characters -- defaults used", 0, ""},
      {Bad::kNulBytes, "QUARVO.CFG line 1 holds control characters", "QUARVO.CFG line 1 holds control characters", 0,
       ""},
      // Eighteen empty lines are a configuration of defaults; lines past 18 are not read.
      {Bad::kOnlyLineEnds, "ELEMENTS.TLE (3)", "Quarvo 1.8", 0, ""},
      {Bad::kTooMany, "ELEMENTS.TLE (3)", "Quarvo 1.8", 0, ""},
      {Bad::kFolder, "MISSING CONFIGURATION FILE", "Quarvo 1.8", 0, ""},
      {Bad::kPipe, "MISSING CONFIGURATION FILE", "Quarvo 1.8", 0, ""},
  };
  RunTable(
      cases, "QUARVO.CFG", PlainConfig() + Crlf(std::vector<std::string>(1001, "extra")),
      [] { WriteFile("ELEMENTS.TLE", kThreeSets); }, Program("/IELEMENTS.TLE"));
}

// The start on a configuration file of binary data, as the user sees it: the notice, then
// the main menu with the built-in names and colours; the log tells why.
TEST(BadInputFile, ABadConfigurationFileIsNamedAndTheDefaultsStand) {
  TempDir dir;
  std::string binary =
      "12345\r\n\x01\x02"
      "BAD\r\n";
  WriteFile("QUARVO.CFG", binary);
  RunResult run;
  Program("")(run);
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.h.terminal.seen.empty());
  EXPECT_EQ(run.h.SeenRow(0, 12), Blanks(27) + "BAD CONFIGURATION FILE");
  EXPECT_EQ(run.h.SeenRow(0, 14), Blanks(19) + "QUARVO.CFG line 2 holds control characters");  // centred
  EXPECT_EQ(run.h.SeenRow(0, 15), Blanks(26) + "The defaults are used instead");
  EXPECT_EQ(run.h.SeenText(0, 23, 30, 19), "Any Key to Continue");
  EXPECT_TRUE(run.Showed("Log File Name: QUARVO.LOG"));
  const std::vector<std::string> log = testing::ReadLines("QUARVO.LOG");
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[2], "    QUARVO.CFG line 2 holds control characters -- defaults used");
  EXPECT_EQ(ReadFile("QUARVO.CFG"), binary);
}

// A first set without its name line, so the repair looks the name up: a name file of any
// content, or none, gives no name, and the repaired file loads with its placeholder.
TEST(BadInputFile, NameFileDuringARepair) {
  const std::vector<Case> cases{
      {Bad::kBinary, "FIXED.TLE (3)", "SATNAME.DAT found", 0, ""},
      {Bad::kLongLines, "FIXED.TLE (3)", "SATNAME.DAT found", 0, ""},
      {Bad::kNulBytes, "FIXED.TLE (3)", "SATNAME.DAT found", 0, ""},
      {Bad::kOnlyLineEnds, "FIXED.TLE (3)", "SATNAME.DAT found", 0, ""},
      {Bad::kTooMany, "FIXED.TLE (3)", "SATNAME.DAT found", 0, ""},
      {Bad::kFolder, "FIXED.TLE (3)", "SATNAME.DAT not found", 0, ""},
      {Bad::kPipe, "FIXED.TLE (3)", "SATNAME.DAT not found", 0, ""},
  };
  std::vector<std::string> lines = SampleLines(3);
  lines[0] = "";
  lines[1][7] = 'u';
  const std::string input = Crlf(lines);
  std::vector<std::string> names;
  for (int i = 0; i < 1001; ++i) names.push_back(std::to_string(10000 + i) + " NAME");
  RunTable(
      cases, "SATNAME.DAT", Crlf(names),
      [input] {
        WriteFile("QUARVO.CFG", PlainConfig());
        WriteFile("ELEMENTS.TLE", input);
      },
      Program("/IELEMENTS.TLE"), kRepairFiles);
}

TEST(BadInputFile, AmsatFile) {
  const std::vector<Case> cases{
      {Bad::kBinary, "no element set converted", "no element set converted", 0, ""},
      {Bad::kLongLines, "no element set converted", "no element set converted", 0, ""},
      {Bad::kNulBytes, "no element set converted", "no element set converted", 0, ""},
      {Bad::kOnlyLineEnds, "no element set converted", "no element set converted", 0, ""},
      // The conversion holds no table: more sets than the loader takes are all converted.
      {Bad::kTooMany, "ELEMENTS PROCESSED:  1001", "1001  Sats Converted from AMSAT format", 0, ""},
      {Bad::kFolder, "File not found", "File not found", 0, ""},
      {Bad::kPipe, "File not found", "File not found", 0, ""},
  };
  const std::string many = Crlf(testing::AmsatFileLines(ThousandAndOneSetLines()));
  const std::vector<std::string> written{"OUTPUT.TLE", "OUT.TLE"};
  RunTable(cases, "KEPS.TXT", many, ConfigOnly, Program("", Answering({"5", "9"}, "KEPS.TXT")), written);
  std::vector<Case> unattended = cases;
  for (Case& c : unattended) {
    if (c.bad == Bad::kTooMany) {
      c.screen = "Thank you for using Quarvo!";  // the count was shown while it worked
      continue;
    }
    c.status = 1;
    const bool missing = c.bad == Bad::kFolder || c.bad == Bad::kPipe;
    c.message = missing ? "Quarvo: KEPS.TXT: file not found" : "Quarvo: KEPS.TXT: no element set converted";
    if (missing) c.screen = "KEPS.TXT: file not found";
  }
  RunTable(
      unattended, "KEPS.TXT", many, [] {}, Program("/C /IKEPS.TXT /OOUT.TLE"), written);
}

TEST(BadInputFile, ViewedFile) {
  std::vector<std::string> many(2501, "line");
  const std::vector<Case> cases{
      {Bad::kBinary, "Bottom of File Line #:", "", 0, ""},
      {Bad::kLongLines, std::string(80, 'X'), "", 0, ""},
      {Bad::kNulBytes, "Bottom of File Line #:   1", "", 0, ""},
      {Bad::kOnlyLineEnds, "Bottom of File Line #: 200", "", 0, ""},
      {Bad::kTooMany, "Entire File NOT LOADED", "", 0, ""},
      {Bad::kFolder, "NO FILE BY THAT NAME", "VIEW.TXT: File not found -- not viewed", 0, ""},
      {Bad::kPipe, "NO FILE BY THAT NAME", "VIEW.TXT: File not found -- not viewed", 0, ""},
  };
  RunTable(cases, "VIEW.TXT", Crlf(many), ConfigOnly, Program("", Answering({"5", "V"}, "VIEW.TXT")));
}

}  // namespace
}  // namespace quarvo
