// The AMSAT to NASA 2-Line conversion on the in-memory screen: the file choice, the set
// display, the output file, the end screens and the report in the log.
#include "amsat/convert_amsat_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/checksum.h"
#include "screen/progress_mark.h"
#include "services/log_file.h"
#include "support/amsat_sets.h"
#include "support/harness.h"
#include "support/sgp4_reader.h"
#include "support/shell_harness.h"

namespace quarvo {
namespace {

using testing::AmsatFileLines;
using testing::Crlf;
using testing::FileExists;
using testing::LogHas;
using testing::ReadFile;
using testing::ReadLines;
using testing::SampleLines;
using testing::TempDir;
using testing::WriteFile;

// Fixture for the interactive conversion: a test queues typed lines and keys on h, calls Run, then
// looks at the screen, the files and the log. The answers have to be queued first, because Run
// returns only when the conversion is over. dir is declared before h, so it is constructed first
// and destroyed last.
class ConvertAmsat : public ::testing::Test {
 protected:
  ConvertAmsat() {
    testing::DistinctColors(h.state);
    // Set after DistinctColors, so this is the pair that stands when Run hands the configuration
    // over.
    h.state.config.colors.main = ColorPair{6, 1};  // a foreground that can also be a background
    h.state.config.output_file = "CONVERTED.TLE";
  }
  void Run() { ConvertAmsatFile(h.state.options, h.state.config, h.state.run, h.state.files, h.screen); }
  // Swaps foreground and background of the main pair at the time of the call: {6, 1} gives {1, 6},
  // the colours expected of the end box and the error box.
  ColorPair Reversed() const { return ColorPair{h.state.config.colors.main.bg, h.state.config.colors.main.fg}; }
  TempDir dir;
  testing::ShellHarness h;
};

TEST_F(ConvertAmsat, ConvertsThePickedFileIntoNasaSetsWithFreshCheckDigits) {
  const auto nasa = SampleLines(3);
  WriteFile("KEPS.TXT", Crlf(AmsatFileLines(nasa)));
  // The name is typed in small letters although the file is KEPS.TXT, so the lookup must not
  // depend on case. The x answers the end box; remaining() being 0 further down shows that both
  // inputs were used up.
  h.TypeLine("keps.txt");
  h.Keys({"x"});
  Run();

  // While the name is typed: all files listed from row 4, the prompt on row 19.
  EXPECT_EQ(h.SeenText(0, 4, 1, 8), "KEPS.TXT");
  EXPECT_EQ(h.SeenRow(0, 19), "      Enter the name of the Input file to process?");
  EXPECT_EQ(h.SeenText(0, 24, 4, 25), "FORMAT CONVERTION PROCESS");
  EXPECT_EQ(h.SeenText(0, 24, 34, 44), "Converting AMSAT Element Sets to NASA 2-Line");
  // CONVERTED.TLE has 13 characters and 12 columns are compared from column 64, so the expected
  // text starts at the second letter.
  EXPECT_EQ(h.SeenText(0, 22, 64, 12), "ONVERTED.TLE");
  EXPECT_EQ(testing::ColorsAt(h.Seen(0), 22, 64), (ColorPair{12, 3}));

  auto written = ReadLines("CONVERTED.TLE");
  ASSERT_EQ(written.size(), 9u);
  for (std::size_t i = 0; i < 9; i += 3) {
    EXPECT_EQ(written[i], nasa[i]);
    EXPECT_TRUE(PassesChecksum(written[i + 1], 0)) << written[i + 1];
    EXPECT_TRUE(PassesChecksum(written[i + 2], 0)) << written[i + 2];
    EXPECT_EQ(written[i + 1].substr(18, 14), nasa[i + 1].substr(18, 14));
    // Offset 52, length 16 takes the mean motion and the revolution number up to column 68,
    // stopping just before the check digit in column 69.
    EXPECT_EQ(written[i + 2].substr(52, 16), nasa[i + 2].substr(52, 16));
  }

  // The last set stays on the screen, the count beside it, and the end box waits.
  const std::string& last_line2 = written[8];
  EXPECT_EQ(h.Text(22, 27, 8), "KEPS.TXT");
  EXPECT_EQ(h.Text(4, 5, 20), FitWidth(nasa[6], 20));
  // The screen is compared with the first 68 columns, the line without its check digit.
  EXPECT_EQ(h.Text(6, 5, 68), last_line2.substr(0, 68));
  EXPECT_EQ(h.TrimmedRow(14).substr(0, 20), "     Eccentricity:  ");
  EXPECT_EQ(h.Text(14, 21, 8), "." + last_line2.substr(26, 7));
  EXPECT_EQ(h.Text(19, 54, 22), "ELEMENTS PROCESSED:  3");
  // The last character is the progress mark, which is expected to stand at - after three sets.
  EXPECT_EQ(h.Text(23, 27, 29), "Writing File CONVERTED.TLE  -");
  EXPECT_EQ(h.Text(15, 46, 21), " ANY KEY TO CONTINUE ");
  EXPECT_EQ(testing::ColorsAt(h.screen, 15, 46), Reversed());
  EXPECT_EQ(h.Text(9, 43, 28), std::string(28, ' '));  // no error box
  EXPECT_EQ(h.terminal.remaining(), 0u);

  EXPECT_TRUE(LogHas("     3  Sats Converted from AMSAT format to 2-Line Format."));
  EXPECT_EQ(ReadLines("QUARVO.LOG").back(), SeparatorLine());
  EXPECT_EQ(h.state.run.job_failure, "");
}

TEST_F(ConvertAmsat, AmsatFilesOfOtherProgramsAreWrittenAsPythonSgp4ReadsThem) {
  // Labels in small letters, the revolution number as "Epoch rev", a checksum line after
  // each set, and decay rates in exponent form or with a zero before the point.
  QUARVO_SKIP_WITHOUT_SGP4();
  // Each set here has thirteen fields, the last being Checksum, and then an empty line. Nine lines
  // of output for three sets show that the additional field does not turn a set into an error.
  WriteFile("AMSAT.TXT", Crlf({"Satellite: AO-07",
                               "Catalog number: 07530",
                               "Epoch time:      18020.92882759",
                               "Element set:     999",
                               "Inclination:       101.6660 deg",
                               "RA of node:        350.5859 deg",
                               "Eccentricity:     0.0011799",
                               "Arg of perigee:    260.7489 deg",
                               "Mean anomaly:      115.8236 deg",
                               "Mean motion:       12.53630761 rev/day",
                               "Decay rate:      -3.1e-07 rev/day^2",
                               "Epoch rev:         97591",
                               "Checksum:           309",
                               "",
                               "Satellite: UO-11",
                               "Catalog number: 14781",
                               "Epoch time:      18020.70748358",
                               "Element set:     999",
                               "Inclination:        97.6694 deg",
                               "RA of node:         63.0532 deg",
                               "Eccentricity:     0.0008022",
                               "Arg of perigee:    197.3881 deg",
                               "Mean anomaly:      162.7059 deg",
                               "Mean motion:       14.82974769 rev/day",
                               "Decay rate:       7.0e-07 rev/day^2",
                               "Epoch rev:         82258",
                               "Checksum:           297",
                               "",
                               "Satellite: LO-19",
                               "Catalog number: 20442",
                               "Epoch time:      18020.87351552",
                               "Element set:     999",
                               "Inclination:       98.5975 deg",
                               "RA of node:        320.3811 deg",
                               "Eccentricity:     0.0010952",
                               "Arg of perigee:    221.3317 deg",
                               "Mean anomaly:      138.7039 deg",
                               "Mean motion:       14.32884567 rev/day",
                               "Decay rate:      -0.00000001 rev/day^2",
                               "Epoch rev:         46273",
                               "Checksum:           288",
                               ""}));
  h.TypeLine("amsat.txt");
  h.Keys({"x"});
  Run();
  const auto written = ReadLines("CONVERTED.TLE");
  ASSERT_EQ(written.size(), 9u);
  // The decay rate -3.1e-07 becomes -.00000031 in eight decimals. In the check digit each minus
  // sign counts 1 and letters, points and blanks count 0: the sum of this line is 111, so its last
  // digit is 1.
  EXPECT_EQ(written[1], "1 07530U          18020.92882759 -.00000031  00000-0  00000-0 0  9991");
  // Mean motion, revolution number and check digit stand without a gap: 12.53630761, then 97591,
  // then 6 from a digit sum of 226.
  EXPECT_EQ(written[2], "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916");
  EXPECT_EQ(written[4].substr(33, 10), " .00000070");
  EXPECT_EQ(written[7].substr(33, 10), "-.00000001");
  EXPECT_TRUE(testing::Sgp4ReadsEverySet("CONVERTED.TLE", 3));
}

TEST_F(ConvertAmsat, TheLastSetOfALongFileIsTheOneOnTheScreen) {
  // The screen is drawn every few sets: the last set, its count and its mark stay whether
  // the last set was drawn in the run or after it.
  const struct {
    // Chosen relative to kDrawEvery, so that the totals lie one and four sets past a multiple of
    // it and the last set does not fall on that count.
    int sets;
    const char* mark;
  } cases[] = {{kDrawEvery + 1, "|"}, {kDrawEvery + 4, "\\"}};
  // Both passes share one screen and one output file. The second must replace what the first left,
  // which the size check and the comparison with the last written lines would show.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sets);
    const auto nasa = SampleLines(c.sets);
    WriteFile("KEPS.TXT", Crlf(AmsatFileLines(nasa)));
    h.TypeLine("keps.txt");
    h.Keys({"x"});
    Run();
    const auto written = ReadLines("CONVERTED.TLE");
    ASSERT_EQ(written.size(), static_cast<std::size_t>(c.sets) * 3);
    EXPECT_EQ(h.Text(4, 5, 20), FitWidth(nasa[nasa.size() - 3], 20));
    EXPECT_EQ(h.Text(5, 5, 68), written[written.size() - 2].substr(0, 68));
    EXPECT_EQ(h.Text(6, 5, 68), written.back().substr(0, 68));
    // The label and its two blanks take 21 of the 23 columns, so this check holds only while both
    // totals have two digits. Keep that in mind when changing kDrawEvery; the expected marks
    // depend on it as well.
    EXPECT_EQ(h.Text(19, 54, 23), "ELEMENTS PROCESSED:  " + std::to_string(c.sets));
    EXPECT_EQ(h.Text(23, 27, 29), std::string("Writing File CONVERTED.TLE  ") + c.mark);
  }
}

TEST_F(ConvertAmsat, ARedoFromStartAtThePromptLeavesTheLowerBoxWhole) {
  WriteFile("KEPS.TXT", Crlf(AmsatFileLines(SampleLines(1))));
  // This answer is not accepted as a file name: the prompt comes again and takes the next typed
  // line.
  h.TypeLine("A,B");
  h.TypeLine("KEPS.TXT");
  h.Keys({"x"});
  Run();
  EXPECT_EQ(ReadLines("CONVERTED.TLE").size(), 3u);
  // The repeated prompt must neither overwrite nor shift the box below it, so its corner on row 21
  // and its label on row 22 are checked after the run.
  EXPECT_EQ(h.Text(21, 1, 1), "┌");
  EXPECT_EQ(h.Text(22, 10, 16), "Input Data File:");
  EXPECT_EQ(h.Text(22, 27, 8), "KEPS.TXT");
}

TEST_F(ConvertAmsat, ThePlusSignCountsAsSwitchedByZ) {
  auto amsat = AmsatFileLines(SampleLines(1));
  // Index 10 is the decay rate, the eleventh of the set's twelve fields. The explicit plus has to
  // reach the output for the sign to matter in the check digit.
  amsat[10] = "Decay rate:     +.00012345";
  WriteFile("KEPS.TXT", Crlf(amsat));
  h.options.plus_value = kPlusValueZ;
  h.TypeLine("KEPS.TXT");
  Run();
  auto written = ReadLines("CONVERTED.TLE");
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[1].substr(33, 10), "+.00012345");
  EXPECT_TRUE(PassesChecksum(written[1], kPlusValueZ));
  // The same line must fail under the default value; otherwise the check above would pass even if
  // the option had no effect.
  EXPECT_FALSE(PassesChecksum(written[1], kPlusValueDefault));
}

