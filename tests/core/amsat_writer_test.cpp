/*
 * Checks both directions of the labelled form: an element set's name and two data lines turned
 * into twelve labelled lines and an empty one, and such lines recognised and read back by key. The
 * writer tests compare whole lines, so column widths and blanks count as much as values. The
 * format tests walk kAmsatFields, whose entries pair a label with the key that identifies it, and
 * hold ReadAmsatLine to the answers of CarriesAmsatKey and AmsatValue.
 */
#include "core/amsat_writer.h"

#include <gtest/gtest.h>

#include "core/amsat_format.h"
#include "support/harness.h"
#include "text/number_format.h"

namespace quarvo {
namespace {

using testing::SampleLines;
using testing::WithCheckDigit;

TEST(AmsatWriter, WritesTheTwelveLabelledLinesAndAnEmptyLine) {
  const auto sample = SampleLines(1);
  const std::vector<std::string> expected{
      "Satellite: OSCAR 7 (AO-7)",
      "Catalog Number: 07530",
      "Epoch Time:      18020.92882759",
      "Element Set:     999",
      "Inclination:      101.6660 deg",
      "RA of Node:       350.5859 deg",
      "Eccentricity:    0.0011799",
      "Arg of Perigee:   260.7489 deg",
      "Mean Anomaly:     115.8236 deg",
      "Mean Motion:   12.53630761 rev/day",
      "Decay rate:     -.00000031 rev/day^2",
      "Epoch Orbit:    97591",
      "",
  };
  EXPECT_EQ(AmsatLines(sample[0] + "    ", sample[1], sample[2]), expected);
}

TEST(AmsatWriter, AnglesAreReadAsNumbersAndWrittenWithFourDecimals) {
  // Inclination "  5.1" with blanks where the decimals would be; a positive decay rate
  // keeps its blank sign column.
  const std::string line1 = WithCheckDigit("1 12345U 93061C   93245.50000000  .00012345  00000-0  16043-4 0  995");
  const std::string line2 = WithCheckDigit("2 12345   5.1      0.5    0009344   0.0001 359.9999 01.00000000   12");
  const auto lines = AmsatLines("TEST SAT", line1, line2);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[4], "Inclination:        5.1000 deg");
  EXPECT_EQ(lines[5], "RA of Node:         0.5000 deg");
  EXPECT_EQ(lines[7], "Arg of Perigee:     0.0001 deg");
  EXPECT_EQ(lines[8], "Mean Anomaly:     359.9999 deg");
  // The mean motion is copied as text and keeps its leading zero; an angle is read as a number and
  // would lose it.
  EXPECT_EQ(lines[9], "Mean Motion:   01.00000000 rev/day");
  EXPECT_EQ(lines[10], "Decay rate:      .00012345 rev/day^2");
  EXPECT_EQ(lines[11], "Epoch Orbit:       12");
}

// An angle column in the element form is written as its digits stand; it must read as the
// general reading (a single, four decimals) writes it, leading zeros and blanks included.
TEST(AmsatWriter, AnAngleColumnIsWrittenAsReadingItWouldWriteIt) {
  const std::string line1 = WithCheckDigit("1 12345U 93061C   93245.50000000  .00012345  00000-0  16043-4 0  995");
  // Each entry fills the eight characters of columns 9 to 16. The later ones, with a blank between
  // digits, a misplaced point, a minus sign or missing decimals, cannot be copied as they stand
  // and need the general reading.
  for (const char* column : {" 51.6416", "051.6416", "  0.0000", "000.0001", "   .5000", "359.9999", "999.9999",
                             "  7.1230", "1 5.1234", "12.34567", " -5.0000", "  5.1   "}) {
    std::string line2 = "2 12345 " + std::string(column) + " 350.5859 0011799 260.7489 115.8236 12.53630761975910";
    // Cutting to 68 characters drops the old check digit, which no longer fits once the angle has
    // changed.
    line2 = WithCheckDigit(line2.substr(0, 68));
    const auto lines = AmsatLines("TEST SAT", line1, line2);
    ASSERT_EQ(lines.size(), 13u);
    // The expected text takes the same route through a single and four decimals: "12.34567" has to
    // come out as 12.3457, not as its own digits.
    EXPECT_EQ(lines[4],
              "Inclination:      " + FormatUsing("###.####", static_cast<float>(ParseNumber(column))) + " deg")
        << '"' << column << '"';
  }
}

TEST(AmsatWriter, ShortDataLinesGiveBlankFields) {
  // Both lines end long before most of their columns. A missing text field becomes blanks at its
  // full width, so the epoch is 14 blanks, while a missing angle reads as 0 and is written 0.0000.
  const auto lines = AmsatLines("SHORT", "1 00001U", "2 00001");
  EXPECT_EQ(lines[1], "Catalog Number: 00001");
  EXPECT_EQ(lines[2], "Epoch Time:                    ");
  EXPECT_EQ(lines[4], "Inclination:        0.0000 deg");
  EXPECT_EQ(lines[6], "Eccentricity:    0.       ");
}

TEST(AmsatFormat, KeysMatchTheStartOfALineInAnyLetterCase) {
  EXPECT_TRUE(CarriesAmsatKey("catalog number: 12345", "CAT"));
  EXPECT_TRUE(CarriesAmsatKey("Mean anomaly: 1.0", "MEAN A"));
  // "MEAN" alone would fit both the anomaly and the motion; the key's sixth character decides.
  EXPECT_FALSE(CarriesAmsatKey("Mean motion: 1.0", "MEAN A"));
  EXPECT_FALSE(CarriesAmsatKey("MeanAnomaly: 1.0", "MEAN A"));
  EXPECT_TRUE(CarriesAmsatKey("RA of Node: 1", "RA"));
  // A line shorter than the key does not match, even though its one letter agrees.
  EXPECT_FALSE(CarriesAmsatKey("R", "RA"));
  for (const auto& field : kAmsatFields) EXPECT_TRUE(CarriesAmsatKey(field.label, field.key)) << field.label;
}

TEST(AmsatFormat, TheValueIsTheTextBehindTheFirstColon) {
  EXPECT_EQ(AmsatValue("Inclination:      101.6660 deg"), "101.6660 deg");
  EXPECT_EQ(AmsatValue("Epoch Time: 18:020"), "18:020");
  EXPECT_EQ(AmsatValue("no colon here"), "");
}

TEST(AmsatFormat, ALineIsReadAsItsKeyAndValueSayWhateverItsForm) {
  // Lines in their labels as written and in other forms, for every field: a line reads as
  // carrying the field's key exactly when CarriesAmsatKey says so, with AmsatValue's value.
  std::vector<std::string> lines{"", "x", ":", "Checksum: 1234", "MEAN", "Mean Anomaly", "meananomaly: 5"};
  for (const auto& field : kAmsatFields) {
    const std::string label(field.label);
    std::string lower = label;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string bare = label.substr(0, label.find(':'));
    for (const std::string& line :
         {label, label + "5", label + "   12.5 deg", label + "18:020", label.substr(0, label.size() - 1), lower + "7",
          bare, bare + ":7", bare + " : 7", bare + "7: 8", std::string(field.key) + ":  9", " " + label + "1"}) {
      lines.push_back(line);
    }
  }
  // Each field is tried on the lines built from the other labels too, so a key that also fits a
  // foreign label shows up.
  for (const auto& field : kAmsatFields) {
    for (const std::string& line : lines) {
      // The value is compared only when the line carries the key; for a refused line this test
      // asks nothing of it.
      std::string_view value = "unread";
      const bool carries = ReadAmsatLine(line, field, value);
      EXPECT_EQ(carries, CarriesAmsatKey(line, field.key)) << field.key << " in \"" << line << "\"";
      if (carries) {
        EXPECT_EQ(value, AmsatValue(line)) << field.key << " in \"" << line << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace quarvo
