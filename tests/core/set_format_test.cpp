#include "core/set_format.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace quarvo {
namespace {

const std::string kLine1 = "1 07530U 74089B   18020.92882759 -.00000031  00000-0  83259-4 0  9990";
const std::string kLine2 = "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916";

std::string WithColumn(std::string line, int col, char c) {
  line[static_cast<std::size_t>(col - 1)] = c;
  return line;
}

TEST(LinePredicates, RecogniseDataLinesByTheirColumnsAndLength) {
  EXPECT_TRUE(Line1(kLine1));
  EXPECT_TRUE(Line1(WithColumn(kLine1, 8, 'u')));  // the classification may be lower case
  EXPECT_FALSE(Line1(WithColumn(kLine1, 8, 'S')));
  EXPECT_FALSE(Line1(WithColumn(kLine1, 7, 'X')));
  EXPECT_FALSE(Line1(WithColumn(kLine1, 2, '-')));
  EXPECT_FALSE(Line1(kLine1 + " "));
  EXPECT_FALSE(Line1(kLine1.substr(0, 68)));  // a blank check digit trimmed away
  EXPECT_TRUE(Line1Start(kLine1.substr(0, 68)));
  EXPECT_TRUE(Line1Start("1 12345u"));
  EXPECT_FALSE(Line1Start("1 12345"));

  EXPECT_TRUE(Line2(kLine2));
  EXPECT_FALSE(Line2(WithColumn(kLine2, 12, '0')));
  EXPECT_FALSE(Line2(WithColumn(kLine2, 21, '0')));
  EXPECT_FALSE(Line2(kLine2.substr(0, 68)));
  EXPECT_TRUE(Line2Start(kLine2.substr(0, 21)));
  EXPECT_FALSE(Line2Start(kLine2.substr(0, 20)));
  EXPECT_FALSE(Line2(kLine1));
  EXPECT_FALSE(Line1(kLine2));
}

TEST(SetFormat, QuickCheckAndFormatTestAndPlaceableSet) {
  EXPECT_TRUE(HasSetFormat(kLine1, kLine2));
  EXPECT_TRUE(PassesQuickCheck(kLine1, kLine2));
  // The format test wants exactly "U"; the repair's tests take "u" too.
  EXPECT_FALSE(HasSetFormat(WithColumn(kLine1, 8, 'u'), kLine2));
  EXPECT_TRUE(IsPlaceableSet(WithColumn(kLine1, 8, 'u'), kLine2));
  // Only the quick check and the repair look at the length of line 1.
  EXPECT_TRUE(HasSetFormat(kLine1 + " ", kLine2));
  EXPECT_FALSE(PassesQuickCheck(kLine1 + " ", kLine2));
  for (int col : {24, 35}) EXPECT_FALSE(HasSetFormat(WithColumn(kLine1, col, '0'), kLine2)) << col;
  for (int col : {12, 21, 38, 47, 55}) {
    EXPECT_FALSE(HasSetFormat(kLine1, WithColumn(kLine2, col, '0'))) << col;
    EXPECT_FALSE(IsPlaceableSet(kLine1, WithColumn(kLine2, col, '0'))) << col;
  }
  // The repair also wants line 2 to carry line 1's catalog number and 69 columns.
  EXPECT_TRUE(HasSetFormat(kLine1, WithColumn(kLine2, 5, '9')));
  EXPECT_FALSE(IsPlaceableSet(kLine1, WithColumn(kLine2, 5, '9')));
  EXPECT_FALSE(IsPlaceableSet(kLine1, kLine2.substr(0, 68)));
  EXPECT_FALSE(IsPlaceableSet(kLine1, WithColumn(kLine2, 1, '3')));
}

TEST(SetFormat, LinesStandInLineWhenTheyBeginWith1And2AndCarryOneCatalogNumber) {
  const std::string name = "OSCAR 7 (AO-7)";
  struct Case {
    const char* what;
    std::string line1, line2;
    bool in_line;
  };
  const Case cases[] = {
      {"a set", kLine1, kLine2, true},
      {"badly formatted elsewhere", WithColumn(WithColumn(kLine1, 8, 'S'), 24, '0'), kLine2.substr(0, 40), true},
      {"the name where line 1 belongs", name, kLine1, false},
      {"line 1 of the next set where line 2 belongs", kLine1, WithColumn(kLine1, 5, '9'), false},
      {"line 2 begun with a blank", kLine1, WithColumn(kLine2, 1, ' '), false},
      {"another catalog number in line 2", kLine1, WithColumn(kLine2, 3, '1'), false},
      {"the catalog number cut short", kLine1, kLine2.substr(0, 6), false},
      // Columns beyond a line's end count as blanks, in either line.
      {"both cut short alike", kLine1.substr(0, 6), kLine2.substr(0, 6), true},
      {"one cut where the other has a blank", WithColumn(kLine1, 7, ' '), WithColumn(kLine2, 7, ' ').substr(0, 6),
       true},
      {"no line 2", kLine1, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(AreInLine(c.line1, c.line2), c.in_line) << c.what;
  // The repair places only sets in line.
  EXPECT_FALSE(IsPlaceableSet(kLine1, WithColumn(kLine2, 3, '1')));
}

}  // namespace
}  // namespace quarvo
