// The real program in a pipeline, as a script runs it: /I- reads the element or AMSAT file
// from standard input, /O- writes the output file to standard output, and --quiet keeps a
// finished run silent. What comes out is read by python-sgp4.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/amsat_sets.h"
#include "support/catalogue.h"
#include "support/damaged_sets.h"
#include "support/harness.h"
#include "support/omm_catalogue.h"
#include "support/program_run.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using testing::ProgramRun;

// The names in the current folder, sorted.
std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

const std::vector<std::string> kOnlyTheLog{"QUARVO.LOG"};

// A file outside the folder the program runs in, for the upstream command to send.
class Source {
 public:
  explicit Source(const std::string& content) : path_(dir_.path() + "/in.txt") { testing::WriteFile(path_, content); }
  std::string Cat() const { return "cat " + path_; }
  // Keeps `bytes` beside the source, for python-sgp4 to read.
  std::string Keep(const std::string& bytes) const {
    const std::string kept = dir_.path() + "/out.tle";
    testing::WriteFile(kept, bytes);
    return kept;
  }

 private:
  testing::TempDir dir_;  // left at once as the current folder: the run gets a folder of its own
  std::string path_;
};

// The output file that the run `switches` /Iin.tle /Oref /F writes from a file in.tle of
// `content`, in a folder of its own: the bytes the same run in a pipeline must give.
std::string OutputOfFileRun(const std::string& content, const std::string& switches) {
  testing::TempDir dir;
  testing::WriteFile("in.tle", content);
  const ProgramRun run = testing::RunProgramBinary(switches + " /Iin.tle /Oref /F");
  EXPECT_EQ(run.status, 0) << run.err;
  return testing::ReadFile("REF");
}

TEST(Pipeline, TheOutputComesOutOnStandardOutputAsTheFileWouldHoldItAndNoOtherFileIsWritten) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::string clean = testing::Crlf(testing::SampleLines());
  const std::string damaged = testing::Crlf(testing::DamagedSampleLines());
  struct Case {
    const char* switches;
    const std::string& input;
    const char* log_line;
  };
  const Case cases[] = {
      {"/P", clean, "   Input File: (standard input)   Output File: (standard output)    NASA 2-Line Format"},
      // Corrected in memory: no backup, no file replaced.
      {"/P /V", damaged, "    Input File: (standard input)                       Output File: (standard input)"},
      {"/P /V /B", damaged, "    Plus sign stripped from (standard input)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    const std::string expected = OutputOfFileRun(c.input, c.switches);
    Source source(c.input);
    testing::TempDir dir;
    const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), std::string(c.switches) + " /I- /O-");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);  // CR LF, and no final screen after it
    EXPECT_EQ(FolderNames(), kOnlyTheLog);
    EXPECT_TRUE(testing::LogHas(c.log_line));
    EXPECT_TRUE(testing::LogHas("    end of Log File"));
    const std::string out = source.Keep(run.out);
    EXPECT_TRUE(testing::Sgp4ReadsEverySet(out, 199));
    EXPECT_TRUE(testing::Sgp4ReadsTheValuesOf(out, testing::SampleElementsPath(), 199));
  }
}

TEST(Pipeline, ADamagedInputIsRepairedIntoFixedTleAndTheRunGoesOnWithIt) {
  QUARVO_SKIP_WITHOUT_SGP4();
  std::vector<std::string> lines = testing::SampleLines(20);
  lines[1][68] = lines[1][68] == '0' ? '1' : '0';  // a check digit to correct
  const std::vector<std::string> repaired = lines;
  lines.insert(lines.begin(), "stray line");
  lines.insert(lines.begin() + 31, "another stray line");  // a set out of line further down
  Source source(testing::Crlf(lines));
  testing::TempDir dir;
  const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), "/P /V /I- /O-");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.err, "Quarvo: done, but 2 lines left out, listed in FAILED.TXT\n");
  // The repaired file stands for standard input: corrected in memory, so nothing is backed
  // up and FIXED.TLE holds the repair as it was made.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"FAILED.TXT", "FIXED.TLE", "QUARVO.LOG"}));
  EXPECT_EQ(testing::ReadLines("FAILED.TXT"), (std::vector<std::string>{"stray line", "another stray line"}));
  EXPECT_TRUE(testing::LogHas("        (standard input) Had an ERROR. File Reprocessed and Copied to FIXED.TLE"));
  EXPECT_EQ(testing::ReadLines("FIXED.TLE"), repaired);
  EXPECT_EQ(run.out, testing::Crlf(testing::SampleLines(20)));
  EXPECT_TRUE(testing::Sgp4ReadsEverySet(source.Keep(run.out), 20));
}

