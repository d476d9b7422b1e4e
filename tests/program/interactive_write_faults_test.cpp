// Every file an interactive feature writes, reached through the program's feature table,
// under each way the host can fail to write it: the user's older file stays as it was, no
// temporary file is left, and the failure is shown on the screen and written to the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/element_set.h"
#include "feature_table.h"
#include "support/amsat_sets.h"
#include "support/harness.h"
#include "support/write_faults.h"

namespace quarvo {
namespace {

using testing::Crlf;
using testing::Harness;
using testing::ReadFile;
using testing::SampleLines;
using testing::WriteFile;

// Whether any screen the user waited at, or the last one, showed `text`.
bool Shown(const Harness& h, const std::string& text) {
  // The live screen may have been drawn on after the last key, so it is searched along with the
  // saved ones. A text that runs over two rows is not found.
  std::vector<const Screen*> screens{&h.screen};
  for (const Screen& seen : h.terminal.seen) screens.push_back(&seen);
  for (const Screen* screen : screens) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (screen->Row(row).find(text) != std::string::npos) return true;
    }
  }
  return false;
}

// The first real sets loaded into the program's table, as the main menu holds them.
void LoadTable(AppState& state, int sets) {
  const std::vector<std::string> lines = SampleLines(sets);
  state.table.Create(1000);
  // Three lines make a set: nine lines give i = 0, 3 and 6. The test on i + 2 keeps the reads
  // inside the vector when the lines end in the middle of a set.
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
    state.table.Add(ElementSet::From(lines[i], lines[i + 1], lines[i + 2]));
  }
  state.run.element_count = state.table.count();
}

// One case of the fault test: `input` becomes IN.TLE, `target` must be the very name the feature
// writes, or the fault would be armed on another file, and `run` queues the keys before it calls
// the feature.
struct Writer {
  const char* what;
  const char* target;  // already there before the feature runs
  std::vector<std::string> input;
  std::function<void(Harness&, const Features&)> run;
};

// Index 4 is the first element line of the second set, whose name is at index 3, and index 68 is
// column 69, the check digit. A '0' becomes '1' and anything else '0', so the digit always
// changes.
std::vector<std::string> WithWrongCheckDigit() {
  std::vector<std::string> lines = SampleLines(3);
  lines[4][68] = lines[4][68] == '0' ? '1' : '0';
  return lines;
}

std::vector<std::string> Twice() {
  std::vector<std::string> lines = SampleLines(3);
  const std::vector<std::string> again = SampleLines(3);
  lines.insert(lines.end(), again.begin(), again.end());
  return lines;
}

std::vector<Writer> Writers() {
  // NEW.SEL, CONV.TLE and OUT.TLE are put in the configuration by `run` itself. The other targets
  // are names the features come to without that, so a change of name in a feature needs the same
  // change here.
  return {
      {"corrected copy", "FIXCHECK.TLE", WithWrongCheckDigit(),
       [](Harness& h, const Features& f) {
         f.correct_checksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
       }},
      {"duplicates removed", "NODUPS.TLE", Twice(),
       [](Harness& h, const Features& f) {
         f.check_duplicates(h.state.options, h.state.config, h.state.run, h.state.files, h.screen);
       }},
      {"sorted file", "SORTED.TLE", SampleLines(3),
       [](Harness& h, const Features& f) {
         h.Keys({"M", "S"});
         h.TypeLine("");
         std::string sorted_name;
         f.sort_element_file(h.state.options, h.state.config, h.state.run, h.state.files, h.screen,
                             h.state.config.input_file, sorted_name);
       }},
      {"select file", "NEW.SEL", SampleLines(3),
       [](Harness& h, const Features& f) {
         LoadTable(h.state, 3);
         h.state.config.select_file = "NEW.SEL";
         h.Keys({"A", "A", "S", " "});
         f.create_select_file(h.state.config, h.state.run, h.state.selection, h.state.files, h.state.table, h.screen);
       }},
      {"configuration", "QUARVO.CFG", SampleLines(3),
       [](Harness& h, const Features& f) {
         // No program start has read a configuration here, so the flag is set by hand.
         h.state.run.config_read = true;
         h.Keys({"S", " "});
         f.edit_config(h.state.options, h.state.config, h.state.run, h.state.files, h.screen);
       }},
      {"converted file", "CONV.TLE", testing::AmsatFileLines(SampleLines(3)),
       [](Harness& h, const Features& f) {
         h.state.config.output_file = "CONV.TLE";
         h.TypeLine("IN.TLE");  // the AMSAT file
         h.Keys({" "});
         f.convert_amsat(h.state.options, h.state.config, h.state.run, h.state.files, h.screen);
       }},
      {"editor's marked sets", "OUT.TLE", SampleLines(3),
       [](Harness& h, const Features& f) {
         h.state.config.output_file = "OUT.TLE";
         h.Keys({"M", "W"});
         h.TypeLine("Y");
         f.edit_element_file(h.state.options, h.state.config, h.state.run, h.state.files, h.screen, f);
       }},
  };
}

