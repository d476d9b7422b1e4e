// The conversion run (/C) as a batch file starts it: the real program, no terminal, standard
// input /dev/null; the files written, the log, standard error and the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/checksum.h"
#include "services/log_file.h"
#include "support/amsat_sets.h"
#include "support/harness.h"
#include "support/program_run.h"
#include "support/sgp4_reader.h"

namespace quarvo {
namespace {

using testing::AmsatFileLines;
using testing::Crlf;
using testing::FileExists;
using testing::LogHas;
using testing::ReadLines;
using testing::SampleLines;
using testing::WriteFile;

// The names are given in small letters, but the output is read back as CONV.TLE, the form in which
// the program writes it.
TEST(ConversionRun, ConvertsTheInputFileAndEndsWithStatus0) {
  testing::TempDir dir;
  const auto nasa = SampleLines(20);
  WriteFile("keps.txt", Crlf(AmsatFileLines(nasa)));
  const testing::ProgramRun run = testing::RunProgramBinary("/C /Ikeps.txt /Oconv.tle");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const auto written = ReadLines("CONV.TLE");
  ASSERT_EQ(written.size(), nasa.size());
  // Names are compared with the originals, but the element lines only by their checksums, because
  // the AMSAT form does not carry all of their columns.
  for (std::size_t i = 0; i < written.size(); i += 3) {
    EXPECT_EQ(written[i], nasa[i]);
    EXPECT_TRUE(PassesChecksum(written[i + 1], 0) && PassesChecksum(written[i + 2], 0)) << nasa[i];
  }
  const auto log = ReadLines("QUARVO.LOG");
  // An assertion that stops the test, since the fixed indices below would otherwise read past the
  // end of a short log.
  ASSERT_GE(log.size(), 7u);
  EXPECT_EQ(log[2], std::string(kLabelConversion));
  EXPECT_EQ(log[3], "     20  Sats Converted from AMSAT format to 2-Line Format.");
  EXPECT_EQ(log[4], SeparatorLine());
  EXPECT_EQ(log.back(), "    end of Log File");
  EXPECT_NE(run.out.find("Thank you for using Quarvo!"), std::string::npos);
}

// Values that are no number, lie outside their range or do not fit their columns make their
// set an error of the conversion, named in the log with the field; the other sets are
// written, a catalog number above 99999 in the Alpha-5 form, every set read by python-sgp4.
TEST(ConversionRun, AValueThatCannotBecomeItsColumnsIsAnErrorNotAnotherValue) {
  QUARVO_SKIP_WITHOUT_SGP4();
  testing::TempDir dir;
  const auto nasa = SampleLines(6);
  std::vector<std::string> amsat = AmsatFileLines(nasa);
  // Each set takes 13 lines: its twelve fields and an empty line.
  auto field = [&](int set, std::string_view label) -> std::string& {
    for (std::size_t i = static_cast<std::size_t>(set) * 13; i < amsat.size(); ++i) {
      if (amsat[i].find(label) != std::string::npos) return amsat[i];
    }
    throw std::logic_error("no such field");
  };
  field(0, "Inclination:") = "Inclination: abc deg";
  field(1, "Eccentricity:") = "Eccentricity: 1.5";
  field(2, "Inclination:") = "Inclination: 999.1234 deg";
  field(3, "Catalog Number:") = "Catalog Number: 340000";
  field(4, "Catalog Number:") = "Catalog Number: 123456";
  field(5, "Decay rate:") = "Decay rate: 0.00002489 rev/day^2";
  WriteFile("keps.txt", Crlf(amsat));
  const testing::ProgramRun run = testing::RunProgramBinary("/C /Ikeps.txt /Oconv.tle");
  EXPECT_TRUE(testing::Sgp4ReadsEverySet("CONV.TLE", 2));
  const auto written = ReadLines("CONV.TLE");
  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(written[1].substr(2, 5), "C3456");
  EXPECT_EQ(written[2].substr(2, 5), "C3456");
  EXPECT_EQ(written[4].substr(33, 10), " .00002489");
  EXPECT_TRUE(LogHas("      4  Error(s) in the Input File Detected."));
  const auto log = ReadLines("QUARVO.LOG");
  for (const char* note :
       {"Inclination abc deg is not a number", "Eccentricity 1.5 lies outside 0 to below 1",
        "Inclination 999.1234 deg lies outside 0 to 180", "Catalog Number 340000 lies outside 0 to 339999"}) {
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(note) != std::string::npos;
    })) << note;
  }
}