TEST_F(ConvertAmsat, ErrorsAreCountedShownAndReported) {
  auto amsat = AmsatFileLines(SampleLines(3));
  // Sets take 13 lines, so 13 + 5 is the sixth field of the second set. From here on that set has
  // 12 lines and the third begins at index 25, not 26.
  amsat.erase(amsat.begin() + 13 + 5);                                       // the second set loses its RA of Node line
  std::vector<std::string> cut(amsat.begin(), amsat.begin() + 13 + 13 + 4);  // the third is cut short
  WriteFile("KEPS.TXT", Crlf(cut));
  h.TypeLine("KEPS.TXT");
  Run();
  const auto written = ReadLines("CONVERTED.TLE");
  // Only the first set is complete. The broken second set must not swallow the start of the third,
  // which gets an error of its own.
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0], SampleLines(1)[0]);
  EXPECT_EQ(h.Text(9, 43, 28), "  POSSIBLE ERRORS IN FILE   ");
  EXPECT_EQ(h.Text(10, 43, 28), " OutputFile may not contain ");
  EXPECT_EQ(h.Text(11, 43, 28), "      ALL Element Sets      ");
  EXPECT_EQ(testing::ColorsAt(h.screen, 8, 43), Reversed());
  EXPECT_EQ(h.TrimmedRow(20), "    Input File ends at line 30 inside the set of " + SampleLines(3)[6]);
  const auto log = ReadLines("QUARVO.LOG");
  ASSERT_GE(log.size(), 9u);
  // The report names the sets not converted; their lines go to FAILED.TXT as read, each up
  // to its empty line or the end of the file.
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"    2 Entries Copied to FAILED.TXT", SeparatorLine()}));
  // The second set gives its eleven remaining fields, indexes 13 to 23. Index 24 is its empty line
  // and is left out, and the five lines from index 25 on belong to the third set.
  std::vector<std::string> failed(cut.begin() + 13, cut.begin() + 13 + 11);
  failed.insert(failed.end(), cut.begin() + 13 + 12, cut.end());
  EXPECT_EQ(ReadLines("FAILED.TXT"), failed);
  const std::vector<std::string> report(log.end() - 9, log.end() - 2);
  EXPECT_EQ(report, (std::vector<std::string>{
                        "     1  Sats Converted from AMSAT format to 2-Line Format.",
                        HyphenLine(),
                        "      2  Error(s) in the Input File Detected.",
                        "             All element sets in the input file may not have been converted.",
                        "     line 19 does not carry RA -- " + SampleLines(2)[3] + " not converted",
                        "     Input File ends at line 30 inside the set of " + SampleLines(3)[6] + " -- not converted",
                        SeparatorLine(),
                    }));
}

