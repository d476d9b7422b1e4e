#include "core/element_set.h"

#include <gtest/gtest.h>

#include "core/checksum.h"
#include "core/epoch.h"
#include "support/harness.h"
#include "text/text.h"

namespace quarvo {
namespace {

// A data line of 69 columns: `text` in columns 1-68 and `check` in column 69.
std::string DataLine(std::string_view text, char check) { return FitWidth(text, 68) + check; }

TEST(Checksum, CountsDigitsMinusSignsAndPlusSignsOfColumns1To68) {
  struct Case {
    std::string text;
    int plus_value;
    int digit;
  };
  const Case cases[] = {
      {"1 25544U", 0, 1},        // 1 + 2 + 5 + 5 + 4 + 4 = 21
      {"1 ABC . xyz", 0, 1},     // letters, blanks and points count 0
      {"--- 1", 0, 4},           // each "-" counts 1
      {"+ +1", 0, 1},            // "+" counts 0 by default
      {"+ +1", kPlusValueZ, 5},  // and 2 after /Z
      {"99999 99999 9", 0, 9},   // 99: only the last digit
      {"", 0, 0},
      {"\x80\xb9\xff\xad\xab 1\x01", 0, 1},  // bytes beyond ASCII and control bytes count 0
      {std::string(68, '9'), 0, 2},          // all 68 columns: 612
      {std::string(67, ' ') + "7", 0, 7},    // column 68 is the last one counted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeCheckDigit(DataLine(c.text, '0'), c.plus_value), c.digit) << c.text;
  }
}

// The columns after the first 64 are summed on their own (the element set number and the
// revolution number end there): each of them counts by the same rule as the rest.
TEST(Checksum, TheLastColumnsCountByTheSameRule) {
  for (int col = 63; col <= 68; ++col) {
    std::string line(68, ' ');
    const auto at = static_cast<std::size_t>(col - 1);
    line[at] = '-';
    EXPECT_EQ(ComputeCheckDigit(line + '0', 0), 1) << "\"-\" in column " << col;
    line[at] = '+';
    EXPECT_EQ(ComputeCheckDigit(line + '0', 0), 0) << "\"+\" in column " << col;
    EXPECT_EQ(ComputeCheckDigit(line + '0', kPlusValueZ), 2) << "\"+\" with /Z in column " << col;
    line[at] = '7';
    EXPECT_EQ(ComputeCheckDigit(line + '0', 0), 7) << "7 in column " << col;
    line[at] = 'A';
    EXPECT_EQ(ComputeCheckDigit(line + '0', 0), 0) << "a letter in column " << col;
  }
  // All of them together, as a revolution number with a sign would have it: 1 + 1 + 1 + 1.
  EXPECT_EQ(ComputeCheckDigit(std::string(64, ' ') + "----0", 0), 4);
}

// The sum of "1 2" is 3. Were column 69 counted, a 9 there would give 12, so digit 2, and a minus
// sign would give 4.
TEST(Checksum, Column69NeverTakesPartInTheSum) {
  EXPECT_EQ(ComputeCheckDigit(DataLine("1 2", '9'), 0), 3);
  EXPECT_EQ(ComputeCheckDigit(DataLine("1 2", '-'), 0), 3);
}

TEST(Checksum, StoredDigitIsColumn69AndAnythingButADigitReadsZero) {
  EXPECT_EQ(StoredCheckDigit(DataLine("", '7')), 7);
  EXPECT_EQ(StoredCheckDigit(DataLine("", ' ')), 0);
  EXPECT_EQ(StoredCheckDigit(DataLine("", '-')), 0);
  EXPECT_EQ(StoredCheckDigit(DataLine("", '+')), 0);
  // A blank column 69 passes exactly when the computed digit is 0.
  EXPECT_FALSE(PassesChecksum(DataLine("1 2", ' '), 0));
  // 1 + 9 = 10, so the computed digit is 0 and matches what a blank reads as; "1 2" above gives 3
  // and fails.
  EXPECT_TRUE(PassesChecksum(DataLine("1 9", ' '), 0));
}

TEST(Checksum, PlusSignsInTheDragFieldsCountLikeBlanksUnlessZ) {
  std::string with_plus = "1 07530U 74089B   18020.92882759 +.00000031 +00000-0 +83259-4 0  999";
  std::string with_blanks = "1 07530U 74089B   18020.92882759  .00000031  00000-0  83259-4 0  999";
  EXPECT_EQ(ComputeCheckDigit(DataLine(with_plus, '0'), 0), ComputeCheckDigit(DataLine(with_blanks, '0'), 0));
  // The line has three plus signs, each worth 2 under this setting, hence 6 more; the remainder
  // keeps the result a single digit.
  EXPECT_EQ(ComputeCheckDigit(DataLine(with_plus, '0'), kPlusValueZ),
            (ComputeCheckDigit(DataLine(with_blanks, '0'), 0) + 6) % 10);
}

TEST(Checksum, EveryLineOfTheRealSampleSetsPasses) {
  std::vector<std::string> lines = testing::SampleLines();
  ASSERT_EQ(lines.size(), 597u);
  // Each set takes three lines, and the first is its name, which carries no check digit.
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    EXPECT_TRUE(PassesChecksum(lines[i + 1], 0)) << lines[i + 1];
    EXPECT_TRUE(PassesChecksum(lines[i + 2], 0)) << lines[i + 2];
  }
}

TEST(Epoch, ReadsYearAndDayFromLine1AndYear00IsEarlierThan99) {
  std::string line1 = "1 07530U 74089B   18020.92882759 -.00000031  00000-0  83259-4 0  9990";
  EpochStamp epoch = ReadEpoch(line1);
  EXPECT_EQ(epoch.year, 18);
  EXPECT_DOUBLE_EQ(epoch.day, 20.92882759);

  // Years are compared as the two digits stand, without a century, so 00 ranks before 99.
  EpochStamp y00{0, 1.5};
  EpochStamp y99{99, 365.9};
  EXPECT_TRUE(IsLaterEpoch(y99, y00));
  EXPECT_FALSE(IsLaterEpoch(y00, y99));
  EXPECT_TRUE(IsLaterEpoch(EpochStamp{18, 20.5}, EpochStamp{18, 20.25}));
  // Equal epochs are not later than each other; the comparison is strict.
  EXPECT_FALSE(IsLaterEpoch(EpochStamp{18, 20.5}, EpochStamp{18, 20.5}));
}

TEST(ElementSetFields, AreCutOrFilledToTheirWidths) {
  ElementSet set = ElementSet::From(std::string(45, 'N'), std::string(72, '1'), "2 short");
  EXPECT_EQ(set.name, std::string(40, 'N'));
  EXPECT_EQ(set.line1, std::string(69, '1'));
  EXPECT_EQ(set.line2, FitWidth("2 short", 69));
  EXPECT_EQ(SetAsLines(ElementSet::From("ISS (ZARYA)", "1", "2")),
            (std::vector<std::string>{"ISS (ZARYA)", FitWidth("1", 69), FitWidth("2", 69)}));
}

TEST(ElementTableCapacity, HoldsExactly1000SetsAndThe1001stOverflows) {
  ElementTable table(kTableCapacity);
  ElementSet set = ElementSet::From("SAT", "1", "2");
  for (int i = 0; i < 1000; ++i) table.Add(set);
  EXPECT_EQ(table.count(), 1000);
  EXPECT_THROW(table.Add(set), TableOverflow);
  // The refused set leaves the table as it was, with its 1000 sets still in it.
  EXPECT_EQ(table.count(), 1000);
  table.Create(kTableCapacity);
  EXPECT_EQ(table.count(), 0);
}

TEST(ElementTableCapacity, RoomForAFileStaysWithinTheCapacityAndShorterSetsStillGoIn) {
  ElementTable table(5000);
  table.ReserveForText(140 * 3000);  // 3000 sets of two full lines at the most
  // 420,000 bytes at 140 a set make 3000; one spare place is allowed for rounding.
  EXPECT_GE(table.sets().capacity(), 3000u);
  EXPECT_LE(table.sets().capacity(), 3001u);
  // This size would stand for billions of sets, yet the room stops at the capacity of 5000.
  table.ReserveForText(std::size_t{1} << 40);  // no room beyond the capacity, whatever the size
  EXPECT_EQ(table.sets().capacity(), 5000u);
  const ElementSet set = ElementSet::From("S", "1", "2");
  for (int i = 0; i < 5000; ++i) table.Add(set);
  EXPECT_THROW(table.Add(set), TableOverflow);

  ElementTable small(2000);
  small.ReserveForText(140);  // a file of short lines holds more sets than its size says
  // 140 bytes reserve room for about one set, so the table must grow as sets are added; only its
  // capacity of 2000 may stop it.
  for (int i = 0; i < 2000; ++i) small.Add(set);
  EXPECT_EQ(small.count(), 2000);
}

}  // namespace
}  // namespace quarvo
