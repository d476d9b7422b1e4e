#include "core/set_format.h"

#include <gtest/gtest.h>

#include "support/damaged_sets.h"
#include "support/harness.h"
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

namespace quarvo {
namespace {

const std::string kIssLine1 = "1 25544U 98067A   18020.53438281  .00002182  00000-0  40148-4 0  9994";
const std::string kIssLine2 = "2 25544  51.6416 310.6612 0003412 299.4385 194.4958 15.54225995 96373";

std::string Replaced(std::string line, int col, std::string_view text) {
  return line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
}

// A mean motion of zero passes the format check but is no orbit; any digit above zero, in
// the whole revolutions or only in the decimals, is one.
TEST(SetFormat, AnOrbitIsAMeanMotionAboveZero) {
  const struct {
    const char* mean_motion;
    bool orbit;
  } cases[] = {{"12.53630761", true}, {" 1.00273791", true},  {" 0.50000000", true},
               {" 0.00000001", true}, {"00.00000000", false}, {" 0.00000000", false}};
  for (const auto& c : cases) {
    std::string line2 = kLine2;
    line2.replace(52, 11, c.mean_motion);
    EXPECT_EQ(HasOrbit(line2), c.orbit) << c.mean_motion;
    EXPECT_FALSE(CheckSetFormat(kLine1, line2)) << c.mean_motion;
  }
}

TEST(FullSetFormat, TakesTheFormsRealCataloguesUse) {
  const std::pair<std::string, std::string> sets[] = {
      {kIssLine1, kIssLine2},
      {kLine1, kLine2},
      {Replaced(kIssLine1, 34, "+"), kIssLine2},                           // a plus sign for the blank
      {Replaced(kIssLine1, 45, " 00000+0"), kIssLine2},                    // the old exponent sign
      {Replaced(kIssLine1, 3, "C3456"), Replaced(kIssLine2, 3, "C3456")},  // Alpha-5
      {Replaced(kIssLine1, 3, "    5"), Replaced(kIssLine2, 3, "    5")},  // blanks in front
      {Replaced(kIssLine1, 10, "        "), kIssLine2},                    // no designator
      {Replaced(kIssLine1, 65, "   9"), kIssLine2},                        // a short set number
      {Replaced(kIssLine1, 69, " "), Replaced(kIssLine2, 69, "-")},        // the check digit is the correction's
      {kIssLine1 + "   ", kIssLine2},                                      // blanks past the end
      {kIssLine1.substr(0, 68), kIssLine2.substr(0, 68)},                  // blank check digits trimmed
      {Replaced(kIssLine1, 9, "+"), Replaced(kIssLine2, 53, "+")},         // plus signs for blanks
  };
  for (const auto& [line1, line2] : sets)
    EXPECT_EQ(CheckSetFormat(line1, line2), std::nullopt) << line1 << "\n" << line2;
  // Every set of a real catalogue, also as the damaged sample holds them (check digits
  // wrong, plus signs in the sign columns).
  for (const auto& lines : {testing::SampleLines(), testing::DamagedSampleLines()}) {
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
      const auto fault = CheckSetFormat(lines[i + 1], lines[i + 2]);
      EXPECT_FALSE(fault.has_value()) << lines[i] << ": " << fault->Text();
    }
  }
}

TEST(FullSetFormat, NamesTheFirstColumnThatIsWrong) {
  std::string nul_line = kIssLine1;
  nul_line[40] = '\0';
  struct Case {
    std::string line1, line2;
    std::string text;
  };
  const Case cases[] = {
      {kIssLine1.substr(0, 60), kIssLine2, "line 1 ends after column 60"},
      {kIssLine1, kIssLine2.substr(0, 52), "line 2 ends after column 52"},
      {kIssLine1, kIssLine2.substr(0, 66), "line 2 ends after column 66"},
      {kIssLine1.substr(0, 67), kIssLine2, "line 1 ends after column 67"},
      {kIssLine1, kIssLine2 + "1", "line 2 runs on past column 69 (\"1\" in column 70)"},
      // A character dropped in the middle shifts the rest.
      {kIssLine1.substr(0, 30) + kIssLine1.substr(31), kIssLine2, "line 1 column 32 holds \" \" where a digit belongs"},
      {kIssLine1, Replaced(kIssLine2, 10, "O"), "line 2 column 10 holds \"O\" where a digit belongs"},
      {nul_line, kIssLine2, "line 1 column 41 holds NUL where a digit belongs"},
      {Replaced(kIssLine1, 20, "\xE9"), kIssLine2, "line 1 column 20 holds byte 0xE9 where a digit belongs"},
      {Replaced(kIssLine1, 12, "\t"), kIssLine2, "line 1 column 12 holds byte 0x09 where a printing character belongs"},
      {kIssLine1, Replaced(kIssLine2, 66, "3 "), "line 2 column 67 holds \" \" where a digit belongs"},
      {kIssLine1, Replaced(kIssLine2, 64, "9 373"), "line 2 column 65 holds \" \" where a digit belongs"},
      {Replaced(kIssLine1, 34, "*"), kIssLine2, "line 1 column 34 holds \"*\" where a sign belongs"},
      {Replaced(kIssLine1, 24, ","), kIssLine2, "line 1 column 24 holds \",\" where a point belongs"},
      {Replaced(kIssLine1, 8, "S"), kIssLine2, "line 1 column 8 holds \"S\" where \"U\" belongs"},
      {Replaced(kIssLine1, 33, "0"), kIssLine2, "line 1 column 33 holds \"0\" where a blank belongs"},
      {Replaced(kIssLine1, 3, "O5544"), kIssLine2, "line 1 column 3 holds \"O\" where a digit belongs"},
      {kIssLine2, kIssLine1, "line 1 column 1 holds \"2\" where the line's number belongs"},
      {kIssLine1, Replaced(kIssLine2, 7, "5"), "line 2 column 3 holds \"25545\" where line 1's catalog number belongs"},
  };
  for (const Case& c : cases) {
    const std::optional<FormatFault> fault = CheckSetFormat(c.line1, c.line2);
    ASSERT_TRUE(fault.has_value()) << c.text;
    EXPECT_EQ(fault->Text(), c.text);
  }
}

TEST(FullSetFormat, JudgesEveryCharacterInEveryColumnAsTheColumnsRulesDo) {
  // Every byte in every column of both lines, alone and after a blank (the blanks in front
  // of a number): a whole line is judged sixteen columns at a time where the machine can, and
  // (in a build with its checks) also column by column, and both must agree. A fault found
  // names the column changed, or the one after it, which may no longer follow a digit.
  for (int line = 1; line <= 2; ++line) {
    for (int col = 1; col <= 69; ++col) {
      int fitting = 0;
      for (int byte = 0; byte < 256; ++byte) {
        for (bool after_blank : {false, true}) {
          std::string lines[2] = {kLine1, kLine2};
          std::string& changed = lines[line - 1];
          if (after_blank && col > 1) changed = WithColumn(changed, col - 1, ' ');
          changed = WithColumn(changed, col, static_cast<char>(byte));
          const std::optional<FormatFault> fault = CheckSetFormat(lines[0], lines[1]);
          if (!fault) {
            fitting += after_blank ? 0 : 1;
            continue;
          }
          if (fault->wanted == "line 1's catalog number") continue;  // the numbers no longer alike
          EXPECT_GE(fault->column, after_blank ? col - 1 : col) << line << " " << col << " " << byte;
          EXPECT_LE(fault->column, col + 1) << line << " " << col << " " << byte;
        }
      }
      EXPECT_GE(fitting, 1) << "line " << line << " column " << col;  // its own character at least
    }
  }
}

}  // namespace
}  // namespace quarvo