TEST_F(ConvertAmsat, ABadEpochSkipsTheSetWithoutAnError) {
  auto amsat = AmsatFileLines(SampleLines(2));
  // With a four-digit year the value is still 14 characters long, as wide as the epoch field, so
  // its length alone would not give it away.
  amsat[2] = "Epoch Time:      2018020.928827";
  WriteFile("KEPS.TXT", Crlf(amsat));
  h.TypeLine("KEPS.TXT");
  Run();
  EXPECT_EQ(ReadLines("CONVERTED.TLE").size(), 3u);
  EXPECT_EQ(ReadLines("CONVERTED.TLE")[0], SampleLines(2)[3]);
  EXPECT_EQ(h.Text(20, 5, 22), "bad format Epoch day  ");
  EXPECT_EQ(h.Text(9, 43, 28), std::string(28, ' '));
  EXPECT_TRUE(LogHas("     1  Sats Converted from AMSAT format to 2-Line Format."));
  EXPECT_TRUE(LogHas("     bad format Epoch day -- " + SampleLines(1)[0] + " not converted"));
  // The hyphen line opens the error section of the report. A set skipped for its epoch gets a line
  // in the log but is not counted as an error, so that section must be absent.
  EXPECT_FALSE(LogHas(HyphenLine()));
}