// What a run leaves: its exit status, standard error, the file it writes as its output and
// the repair's FIXED.TLE and FAILED.TXT, "-" for one it did not write.
struct RunResults {
  explicit RunResults(const ProgramRun& run, std::string written)
      : status(run.status), err(run.err), output(std::move(written)) {}
  int status;
  std::string err;
  std::string output;
  std::string fixed = testing::FileExists("FIXED.TLE") ? testing::ReadFile("FIXED.TLE") : "-";
  std::string failed = testing::FileExists("FAILED.TXT") ? testing::ReadFile("FAILED.TXT") : "-";
};

TEST(Pipeline, StandardInputLongerThanTheReadingWindowIsReadAgainAsTheSameFileWouldBe) {
  // A catalogue of about 1.5 MB, more than the reader looks at in one go: a set out of line
  // past the first mebibyte, which the load finds only there and repairs from the start; the
  // same with LF line ends, a byte-order mark and a closing Ctrl-Z; an input that ends
  // inside a set; and the catalogue as OMM JSON. Where no temporary file can be made (TMPDIR
  // names no folder), standard input is held in memory and read the same.
  std::vector<std::string> lines = testing::CatalogueLines(9500);
  const std::string omm = testing::OmmCatalogue(lines, testing::OmmText::kJson);
  std::vector<std::string> cut = lines;
  cut.pop_back();
  lines.insert(lines.begin() + 8000 * 3, "a stray line");
  std::string lf = "\xEF\xBB\xBF";
  for (const std::string& line : lines) lf += line + "\n";
  struct Case {
    const char* what;
    std::string input;
    const char* shell = "";
  };
  const Case cases[] = {
      {"out of line, CR LF", testing::Crlf(lines)},
      {"out of line, LF, byte-order mark, Ctrl-Z", lf + "\x1a"},
      {"ends inside a set", testing::Crlf(cut)},
      {"OMM JSON", omm},
      {"out of line, held in memory", testing::Crlf(lines), "export TMPDIR=/no/such/folder; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<RunResults> file;
    {
      testing::TempDir dir;
      testing::WriteFile("in.tle", c.input);
      const ProgramRun run = testing::RunProgramBinary("--max-sets=10000 /P /Iin.tle /Oref /F");
      file.emplace(run, testing::ReadFile("REF"));
    }
    Source source(c.input);
    testing::TempDir dir;
    const ProgramRun run = testing::RunProgramInPipeline(c.shell + source.Cat(), "--max-sets=10000 /P /I- /O-");
    const RunResults piped(run, run.out);
    EXPECT_EQ(piped.status, file->status);
    EXPECT_EQ(piped.err, file->err);
    EXPECT_GT(file->output.size(), 1000000u);
    EXPECT_TRUE(piped.output == file->output) << "the output differs";
    EXPECT_TRUE(piped.fixed == file->fixed) << "FIXED.TLE differs";
    EXPECT_EQ(piped.failed, file->failed);
  }
}

// Standard input is looked at whole for its form, wherever it is held: OMM JSON after more
// blank lines than a file's first kilobytes hold is read as OMM, not refused as holding no
// sets.
TEST(Pipeline, StandardInputIsLookedAtWholeForItsForm) {
  const std::string omm = testing::OmmCatalogue(testing::SampleLines(), testing::OmmText::kJson);
  std::string sets;
  {
    Source plain(omm);
    testing::TempDir dir;
    sets = testing::RunProgramInPipeline(plain.Cat(), "/P /I- /O-").out;
  }
  EXPECT_EQ(std::count(sets.begin(), sets.end(), '\n'), 3 * 199);
  Source source(std::string(24 * 1024, '\n') + omm);
  for (const char* shell : {"", "export TMPDIR=/no/such/folder; "}) {
    SCOPED_TRACE(shell);
    testing::TempDir dir;
    const ProgramRun run = testing::RunProgramInPipeline(shell + source.Cat(), "/P /I- /O-");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out == sets);
  }
}