TEST(ConversionRun, TheRealSetsComeBackFromTheAmsatOutputAsPythonSgp4ReadsTheOriginals) {
  // The round trip a user makes: the selective output in AMSAT form (/P /A), converted back
  // (/C). Every value the AMSAT form carries reads as in the original; the second derivative
  // and the drag term, which it does not carry, read as 0 from their zero forms.
  QUARVO_SKIP_WITHOUT_SGP4();
  // The folder is made only after the skip check, and everything below uses names relative to it.
  testing::TempDir dir;
  std::filesystem::copy_file(testing::SampleElementsPath(), "in.tle");
  ASSERT_EQ(testing::RunProgramBinary("/P /A /Iin.tle /Oamsat.txt /F").status, 0);
  const testing::ProgramRun run = testing::RunProgramBinary("/C /Iamsat.txt /Oconv.tle");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(testing::Sgp4ReadsEverySet("CONV.TLE", 199));

  const testing::Sgp4Reading original = testing::ReadWithSgp4("in.tle");
  const testing::Sgp4Reading converted = testing::ReadWithSgp4("CONV.TLE");
  // Stops the test on a different count, because the loop indexes both lists by the same number.
  ASSERT_EQ(converted.sets.size(), original.sets.size());
  for (std::size_t i = 0; i < original.sets.size(); ++i) {
    const testing::Sgp4Set& a = original.sets[i];
    const testing::Sgp4Set& b = converted.sets[i];
    // Adds the catalog number to a failure message, which would otherwise not tell which of the
    // 199 sets differs.
    SCOPED_TRACE(a.catalog);
    EXPECT_EQ(b.catalog, a.catalog);
    EXPECT_EQ(b.epoch_year, a.epoch_year);
    // EXPECT_DOUBLE_EQ allows four units in the last place; the two terms that come back as zero
    // are compared exactly below.
    EXPECT_DOUBLE_EQ(b.epoch_day, a.epoch_day);
    EXPECT_DOUBLE_EQ(b.ndot, a.ndot);
    EXPECT_DOUBLE_EQ(b.inclination, a.inclination);
    EXPECT_DOUBLE_EQ(b.node, a.node);
    EXPECT_DOUBLE_EQ(b.eccentricity, a.eccentricity);
    EXPECT_DOUBLE_EQ(b.perigee, a.perigee);
    EXPECT_DOUBLE_EQ(b.anomaly, a.anomaly);
    EXPECT_DOUBLE_EQ(b.mean_motion, a.mean_motion);
    EXPECT_EQ(b.nddot, 0.0);
    EXPECT_EQ(b.bstar, 0.0);
  }
}

TEST(ConversionRun, ErrorsInTheFileAreLoggedAndTheCompleteSetsWritten) {
  testing::TempDir dir;
  auto amsat = AmsatFileLines(SampleLines(3));
  amsat.erase(amsat.begin() + 13 + 3);  // the second set has no element set number
  WriteFile("keps.txt", Crlf(amsat));
  const testing::ProgramRun run = testing::RunProgramBinary("/C /Ikeps.txt");
  // Done, but the set not converted is left out: its lines as read are in FAILED.TXT.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "Quarvo: done, but 1 set left out, listed in FAILED.TXT\n");
  // The whole of the set, up to its empty line, as read.
  EXPECT_EQ(ReadLines("FAILED.TXT"), std::vector<std::string>(amsat.begin() + 13, amsat.begin() + 13 + 11));
  EXPECT_EQ(ReadLines("OUTPUT.TLE").size(), 6u);
  EXPECT_TRUE(LogHas("     2  Sats Converted from AMSAT format to 2-Line Format."));
  EXPECT_TRUE(LogHas("      1  Error(s) in the Input File Detected."));
}