TEST_F(ConvertAmsat, AnEmptyAnswerEndsAtOnceWithNothingWritten) {
  WriteFile("CONVERTED.TLE", "old\r\n");
  // Queues an empty line and no key after it: the run has to return without an end box to wait at.
  h.TypeLine("");
  Run();
  EXPECT_EQ(ReadLines("CONVERTED.TLE"), std::vector<std::string>{"old"});
  EXPECT_FALSE(FileExists("QUARVO.LOG"));
  EXPECT_EQ(h.terminal.remaining(), 0u);
}

TEST_F(ConvertAmsat, AFileThatCannotBeReadIsReportedAndTheOutputKept) {
  WriteFile("CONVERTED.TLE", "old\r\n");
  h.TypeLine("NOSUCH.TXT");
  h.Keys({"x"});
  Run();
  EXPECT_EQ(ReadLines("CONVERTED.TLE"), std::vector<std::string>{"old"});
  // The screen and the log name the kind of file and the reason, while job_failure holds the
  // shorter form that begins with the file name.
  EXPECT_EQ(h.TrimmedRow(20), "    AMSAT file NOSUCH.TXT: File not found");
  EXPECT_TRUE(LogHas("    FAILED to CONVERT (AMSAT file NOSUCH.TXT: File not found)"));
  EXPECT_EQ(h.state.run.job_failure, "NOSUCH.TXT: file not found");
  EXPECT_EQ(h.Text(15, 46, 21), " ANY KEY TO CONTINUE ");
  EXPECT_EQ(h.terminal.remaining(), 0u);
}