TEST(Pipeline, AnAmsatFileIsConvertedFromStandardInputToStandardOutput) {
  QUARVO_SKIP_WITHOUT_SGP4();
  const std::string amsat = testing::Crlf(testing::AmsatFileLines(testing::SampleLines()));
  Source source(amsat);
  testing::TempDir dir;
  const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), "/C /I- /O-");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(FolderNames(), kOnlyTheLog);
  EXPECT_TRUE(testing::LogHas("     199  Sats Converted from AMSAT format to 2-Line Format."));
  testing::TempDir file_run;
  testing::WriteFile("amsat.txt", amsat);
  ASSERT_EQ(testing::RunProgramBinary("/C /Iamsat.txt /Oref").status, 0);
  EXPECT_EQ(run.out, testing::ReadFile("REF"));
  EXPECT_TRUE(testing::Sgp4ReadsEverySet(source.Keep(run.out), 199));
}

TEST(Pipeline, TheAgeRunReadsStandardInputAndTheLogNamesIt) {
  Source source(testing::Crlf(testing::SampleLines(3)));
  testing::TempDir dir;
  const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), "/E5 /I-");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
  EXPECT_TRUE(testing::LogHas("    Input File: (standard input)                     Offset:  +5.00 hours to UTC"));
  EXPECT_TRUE(testing::LogHas("         Number of Elements in Input File: 3 "));
  EXPECT_EQ(FolderNames(), kOnlyTheLog);
}