TEST(ConversionRun, AConversionThatWasNotDoneEndsWithStatus1AndTheReason) {
  const std::string amsat = Crlf(AmsatFileLines(SampleLines(2)));
  struct Case {
    const char* name;
    const char* content;  // of in.txt; nullptr: none
    const char* args;
    const char* reason;  // on the screen and in the log
    const char* err;     // standard error: the file and the plain reason
  };
  // Each row ends in the same refusal by another way. The folder "nodir" is not created, so its
  // path cannot be found, and "./IN.TXT" must be recognised as in.txt despite the prefix and the
  // letter case. The c_str() pointers stay valid because `amsat` is const and outlives the table.
  const Case cases[] = {
      {"missing", nullptr, "/C /Iin.txt /Oout.tle", "AMSAT file IN.TXT: File not found", "IN.TXT: file not found"},
      {"a folder", nullptr, "/C /Isub /Oout.tle", "AMSAT file SUB: File not found", "SUB: file not found"},
      {"empty", "", "/C /Iin.txt /Oout.tle", "no element set converted from AMSAT file IN.TXT",
       "IN.TXT: no element set converted"},
      {"no set", "ISS (ZARYA)\r\n1 25544U\r\n", "/C /Iin.txt /Oout.tle",
       "no element set converted from AMSAT file IN.TXT", "IN.TXT: no element set converted"},
      {"unwritable output", amsat.c_str(), "/C /Iin.txt /Onodir/out.tle", "output file NODIR/OUT.TLE: Path not found",
       "NODIR/OUT.TLE: path not found"},
      {"output is the input", amsat.c_str(), "/C /Iin.txt /O./IN.TXT", "output file ./IN.TXT is the input file",
       "./IN.TXT: in use as the input file, not written"},
      {"output is the configuration", amsat.c_str(), "/C /Iin.txt /OQUARVO.CFG",
       "output file QUARVO.CFG is the configuration file", "QUARVO.CFG: in use as the configuration file, not written"},
      {"output is the name file", amsat.c_str(), "/C /Iin.txt /OSATNAME.DAT",
       "output file SATNAME.DAT is the name file", "SATNAME.DAT: in use as the name file, not written"},
      {"output is the select file", amsat.c_str(), "/C /Iin.txt /Sam.sel /Oam.sel",
       "output file AM.SEL is the select file", "AM.SEL: in use as the select file, not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    // Gives the case "a folder" something to name as its input; it is reported like a file that
    // does not exist.
    std::filesystem::create_directory("sub");
    // An output file from an earlier run stands ready in each case, so that a failed conversion
    // that emptied or replaced it would be noticed.
    WriteFile("OUT.TLE", "older output\r\n");
    for (const char* kept : {"QUARVO.CFG", "SATNAME.DAT", "am.sel"}) WriteFile(kept, "kept\r\n");
    // nullptr leaves the input file out, while "" makes an empty one; the two give different
    // reasons, file not found and no element set converted.
    if (c.content != nullptr) WriteFile("in.txt", c.content);
    const testing::ProgramRun run = testing::RunProgramBinary(c.args);
    EXPECT_EQ(run.status, 1);
    // Standard error must be this one line and nothing else, whereas the screen output only has to
    // contain the reason.
    EXPECT_EQ(run.err, "Quarvo: " + std::string(c.err) + "\n");
    EXPECT_NE(run.out.find(c.err), std::string::npos) << run.out;
    for (const char* kept : {"QUARVO.CFG", "SATNAME.DAT", "am.sel"}) EXPECT_EQ(testing::ReadFile(kept), "kept\r\n");
    // The log has its own wording, `reason`, and the closing line must follow even when the run
    // fails.
    EXPECT_TRUE(LogHas("    FAILED to CONVERT (" + std::string(c.reason) + ")"));
    EXPECT_TRUE(LogHas("    end of Log File"));
    EXPECT_EQ(ReadLines("OUT.TLE"), std::vector<std::string>{"older output"});
    if (c.content != nullptr) {
      // The input must be byte for byte as before, which matters most where it is also named as
      // the output: opening it for writing would destroy the sets before they were read.
      EXPECT_EQ(testing::ReadFile("in.txt"), c.content);
    }
  }
}

TEST(ConversionRun, WithoutAnInputNameTheRunEndsWithTheStartError) {
  testing::TempDir dir;
  const testing::ProgramRun run = testing::RunProgramBinary("/C");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("ERROR  !!  ERROR  !!  ERROR  !!  ERROR"), std::string::npos);
  // The run ends before a log or an output file exists, so the screen and the status are the only
  // signs of this error.
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
  EXPECT_FALSE(FileExists("OUTPUT.TLE"));
}

}  // namespace
}  // namespace quarvo