TEST_F(ConvertAmsat, AFileWithoutSetsConvertsNothingAndKeepsTheOlderOutput) {
  // One file is empty; the other has text and a catalog number but no complete set. Both must end
  // in the same way, with the older output untouched.
  for (const std::string content : {"", "AMSAT ELEMENTS\r\nCatalog Number: 5\r\n"}) {
    WriteFile("CONVERTED.TLE", "old\r\n");
    WriteFile("NOSETS.TXT", content);
    // The state outlives a pass of the loop, so without this the reason left by the first pass
    // could satisfy the check in the second.
    h.state.run.job_failure.clear();
    h.TypeLine("NOSETS.TXT");
    h.Keys({"x"});
    Run();
    EXPECT_EQ(ReadLines("CONVERTED.TLE"), std::vector<std::string>{"old"});
    EXPECT_EQ(h.state.run.job_failure, "NOSETS.TXT: no element set converted");
    EXPECT_EQ(h.TrimmedRow(20), "    no element set converted from AMSAT file NOSETS.TXT");
    const auto log = ReadLines("QUARVO.LOG");
    // The log carries on from the first pass, so only its last four lines are compared. The count
    // of 0 is still reported before the failure.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (std::vector<std::string>{"     0  Sats Converted from AMSAT format to 2-Line Format.", SeparatorLine(),
                                        "    FAILED to CONVERT (no element set converted from AMSAT file NOSETS.TXT)",
                                        SeparatorLine()}));
  }
}

