/*
 * Runs the element editor on scripted keys and compares what reaches the printer file with
 * expected pages byte for byte. The helpers build those pages from three parts: the header with
 * its rule, a block of 20 lines for a set, and the empty lines, page number and form feed that
 * close a page. The tests cover when a page ends (on F, when full, on leaving, on a sort), what is
 * printed for a set without an orbit, and printers that must be refused with a message on row 7.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "editor_fixture.h"
#include "screen/keys.h"

namespace quarvo {
namespace {

using namespace quarvo::testing;

// The parentheses matter: with braces the initializer list constructor would be chosen, giving the
// two characters 'N' (78) and '-'.
const std::string kDashes(78, '-');

// Most lines below pad the left part to 39 characters, so the derived values start in column 40.
std::string Pad(const std::string& text, int width) { return FitWidth(text, width); }

// The printed lines of the fixture's default set as set 1 of IN.TLE on 21 January 2018.
std::vector<std::string> DefaultSetLines() {
  // Element 0 is the name; 1 and 2 are the element lines with their check digits. The derived
  // values follow from the set and the fixture's clock: epoch 18020.5 is 20 January 12:00, one day
  // before the clock, and 15.5 revolutions a day give 1440 / 15.5 = 92.903 minutes, or 1 hr 32 min
  // 54.2 sec. Trailing spaces are part of the expected text, so a change of set or clock needs new
  // numbers here.
  const std::vector<std::string> set = EditorSetLines(EditorSet{});
  return {
      "",
      Pad("TEST SAT", 49) + "Element Set #:  1 ",
      set[1],
      set[2],
      "",
      "     Satellite: " + Pad("TEST SAT", 40),
      Pad("", 39) + "           Derived Values            ",
      Pad("Catalog Number: 25544", 39) + std::string(37, '-'),
      Pad("    Epoch Time: 18020.50000000", 39) + " Reference Time: 01-21-18 12:00:00",
      Pad("   Element Set: 999", 39) + " Reference Epochday: 18 21.5",
      Pad("   Inclination:  51.6400", 39) + " Elem. Set Age:     1.0000 days old   ",
      "    RA of Node: 247.4627",
      Pad("  Eccentricity: .0005000", 39) + " EpochTime: 01-20-18 12:00:00.0     ",
      Pad("Arg of Perigee: 130.5360", 39) + " Perigee Altitude:    420 kilometers ",
      Pad("  Mean Anomaly: 325.0288", 39) + " Apogee  Altitude:    427 kilometers ",
      Pad("   Mean Motion: 15.50000000", 39) + " Orbit Period:  1 hr 32 min 54.2 sec ",
      "    Decay rate:  .00001234",
      Pad("   Epoch Orbit:   250", 39) + " Est. Age:   0 years  16 days ",
      "",
      kDashes,
  };
}

// The date is the day of the fixture's clock, not the day the test is run.
const std::string kHeader = "Quarvo 1.8         Input File: IN.TLE" + std::string(14, ' ') + "01-21-2018";

// `fillers` depends on the sets already on the page: 36 after one, 17 after two, 0 after three.
// Two more empty lines always come before the page number, and the form feed follows its line end
// directly.
std::string PageEnd(int fillers, int page) {
  return Crlf(std::vector<std::string>(static_cast<std::size_t>(fillers) + 2, "")) +
         Crlf({std::string(35, ' ') + "Page - " + std::to_string(page) + " "}) + "\f";
}

TEST(PrintElementSet, OneSetAndAFormFeed) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  run.Keys({"E", "F", "P", "F", "F"});  // F before and after the page adds nothing
  run.Run();
  std::vector<std::string> page{kHeader, kDashes};
  for (const auto& line : DefaultSetLines()) page.push_back(line);
  // The whole file is compared, so a second form feed or an extra page from the surplus F keys
  // would fail here. The page has 2 + 20 lines, then 38 empty ones, then the page number.
  EXPECT_EQ(run.Printed(), Crlf(page) + PageEnd(36, 1));
}

TEST(PrintElementSet, SecondsBelowATenthInPlainForm) {
  EditorRun run;
  EditorSet set;
  // .86666752 of a day is 74880.073728 seconds, which is 20:48:00.073728: a seconds value small
  // enough that default number formatting could turn to an exponent.
  set.epoch = "18020.86666752";
  run.WriteInput({set});
  run.Keys({"E", "P", "F"});
  run.Run();
  EXPECT_NE(run.Printed().find(Pad("  Eccentricity: .0005000", 39) + " EpochTime: 01-20-18 20:48:00.073728\r\n"),
            std::string::npos);
}

TEST(PrintElementSet, ThreeSetsToAPageAndTheFourthOnTheNext) {
  EditorRun run;
  run.WriteInput({EditorSet{}});
  run.Keys({"E", "P", "P", "P", "P"});
  run.Run();  // leaving finishes page 2
  const std::string printed = run.Printed();
  const std::size_t feed = printed.find('\f');
  ASSERT_NE(feed, std::string::npos);
  // The form feed stays with the page it ends, so page 2 has to begin with the header at once.
  const std::string page1 = printed.substr(0, feed + 1);
  const std::string page2 = printed.substr(feed + 1);

  std::vector<std::string> set = DefaultSetLines();
  // 18 lines remain, so the full page holds 2 + 20 + 20 + 18 = 60 lines before its ending.
  std::vector<std::string> third(set.begin(), set.end() - 2);  // no closing empty line and dashes
  std::vector<std::string> lines{kHeader, kDashes};
  for (int i = 0; i < 2; ++i) lines.insert(lines.end(), set.begin(), set.end());
  lines.insert(lines.end(), third.begin(), third.end());
  EXPECT_EQ(page1, Crlf(lines) + PageEnd(0, 1));

  std::vector<std::string> next{kHeader, kDashes};
  next.insert(next.end(), set.begin(), set.end());
  EXPECT_EQ(page2, Crlf(next) + PageEnd(36, 2));
}

TEST(PrintElementSet, LeavingWithTwoSetsOnThePage) {
  EditorRun run;
  run.WriteInput(NumberedSets(2));
  run.Keys({"E", "P", keys::kDown, "P", "Q"});
  run.Run();
  const std::string printed = run.Printed();
  EXPECT_EQ(printed.substr(0, kHeader.size()), kHeader);
  EXPECT_NE(printed.find("Element Set #:  2 \r\n"), std::string::npos);
  // The rule that closes the second set comes first, which shows that the empty lines follow a
  // complete block.
  const std::string ending = Crlf({kDashes}) + PageEnd(17, 1);
  ASSERT_GE(printed.size(), ending.size());
  EXPECT_EQ(printed.substr(printed.size() - ending.size()), ending);
  // Leaving must end the page exactly once.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 1);
}

TEST(PrintElementSet, ASortEndsThePageAndNumberingStartsAgain) {
  EditorRun run;
  run.WriteInput(NumberedSets(2));
  // The stub leaves its arguments alone and returns an empty result, so the test covers only what
  // the editor itself does to the page around a sort.
  run.features.sort_element_file = [](const CommandOptions&, Config&, RunState&, FilesInUse&, Screen&,
                                      const std::string&, std::string&) { return SetsRead{}; };
  run.Keys({"E", "P", "P", keys::kEsc, "S", "E", "P", "Q"});
  run.Run();
  const std::string printed = run.Printed();
  const std::size_t feed = printed.find('\f');
  ASSERT_NE(feed, std::string::npos);
  // The two sets printed before the sort are closed as page 1, with the 17 fillers of a page of
  // two.
  EXPECT_EQ(printed.substr(0, feed + 1).substr(feed + 1 - PageEnd(17, 1).size()), PageEnd(17, 1));
  EXPECT_EQ(printed.substr(feed + 1, kHeader.size()), kHeader);
  // The set printed after the sort stands alone on its page, and that page is number 1 again, not
  // 2.
  EXPECT_EQ(printed.substr(printed.size() - PageEnd(36, 1).size()), PageEnd(36, 1));
}

TEST(PrintElementSet, SetsWithoutAnOrbitOrOutOfRange) {
  EditorRun run;
  EditorSet set;
  // With a mean motion of zero no period or altitude can be derived; a two-line notice takes the
  // place of the altitudes.
  set.mean_motion = "00.00000000";
  set.epoch = "21025.50000000";
  run.WriteInput({set});
  run.Keys({"E", "P", "F"});
  run.Run();
  const std::string printed = run.Printed();
  EXPECT_NE(printed.find(Pad("Arg of Perigee: 130.5360", 39) + " Chk ElSet - A Value was either\r\n"),
            std::string::npos);
  EXPECT_NE(printed.find(Pad("  Mean Anomaly: 325.0288", 39) + " equal to zero or nonexistant\r\n"), std::string::npos);
  // The line ends on both sides show that nothing stands to the right of the mean motion, where
  // the period would be; the next check does the same for the estimated age.
  EXPECT_NE(printed.find("\r\n   Mean Motion: 00.00000000\r\n"), std::string::npos);
  EXPECT_NE(printed.find("\r\n   Epoch Orbit:   250\r\n"), std::string::npos);
  EXPECT_NE(printed.find(" Elem. Set Age: -9004.0000 days old   \r\n"), std::string::npos);
}

TEST(PrintElementSet, APrinterThatCannotBeReached) {
  // The fixture's constructor sets QUARVO_PRINTER itself, so the variable can be replaced only
  // after it has run.
  EditorRun run;
  ::setenv("QUARVO_PRINTER", "/nonexistent-quarvo-dir/printer", 1);
  run.WriteInput({EditorSet{}});
  run.Keys({"E", "P", "x"});
  run.Run();
  EXPECT_TRUE(run.Shown(7, 19, "Check Your Printer - Press Any Key to Contiune"));
  // Nothing is on the page, so leaving prints nothing and asks nothing more.
  int failures = 0;
  // `rows` counts from 0, so rows[6] is screen row 7. The terminal keeps a screen only when it
  // differs from the one before, so this counts appearances of the message, not polls for a key.
  for (const auto& rows : run.terminal.screens()) failures += Mid(rows[6], 19, 11) == "Check Your ";
  EXPECT_EQ(failures, 1);
}

TEST(PrintElementSet, APrinterThatNamesAFileInUseIsNeverPrintedInto) {
  // Neither name is spelled as in the configuration: one differs in case, the other has a leading
  // "./". Comparing plain strings would miss both.
  for (const char* printer : {"in.tle", "./TEST.LOG"}) {
    SCOPED_TRACE(printer);
    EditorRun run;
    ::setenv("QUARVO_PRINTER", printer, 1);
    run.WriteInput({EditorSet{}});
    const std::string input = ReadFile("IN.TLE");
    // Each P is refused and its x answers the message; the second try is there for the check that
    // the log has one entry.
    run.Keys({"E", "P", "x", "P", "x"});
    run.Run();
    ::unsetenv("QUARVO_PRINTER");
    EXPECT_TRUE(run.Shown(7, 19, "Check Your Printer - Press Any Key to Contiune"));
    EXPECT_EQ(ReadFile("IN.TLE"), input);
    const std::string log = ReadFile("TEST.LOG");
    // A printed page would end in a form feed, so its absence shows that none went into the log.
    EXPECT_EQ(log.find("\f"), std::string::npos);
    // Said once in the log, however often it is tried.
    const std::string said = std::string("    Printer ") + printer + ": in use as " +
                             (printer[0] == 'i' ? "the input file" : "the log file of this run") + ", not written\r\n";
    const std::size_t at = log.find(said);
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(said, at + 1), std::string::npos);
  }
}

TEST(PrintElementSet, APrinterThatDoesNotAnswer) {
  EditorRun run;
  // The printer is a pipe that nobody reads: a spooler that is not running.
  const std::string pipe = (std::filesystem::current_path() / "LPT1").string();
  // Checked before the thread is started: a failed ASSERT returns, and destroying a thread that
  // was not joined ends the whole program.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ::setenv("QUARVO_PRINTER", pipe.c_str(), 1);
  // Should the print wait for a reader, one comes after a while, so the test ends.
  std::atomic<bool> done{false};
  // Waits up to 500 times 10 ms, about 5 seconds, and gives up early once the editor has returned.
  std::thread late_reader([&] {
    for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    // Opening a pipe for writing normally blocks until a reader opens it, and this open releases
    // it. O_NONBLOCK keeps the reader from blocking in turn when no writer is there.
    const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(fd);
  });
  run.WriteInput({EditorSet{}});
  run.Keys({"E", "P", "x"});
  run.Run();
  // The flag has to be set before the join, or the thread would loop forever. The join has to come
  // before the end of the test, since the thread uses `done` and `pipe` by reference.
  done = true;
  late_reader.join();
  EXPECT_TRUE(run.Shown(7, 19, "Check Your Printer - Press Any Key to Contiune"));
}

}  // namespace
}  // namespace quarvo
