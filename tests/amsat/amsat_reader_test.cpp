/*
 * Feeds AMSAT text to AmsatSetReader and checks what Next hands back: a filled pair of element
 * lines, or an outcome with details such as the key, the name and the line number. AmsatSet builds
 * one block of thirteen lines and Join strings blocks together; several tests then break a block
 * by erasing or cutting lines at known positions. A reader keeps its place between calls, so the
 * order of the Next calls is part of each check. One test runs a reader on an open file beside one
 * on lines in memory.
 */
#include "amsat/amsat_reader.h"

#include <gtest/gtest.h>

#include "support/amsat_sets.h"
#include "support/harness.h"
#include "text/text.h"

namespace quarvo {
namespace {

using testing::SampleLines;

// The lines of one set in AMSAT form with the given labels and values.
std::vector<std::string> AmsatSet(const std::string& name, const std::string& mean_motion = "12.53630761",
                                  const std::string& epoch = "18020.92882759") {
  // The order and number of these lines matter: tests erase and cut by index, where 5 is the RA of
  // Node line, 10 the decay rate and 12 the closing blank line.
  return {"Satellite: " + name,
          "Catalog Number: 5",
          "Epoch Time:      " + epoch,
          "Element Set:     7",
          "Inclination:      5.1 deg",
          "RA of Node:       350.5859 deg",
          "Eccentricity:    .6",
          "Arg of Perigee:   260.7489 deg",
          "Mean Anomaly:     115.8236 deg",
          "Mean Motion:   " + mean_motion + " rev/day",
          "Decay rate:     1.2345E-04 rev/day^2",
          "Epoch Orbit:    12",
          ""};
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(AmsatReader, PutsEveryValueIntoItsColumnsOverTheTemplates) {
  const auto lines = AmsatSet("TEST SAT");
  AmsatSetReader reader(lines);
  AmsatRead read = reader.Next();
  ASSERT_EQ(read.outcome, AmsatOutcome::kSet);
  EXPECT_EQ(read.name, "TEST SAT");
  // Catalog number 5 becomes 00005 and element set 7 becomes 007 in columns 66-68. The 0 in column
  // 69 is not a computed checksum: the digits of this line add up to 89.
  EXPECT_EQ(read.set.line1, "1 00005U          18020.92882759  .00012345  00000-0  00000-0 0  0070");
  // The value 5.1 fills only part of its field and the template's zeros complete it to 5.1000; .6
  // becomes 6000000, and orbit 12 is right-aligned in five columns before the closing 0.
  EXPECT_EQ(read.set.line2, "2 00005   5.1000 350.5859 6000000 260.7489 115.8236 12.53630761   120");
  EXPECT_EQ(reader.Next().outcome, AmsatOutcome::kEnd);
}

TEST(AmsatReader, SetsWrittenInAmsatFormComeBackInTheirNasaColumns) {
  // All 199 real sets: what the AMSAT form carries returns to the same columns; the rest is
  // the template's (classification U, blanks in columns 9-18, the zero forms of the second
  // derivative and the drag term and ephemeris type 0 in columns 44-65 of line 1).
  const auto sample = SampleLines();
  const std::vector<std::string> amsat = testing::AmsatFileLines(sample);
  AmsatSetReader reader(amsat);
  for (std::size_t i = 0; i + 2 < sample.size(); i += 3) {
    AmsatRead read = reader.Next();
    ASSERT_EQ(read.outcome, AmsatOutcome::kSet) << "set " << i / 3 + 1;
    std::string line1 = sample[i + 1];
    // Index 7 with length 11 is columns 8 to 18. Both replacements are as long as what they
    // replace (1 + 10 here, 22 below), so the later columns keep their places.
    line1.replace(7, 11, "U" + std::string(10, ' '));
    line1.replace(43, 22, "  00000-0  00000-0 0  ");
    // Column 69 is left out, since the sample has its real checksum digit there and the reader
    // does not compute one.
    EXPECT_EQ(read.set.line1.substr(0, 68), line1.substr(0, 68)) << sample[i];
    // The angles come back as numbers: "051.6381" as " 51.6381".
    std::string line2 = sample[i + 2];
    // These are the starts of inclination, node, perigee and anomaly. At most two zeros are
    // blanked, so the digit before the point stays: "005.1000" becomes "  5.1000" and "000.1000"
    // becomes "  0.1000".
    for (std::size_t field : {8u, 17u, 34u, 43u}) {
      for (std::size_t c = field; c < field + 2 && line2[c] == '0'; ++c) line2[c] = ' ';
    }
    EXPECT_EQ(read.set.line2.substr(0, 68), line2.substr(0, 68)) << sample[i];
    EXPECT_EQ(TrimRight(read.set.name), sample[i]);
  }
  EXPECT_EQ(reader.Next().outcome, AmsatOutcome::kEnd);
}

TEST(AmsatReader, EachSetStartsFromFreshTemplates) {
  // The second mean motion is shorter than the first on purpose: over columns left from the first
  // set it would read " 1.53630761" instead of " 1.50000000".
  const auto lines = Join({AmsatSet("FIRST", "12.53630761"), AmsatSet("SECOND", "1.5")});
  AmsatSetReader reader(lines);
  reader.Next();
  AmsatRead second = reader.Next();
  ASSERT_EQ(second.outcome, AmsatOutcome::kSet);
  EXPECT_EQ(second.set.line2.substr(52, 11), " 1.50000000");
}

TEST(AmsatReader, LabelsInAnyLetterCaseAndLinesAroundTheSetsArePassedOver) {
  auto set = AmsatSet("LOWER");
  for (auto& line : set) {
    // The whole line is lowered, values too, so the exponent is read from "1.2345e-04" and the
    // name comes back as "lower". The cast to unsigned char is needed because std::tolower is
    // undefined for negative values other than EOF.
    for (auto& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const auto lines = Join({{"AMSAT ORBITAL ELEMENTS", ""}, set, {"Checksum: 1234"}, AmsatSet("NEXT")});
  AmsatSetReader reader(lines);
  AmsatRead first = reader.Next();
  ASSERT_EQ(first.outcome, AmsatOutcome::kSet);
  EXPECT_EQ(first.name, "lower");
  EXPECT_EQ(first.set.line1.substr(33, 10), " .00012345");
  EXPECT_EQ(reader.Next().name, "NEXT");
  EXPECT_EQ(reader.Next().outcome, AmsatOutcome::kEnd);
}

TEST(AmsatReader, AMissingKeyEndsTheSetAndTheNextSetIsStillRead) {
  auto broken = AmsatSet("BROKEN");
  broken.erase(broken.begin() + 10, broken.end());  // no decay rate, no revolution number
  const auto lines = Join({broken, AmsatSet("NEXT"), AmsatSet("LAST")});
  AmsatSetReader reader(lines);
  AmsatRead read = reader.Next();
  EXPECT_EQ(read.outcome, AmsatOutcome::kMissingKey);
  EXPECT_EQ(read.key, "DEC");
  EXPECT_EQ(read.name, "BROKEN");
  EXPECT_EQ(read.line_number, 11);  // where the decay rate belongs: the next set's first line
  EXPECT_EQ(reader.Next().name, "NEXT");
  EXPECT_EQ(reader.Next().name, "LAST");
  EXPECT_EQ(reader.Next().outcome, AmsatOutcome::kEnd);
}

TEST(AmsatReader, ABadEpochSkipsTheSet) {
  // The point of this epoch is its eighth character, not the sixth.
  const auto lines = Join({AmsatSet("BAD", "12.5", "2018020.9288"), AmsatSet("GOOD")});
  AmsatSetReader reader(lines);
  AmsatRead bad = reader.Next();
  EXPECT_EQ(bad.outcome, AmsatOutcome::kBadEpoch);
  EXPECT_EQ(bad.name, "BAD");
  EXPECT_EQ(reader.Next().name, "GOOD");
}

TEST(AmsatReader, AFileThatEndsInsideASetSaysWhere) {
  auto lines = AmsatSet("CUT");
  // The last line kept is the inclination, so RA is the key being looked for when the lines run
  // out. The read after that gives kEnd and does not report the cut set again.
  lines.resize(5);
  AmsatSetReader reader(lines);
  AmsatRead read = reader.Next();
  EXPECT_EQ(read.outcome, AmsatOutcome::kEndsInsideSet);
  EXPECT_EQ(read.key, "RA");
  EXPECT_EQ(read.name, "CUT");
  EXPECT_EQ(reader.Next().outcome, AmsatOutcome::kEnd);
}

TEST(AmsatReader, NoSetInAnEmptyFileOrOneWithoutASatelliteLine) {
  // A catalog line with no Satellite line before it does not start a set.
  for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"x", "Cat: 5"}}) {
    AmsatSetReader reader(lines);
    EXPECT_EQ(reader.Next().outcome, AmsatOutcome::kEnd);
  }
}

TEST(AmsatReader, AFileIsReadSetBySetAsItsLinesAre) {
  // Sets whole and broken, in a file of its own: the reader that takes the lines from the
  // open file finds what the one given the lines finds, set by set.
  auto broken = AmsatSet("BROKEN");
  broken.erase(broken.begin() + 10, broken.end());  // the next set starts where the decay rate belongs
  auto no_ra = AmsatSet("NO RA");
  no_ra.erase(no_ra.begin() + 5);
  auto cut = AmsatSet("CUT");
  // Seven lines end with the eccentricity, so the input stops in the middle of the last set.
  cut.resize(7);
  const auto lines = Join({{"AMSAT ORBITAL ELEMENTS", ""},
                           AmsatSet("FIRST"),
                           broken,
                           AmsatSet("NEXT"),
                           no_ra,
                           AmsatSet("BAD", "12.5", "2018020.9288"),
                           AmsatSet(""),
                           cut});
  testing::TempDir dir;
  testing::WriteFile("KEPS.TXT", testing::Crlf(lines));
  fs::TextReader file;
  ASSERT_EQ(file.Open("KEPS.TXT"), fs::kOk);
  AmsatSetReader from_file(file);
  AmsatSetReader from_lines(lines);
  // The loop has no count of its own. It stops when either reader reaches its end, so a reader
  // that ends too early fails the comparison without keeping the loop running.
  for (int n = 1;; ++n) {
    const AmsatRead expected = from_lines.Next();
    const AmsatRead read = from_file.Next();
    EXPECT_EQ(read.outcome, expected.outcome) << "read " << n;
    EXPECT_EQ(read.set, expected.set) << "read " << n;
    EXPECT_EQ(read.name, expected.name) << "read " << n;
    EXPECT_EQ(read.key, expected.key) << "read " << n;
    EXPECT_EQ(read.line_number, expected.line_number) << "read " << n;
    if (expected.outcome == AmsatOutcome::kEnd || read.outcome == AmsatOutcome::kEnd) break;
  }
}

TEST(AmsatReader, ASetWithoutANameKeepsTheTemplateName) {
  // The label is there but its value is empty, which still counts as a set.
  auto lines = AmsatSet("");
  AmsatSetReader reader(lines);
  AmsatRead read = reader.Next();
  ASSERT_EQ(read.outcome, AmsatOutcome::kSet);
  EXPECT_EQ(TrimRight(read.set.name), "New Satellite");
}

}  // namespace
}  // namespace quarvo