// The output never takes the place of a file in use: the AMSAT file being converted, the
// loaded input, this run's log, the select file, QUARVO.CFG, SATNAME.DAT.
TEST_F(ConvertAmsat, NoFileInUseIsOverwrittenByTheOutput) {
  // output is the configured name, kept the name of the file on disk that must survive, and shown
  // the message, which repeats the name as configured.
  struct Case {
    const char* output;
    const char* kept;
    const char* shown;
  };
  // The spellings differ on purpose: ./EL.TLE has to be recognised as el.tle, so comparing the
  // names as plain text would not be enough.
  const Case cases[] = {
      {"keps.txt", "KEPS.TXT", "output file keps.txt is the input file"},
      {"./EL.TLE", "el.tle", "output file ./EL.TLE is the input file"},
      {"quarvo.log", "QUARVO.LOG", "output file quarvo.log is the log file of this run"},
      {"am.sel", "am.sel", "output file am.sel is the select file"},
      {"QUARVO.CFG", "QUARVO.CFG", "output file QUARVO.CFG is the configuration file"},
      {"satname.dat", "SATNAME.DAT", "output file satname.dat is the name file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    WriteFile("KEPS.TXT", Crlf(AmsatFileLines(SampleLines(1))));
    for (const char* name : {"el.tle", "QUARVO.LOG", "am.sel", "QUARVO.CFG", "SATNAME.DAT"}) {
      WriteFile(name, "kept\r\n");
    }
    // Taken before Run, as the conversion would already have replaced the file afterwards.
    const std::string before = ReadFile(c.kept);
    h.state.config.input_file = "EL.TLE";
    h.state.config.select_file = "AM.SEL";
    h.state.config.output_file = c.output;
    h.state.run.job_failure.clear();
    h.TypeLine("KEPS.TXT");
    h.Keys({"x"});
    Run();
    // The log is only appended to.
    EXPECT_EQ(ReadFile(c.kept).substr(0, before.size()), before);
    // The run adds its own report to QUARVO.LOG, so for that file only the old beginning can be
    // compared; the others must be unchanged to the last byte.
    if (std::string(c.kept) != "QUARVO.LOG") {
      EXPECT_EQ(ReadFile(c.kept), before);
    }
    EXPECT_EQ(h.TrimmedRow(20), "    " + std::string(c.shown));
    EXPECT_TRUE(LogHas("    FAILED to CONVERT (" + std::string(c.shown) + ")"));
    // rfind with position 0 tests whether the text begins with the output name and the words after
    // it.
    EXPECT_EQ(h.state.run.job_failure.rfind(std::string(c.output) + ": in use as ", 0), 0u) << h.state.run.job_failure;
  }
}

TEST_F(ConvertAmsat, AnOutputThatCannotBeWrittenIsReported) {
  WriteFile("KEPS.TXT", Crlf(AmsatFileLines(SampleLines(1))));
  h.state.config.output_file = "NODIR/OUT.TLE";
  h.TypeLine("KEPS.TXT");
  Run();
  EXPECT_EQ(h.state.run.job_failure, "NODIR/OUT.TLE: path not found");
  EXPECT_TRUE(LogHas("    FAILED to CONVERT (output file NODIR/OUT.TLE: Path not found)"));
  // The set itself is good, but with no file written the log must not claim it as converted.
  EXPECT_FALSE(LogHas("     1  Sats Converted from AMSAT format to 2-Line Format."));
}

TEST_F(ConvertAmsat, UnderCTheInputFileIsConvertedWithoutAnyKey) {
  WriteFile("KEPS.TXT", Crlf(AmsatFileLines(SampleLines(2))));
  // With this set the name comes from input_file instead of the prompt, which is why no line is
  // typed.
  h.options.auto_conversion = true;
  h.state.config.input_file = "KEPS.TXT";
  Run();
  EXPECT_EQ(ReadLines("CONVERTED.TLE").size(), 6u);
  EXPECT_EQ(h.terminal.polls(), 0);
  // Row 14 lies just above the row where the end box shows its text in the other tests; it stays
  // blank because no box is drawn.
  EXPECT_EQ(h.Text(14, 46, 21), std::string(21, ' '));
}

}  // namespace
}  // namespace quarvo