TEST(InteractiveWriteFaults, TheOlderFileStaysAndTheFailureIsShownAndLogged) {
  const Features features = MakeFeatures();
  for (const Writer& w : Writers()) {
    for (const testing::WriteFault& fault : testing::kWriteFaults) {
      SCOPED_TRACE(std::string(w.what) + ", " + fault.what);
      testing::TempDir dir;
      WriteFile("IN.TLE", Crlf(w.input));
      const std::string older = "older content\r\n";
      WriteFile(w.target, older);
      Harness h;
      h.state.config.input_file = "IN.TLE";
      {
        // The inner block ends the life of the armed fault before the files are read back, so the
        // checks below run without it.
        testing::ArmedFault armed(fault, w.target);
        w.run(h, features);
      }
      EXPECT_EQ(ReadFile(w.target), older);
      EXPECT_EQ(ReadFile("IN.TLE"), Crlf(w.input));
      EXPECT_FALSE(testing::TemporaryFileLeft());
      EXPECT_TRUE(Shown(h, fault.message));
      const std::string log = ReadFile(h.state.config.log_file);
      EXPECT_NE(log.find(fault.message), std::string::npos) << log;
      EXPECT_NE(log.find(w.target), std::string::npos) << log;
    }
  }
}

TEST(InteractiveWriteFaults, ACorrectedCopyNamedLikeTheLogNeitherReplacesNorRemovesIt) {
  const Features features = MakeFeatures();
  struct Case {
    const char* what;
    std::vector<std::string> input;
    bool reported;
  };
  // With a wrong digit there is a copy to write and the clash of names must be reported; with
  // nothing to correct there must be no such report.
  const Case cases[] = {{"sets corrected", WithWrongCheckDigit(), true}, {"nothing to correct", SampleLines(3), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    WriteFile("IN.TLE", Crlf(c.input));
    WriteFile("FIXCHECK.TLE", "the log\r\n");
    Harness h;
    h.state.config.input_file = "IN.TLE";
    // Lower case on purpose: the log and FIXCHECK.TLE must be taken as one file although the
    // spelling differs in case.
    h.state.config.log_file = "fixcheck.tle";
    features.correct_checksums(h.state.options, h.state.config, h.state.run, h.state.files, h.state.table, h.screen);
    const std::string reason = "FAILED to WRITE FIXCHECK.TLE (the log file of this run)";
    const std::string log = ReadFile("FIXCHECK.TLE");
    // Searching at position 0 alone tests for a prefix: lines may be added to the log, but its old
    // line must still open it.
    EXPECT_EQ(log.rfind("the log\r\n", 0), 0u) << log;
    EXPECT_EQ(log.find(reason) != std::string::npos, c.reported) << log;
    EXPECT_EQ(Shown(h, reason), c.reported);
  }
}

}  // namespace
}  // namespace quarvo