TEST(Pipeline, AFailureNamesStandardInputOrOutputOnStandardErrorOnly) {
  Source empty("");
  Source sets(testing::Crlf(testing::SampleLines(3)));
  struct Case {
    const Source& source;
    const char* args;
    const char* reason;
  };
  const Case cases[] = {
      {empty, "/P /I- /O-", "(standard input): holds no element sets"},
      {empty, "/P /V /I- /O-", "(standard input): holds no element sets"},
      {empty, "/E /I- /O-", "(standard input): holds no element sets"},
      {empty, "/C /I- /O-", "(standard input): no element set converted"},
      {sets, "/P /I- /O- >/dev/full", "(standard output): disk full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempDir dir;
    const ProgramRun run = testing::RunProgramInPipeline(c.source.Cat(), c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Quarvo: " + std::string(c.reason) + "\n");
    EXPECT_EQ(run.out, "");  // no final screen in the place of the output
    EXPECT_EQ(FolderNames(), kOnlyTheLog);
  }
}

// A command line refused before anything is read keeps standard output as clean as a failed
// run does when the output goes there or the run is quiet, wherever among the words the
// refused one stands; the reason is the one line on standard error.
TEST(Pipeline, ARefusedCommandLineOfAQuietOrPipedRunPrintsNothingOnStandardOutput) {
  const std::string format = "Quarvo: --format=x is no output format: choose tle, amsat, csv, json, xml or kvn\n";
  const std::string capacity = "Quarvo: --max-sets=5: the number of sets must lie between 1000 and 1000000\n";
  const std::string offset = "Quarvo: the UTC offset of /E must lie between -24 and +24 hours\n";
  struct Case {
    const char* args;
    const std::string& err;
  };
  const Case cases[] = {
      {"/P /I- /O- --format=x", format},     {"/P /I- --format=x /O-", format},    {"/P /I- --format=x -q", format},
      {"/P /I- /O- --max-sets=5", capacity}, {"-q /P /I- --max-sets=5", capacity}, {"/E99 /I- -q", offset},
      {"/E99 /I- --quiet", offset},
  };
  Source source(testing::Crlf(testing::SampleLines(3)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempDir dir;
    const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // Without either, the refusal stays on the final screen as well.
  testing::TempDir dir;
  const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), "/P /I- /Oout --format=x");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("is no output format"), std::string::npos);
}

// A reader that closed the pipe before the output came: the reason says so. The input
// comes late, so the reader is gone before anything is written.
TEST(Pipeline, AReaderThatClosedThePipeIsNamedAsSuch) {
  Source sets(testing::Crlf(testing::SampleLines(3)));
  testing::TempDir dir;
  const ProgramRun run =
      testing::RunProgramInPipeline("(sleep 0.3; " + sets.Cat() + ")", "/P /I- /O- 2>gone.txt | (exec <&-)");
  EXPECT_EQ(testing::ReadFile("gone.txt"), "Quarvo: (standard output): standard output closed by its reader\n");
}

TEST(Pipeline, QuietRunsPrintNothingWhenTheJobIsDoneAndTheOneLineWhenNot) {
  struct Case {
    const char* args;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"/P /I- /Oout --quiet", 0, ""},
      {"/P /I- /Oout -q", 0, ""},
      {"/E /I- --QUIET", 0, ""},
      {"-Q /C /I- /Oout", 1, "Quarvo: (standard input): no element set converted\n"},
      {"/P /Inope.tle /Oout --quiet", 1, "Quarvo: NOPE.TLE: file not found\n"},
      {"/P /Oout --quiet", 1, "Quarvo: /I: no input file named\n"},
  };
  Source source(testing::Crlf(testing::SampleLines(3)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempDir dir;
    const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // Without it the final screen is printed as before.
  testing::TempDir dir;
  const ProgramRun run = testing::RunProgramInPipeline(source.Cat(), "/P /I- /Oout");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
  EXPECT_TRUE(testing::FileExists("OUT.020"));
}

TEST(Pipeline, StandardInputThatIsATerminalIsRefusedBeforeAnythingIsReadOrWritten) {
  for (const char* args : {"/P /I-", "/P /V /I- /O-", "/C /I-", "/E /I-"}) {
    SCOPED_TRACE(args);
    testing::TempDir dir;
    // Standard output on the terminal too (the full screen), or sent to a file.
    const ProgramRun on_terminal = testing::RunProgramOnTerminal("xterm", std::string(args) + " 2>err.txt");
    EXPECT_EQ(on_terminal.status, 1);
    EXPECT_EQ(testing::ReadFile("err.txt"), "Quarvo: /I-: standard input is a terminal; pipe the file in\n");
    const ProgramRun redirected = testing::RunProgramOnTerminal("xterm", std::string(args) + " >out.txt 2>err.txt");
    EXPECT_EQ(redirected.status, 1);
    EXPECT_EQ(testing::ReadFile("err.txt"), "Quarvo: /I-: standard input is a terminal; pipe the file in\n");
    std::filesystem::remove("err.txt");
    std::filesystem::remove("out.txt");
    EXPECT_TRUE(FolderNames().empty());  // no log, no output file
  }
}

TEST(Pipeline, AStopSignalWhileStandardInputIsReadEndsTheRunByThatSignal) {
  testing::TempDir dir;
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(input[0], 0);
    ::close(input[1]);
    const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    ::execl(QUARVO_BINARY, QUARVO_BINARY, "/P", "/I-", "/O-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  ASSERT_EQ(::write(input[1], "ISS (ZARYA)\r\n", 13), 13);  // part of a file, and the writer stays
  ::usleep(300000);
  ::kill(pid, SIGTERM);
  ::usleep(100000);
  ::close(input[1]);  // a run that read on would now see the end of its input
  int raw = 0;
  ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(raw));
  EXPECT_EQ(WTERMSIG(raw), SIGTERM);
  EXPECT_EQ(testing::ReadFile("stderr.txt"), "Quarvo: (standard input): interrupted\n");
  EXPECT_FALSE(testing::FileExists("QUARVO.LOG"));  // ended before the run began
}

}  // namespace
}  // namespace quarvo
