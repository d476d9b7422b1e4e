/*
 * Pins the exact text that numbers are turned into and the values that text is read as, mostly
 * with tables of cases run through one expectation. Writing rests on NumberText, whose digits and
 * exponent letter depend on the type of its argument; FormatUsing places a value in a picture of
 * digit positions and falls back to a percent sign and the number text when it does not fit.
 * Reading rests on ParseNumber, the yardstick for ParseFixedPoint and WholeNumberOf. Two rounding
 * rules are in force: fields take halves away from zero, while ToInteger takes them to the even
 * neighbour.
 */
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace quarvo {
namespace {

// The first place belongs to the sign, a blank for zero and above, so that texts of either sign
// line up. The lowest long long has no positive counterpart, so its digits cannot be had by
// negating it in the same type.
TEST(NumberTextTest, IntegersHaveALeadingBlankOrMinus) {
  struct Case {
    long long value;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {12, " 12"},
      {-7, "-7"},
      {1000000, " 1000000"},
      {123456789012LL, " 123456789012"},
      {std::numeric_limits<long long>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  EXPECT_EQ(NumberText(-3), "-3");  // the int overload
}

// The plain form holds while the digits fit in seven places: .0000001 uses seven decimals and
// stays plain, while 1E-08 would need eight. Zeros after the point count as places, so .001234567,
// with nine decimals, is written 1.234567E-03 although it has just seven significant digits.
TEST(NumberTextTest, SinglePrecisionHasAtMostSevenDigits) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {5.5f, " 5.5"},
      {-12.25f, "-12.25"},
      {100.0f, " 100"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {10000000.0f, " 1E+07"},
      {-99999999.0f, "-1E+08"},
      {0.0000001f, " .0000001"},
      {0.00000001f, " 1E-08"},
      {0.0000001234567f, " 1.234567E-07"},
      {0.001234567f, " 1.234567E-03"},
      {0.01234f, " .01234"},
      {1.5e-30f, " 1.5E-30"},
      {3.4e38f, " 3.4E+38"},
      {9999999.5f, " 1E+07"},
      // Values whose shortest text has more digits are rounded by their own value: the float
      // nearest .10001445 lies below it.
      {0.100014448166f, " .1000144"},
      {2.0078125f, " 2.007813"},  // an exact half goes away from zero
      {1234567.5f, " 1234568"},
      {-1234568.5f, "-1234569"},
  };
  // Some values are rounded before the call, by becoming a float: 9999999.5f is already 10000000
  // and -99999999.0f is already -100000000, hence 1E+07 and -1E+08.
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// Sixteen digits hide the usual binary residue: 0.1 + 0.2 is 0.30000000000000004 as a double, and
// rounding away the seventeenth digit leaves .3. The exponent letter is D here and E for a float.
// 1e-16 fits in sixteen decimals and stays plain, 1e-17 does not.
TEST(NumberTextTest, DoublePrecisionHasAtMostSixteenDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {0.1, " .1"},
      {0.1 + 0.2, " .3"},
      {1.0 / 3.0, " .3333333333333333"},
      {98.7654321, " 98.7654321"},
      {1234567890123456.0, " 1234567890123456"},
      {12345678901234567.0, " 1.234567890123457D+16"},
      {1e16, " 1D+16"},
      {1e-16, " .0000000000000001"},
      {1e-17, " 1D-17"},
      {-2.5e-20, "-2.5D-20"},
      {1e300, " 1D+300"},
      {0.1f, " .1000000014901161"},  // a single widened to double shows its binary value
      {99.96, " 99.96"},
      {1.0 - 1e-16, " .9999999999999999"},
      {0.12345678901234565, " .1234567890123456"},  // the nearest double lies below the half
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// The limit of sixteen still applies to the significant digits: 12345678901234567 is rounded to
// sixteen of them and a zero fills the last place. Small values get as many zeros after the point
// as they need, so -2.5e-20 is written with 21 decimals.
TEST(NumberTextTest, PlainDecimalTextNeverUsesTheExponentForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.0, " 0"},
      {0.5, " .5"},
      {98.7654321, " 98.7654321"},
      {0.07372800000302959, " .07372800000302959"},
      {-2.5e-20, "-.000000000000000000025"},
      {1e-17, " .00000000000000001"},
      {12345678901234567.0, " 12345678901234570"},
      {1.0 / 3.0, " .3333333333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainDecimalText(c.value), c.text) << c.value;
}

// The sign place in front stays, so a positive value ends up with a blank on both sides.
TEST(NumberTextTest, PlainNumberAddsOneBlank) {
  EXPECT_EQ(PlainNumber(12), " 12 ");
  EXPECT_EQ(PlainNumber(-4), "-4 ");
  EXPECT_EQ(PlainNumber(0.5f), " .5 ");
  EXPECT_EQ(PlainNumber(2.25), " 2.25 ");
}

// A value that fits gives a text as wide as the field, with the number at the right. A minus takes
// up a digit position, so "####" has room for 1000 but for just three digits of a negative value.
// The zero before the point gives way when the minus needs its place: -0.5 is "-0.5" in "##.#" and
// "-.5" in "#.#".
TEST(FormatUsingTest, NumbersInDigitFields) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"###.####", 98.7654321, " 98.7654"},
      {"###.####", -5.1, " -5.1000"},
      {"###.####", 0.00005, "  0.0001"},  // half away from zero
      {"###.####", 359.99999, "360.0000"},
      {"###.####", 0, "  0.0000"},
      {"####", 12, "  12"},
      {"####", 0, "   0"},
      {"####", 1000, "1000"},
      {"####", -123, "-123"},
      {"####", 2.5, "   3"},
      {"####", -2.5, "  -3"},
      {"####", 0.4, "   0"},
      {"##", 7, " 7"},
      {"##", 99, "99"},
      {"###", 365, "365"},
      {"######", 35786, " 35786"},
      {"######", -120, "  -120"},
      {"##.#", 0.5, " 0.5"},
      {"##.#", 0.96, " 1.0"},
      {"##.#", 12.25, "12.3"},
      {"##.#", 59.94, "59.9"},
      {"##.#", -0.5, "-0.5"},
      {"##.#", -0.04, "-0.0"},
      {"#####.###", 3.25, "    3.250"},
      {"#####.###", -1096.9995, "-1097.000"},
      {"#####.###", static_cast<double>(12.3456f), "   12.346"},
      {"#####.####", 1.00005, "    1.0001"},  // rounded as written, not by its binary value
      {"##.#", 0.25, " 0.3"},
      {"#####.####", 4321.12345, " 4321.1235"},
      {"#####.####", -0.25, "   -0.2500"},
      {"#.#", -0.5, "-.5"},  // no room for the zero
  };
  // Rounding may carry into the whole part: 359.99999 with four decimals becomes 360.0000, which
  // still fits its three positions. The minus survives rounding to zero, so -0.04 reads "-0.0".
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUsing(c.format, c.value), c.text) << c.format << " " << c.value;
  }
}

// A field without a digit position, "+" or the empty one, has no room even for zero and overflows
// to "%0". The comma in "##,##" takes no place, which leaves a width of four, and the letters in
// "x##y" are left out of the result.
TEST(FormatUsingTest, ZeroInEveryKindOfField) {
  const std::pair<const char*, const char*> cases[] = {
      {"#", "0"},       {"##", " 0"},       {"####", "   0"},  {"##.##", " 0.00"}, {"#.#", "0.0"},
      {"+###", "  +0"}, {"+#.##", "+0.00"}, {"###.", "  0."},  {".##", ".00"},     {"+.#", "+.0"},
      {"+", "%0"},      {"", "%0"},         {"##,##", "   0"}, {"x##y", " 0"},
  };
  for (const auto& [format, text] : cases) {
    // The whole and the double zero go through different overloads and have to give the same text.
    EXPECT_EQ(FormatUsing(format, 0LL), text) << format;
    EXPECT_EQ(FormatUsing(format, 0.0), text) << format;
  }
}

// The plus adds a position that holds either sign, directly before the first digit. "+###.##" is
// seven wide, which 123.456 and -123.456 both fill. 999.995 rounds to 1000.00, one whole digit too
// many, and is therefore shown as it was before rounding.
TEST(FormatUsingTest, SignedField) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {5, "  +5.00"},    {-3.5, "  -3.50"},     {0, "  +0.00"},   {123.456, "+123.46"},  {0.5, "  +0.50"},
      {-0.5, "  -0.50"}, {-123.456, "-123.46"}, {5.5, "  +5.50"}, {999.995, "%999.995"}, {-1234.5, "%-1234.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatUsing("+###.##", c.value), c.text) << c.value;
}

// The blank that stands for a plus is dropped after the percent sign. -0.4 in "#" rounds to zero
// but keeps its minus, so it would need two positions and overflows.
TEST(FormatUsingTest, ValueThatDoesNotFitIsPercentAndItsNumberText) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"####", 12345, "%12345"},  {"####", -12345, "%-12345"},
      {"####", -1234, "%-1234"},  {"####", 9999.5, "%9999.5"},  // rounds to 10000, which does not fit
      {"##", 100, "%100"},        {"##.#", 123.45, "%123.45"},
      {"##.#", 99.96, "%99.96"},  {"###.####", -123.5, "%-123.5"},
      {"#", -0.4, "%-.4"},        {"####", 1e20, "%1D+20"},
      {"####", -1e20, "%-1D+20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUsing(c.format, c.value), c.text) << c.format << " " << c.value;
  }
  // The overflow text follows the precision of the value.
  EXPECT_EQ(FormatUsing("##.#", 123.45f), "%123.45");
  // The float overload keeps to seven digits here; the same value widened to a double would be
  // written with nine.
  EXPECT_EQ(FormatUsing("####", 123456789.0f), "%1.234568E+08");
  EXPECT_EQ(FormatUsing("####", 1234567890123LL), "%1234567890123");
  // Whole reals that do not fit keep their own precision's text.
  EXPECT_EQ(FormatUsing("####", 12345678.0f), "%1.234568E+07");
  EXPECT_EQ(FormatUsing("####", 9999999.0f), "%9999999");
  EXPECT_EQ(FormatUsing("####", -12345.0), "%-12345");
  EXPECT_EQ(FormatUsing("##.#", 1e16), "%1D+16");
  // The plus of the field is not carried over into the overflow text.
  EXPECT_EQ(FormatUsing("+##", 100.0f), "%100");
}

TEST(FormatUsingTest, SingleAndWholeValuesRoundAsTheirNumberTextReads) {
  // 1.00005f and 12.3455f lie just below the halves their text shows; the field rounds the
  // value as written, like the double overload does.
  EXPECT_EQ(FormatUsing("#####.####", 1.00005f), "    1.0001");
  EXPECT_EQ(FormatUsing("#####.###", 12.3455f), "   12.346");
  EXPECT_EQ(FormatUsing("###.####", 98.7654321f), " 98.7654");
  EXPECT_EQ(FormatUsing("####", 7), "   7");
  EXPECT_EQ(FormatUsing("####", -999), "-999");
  // A whole number gets the decimals the field asks for, filled with zeros.
  EXPECT_EQ(FormatUsing("+###.##", -3), "  -3.00");
  EXPECT_EQ(FormatUsing("####", 0), "   0");
  EXPECT_EQ(FormatUsing("##", -9), "-9");
}

TEST(FormatUsingTest, ValuesThatAreNotNumbersDoNotFit) {
  // Just the first character is pinned, which leaves the wording after the percent sign open.
  EXPECT_EQ(FormatUsing("####", std::numeric_limits<double>::infinity()).front(), '%');
  EXPECT_EQ(FormatUsing("##.#", std::nan("")).front(), '%');
}

TEST(FormatUsingTest, TextFieldsAreCutOrFilled) {
  struct Case {
    const char* format;
    const char* value;
    const char* text;
  } cases[] = {
      {"\\ \\", "OFF", "OFF"},
      {"\\ \\", "ON", "ON "},
      {"\\ \\", "", "   "},
      {"\\ \\", "YES!", "YES"},
      {"\\  \\", "AB", "AB  "},
      {"\\  \\", "ABCDEF", "ABCD"},
      {"\\       \\", "SAT.TLE", "SAT.TLE  "},
      {"\\       \\", "VERYLONGNAME", "VERYLONGN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatUsing(c.format, c.value), c.text) << c.format;
}

// Blanks, tabs and line ends are skipped even between digits. Reading stops at the first character
// that cannot continue the number and keeps what came before: -11606-4 stops at the second minus.
// An exponent letter without digits is dropped, so 3E is 3. Text with nothing to read gives 0,
// which cannot be told from a written zero.
TEST(ParseNumberTest, ReadsLikeTheElementColumns) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {" .00012345", 0.00012345},
      {"-11606-4", -11606},
      {"- 11606-4", -11606},
      {" 11606-4", 11606},
      {"1 2", 12},
      {"12.5.3", 12.5},
      {"+7", 7},
      {"-.5", -0.5},
      {"5.", 5},
      {"\t9\n8", 98},
      {"1.5E3", 1500},
      {"1.5e-3", 0.0015},
      {"2D2", 200},
      {"2d+2", 200},
      {"2 E - 2", 0.02},
      {"3E", 3},
      {"3E+", 3},
      {"3EX", 3},
      {"1E2E3", 100},
      {"1E2.5", 100},
      {"98.7654 deg", 98.7654},
      {"ABC", 0},
      {".", 0},
      {"-", 0},
      {"E5", 0},
      {"--5", 0},
      {"+-5", 0},
      {"12,34", 12},
      {" 15.72125391563537", 15.72125391563537},
      {"00025", 25},
      {"0.000000000000000000000000000001", 1e-30},
  };
  // This comparison allows a few units in the last place; the next test asks for the exact bits.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ParseNumberTest, ReadsTheNearestDoubleExactly) {
  // Short numbers are computed from their digits, long ones converted: both give the double
  // nearest the decimal value, bit for bit.
  const char* texts[] = {
      "0.1",     "15.72125391",       "9007199254740993",        ".0006703",         "-.00002182", "51.6416",
      "1.7E-22", "4.35E22",           "123456789012345",         "1234567890123456", "0.3E-5",     "12D3",
      "1E23",    "99999999999999.99", "2.2250738585072014E-308",
  };
  for (const char* text : texts) {
    std::string c_form = text;
    // strtod knows E as the exponent letter but not D. Without the change it would stop at the 12
    // of 12D3.
    for (char& ch : c_form) {
      if (ch == 'D') ch = 'E';
    }
    const double expected = std::strtod(c_form.c_str(), nullptr);
    const double read = ParseNumber(text);
    // Comparing the bytes catches a result that is off by one unit. 9007199254740993 is 2^53 + 1,
    // halfway between two doubles, and 2.2250738585072014E-308 is the smallest normal double, so
    // both put the rounding to the test.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << " read as " << read;
  }
}

// The range is judged by the value, not by the exponent as written: .001E312 is 1E309 and
// overflows, while 0.001E310 is 1E307 and can be read. The exponent of twenty digits is beyond a
// 64-bit integer and must not wrap round to a small one.
TEST(ParseNumberTest, OutOfRangeExponentsOverflowOrUnderflow) {
  EXPECT_EQ(ParseNumber("1E999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumber("-1D999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumber(".001E312"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumber("1E-999"), 0);
  EXPECT_EQ(ParseNumber("1000E-400"), 0);
  EXPECT_EQ(ParseNumber("1E99999999999999999999"), std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(ParseNumber("0.001E310"), 1e307);
}

// The column reading with its point in place gives exactly what ParseNumber gives, whether
// the column has the element form or falls back to the general reading.
TEST(ParseNumberTest, AColumnWithItsPointInPlaceReadsAsParseNumberDoes) {
  struct Case {
    const char* text;
    // Index of the expected point, counted from 0, which equals the number of characters before
    // it. It may lie past the end of the text, as 7 does for "12.5".
    std::size_t point;
  } cases[] = {
      {"15.54253", 2},
      {" 51.6416", 3},
      {"  0.0001", 3},
      {".0004239", 0},
      {".00001964", 0},
      {"98.", 2},
      {"   .5", 3},
      {"  .", 2},
      {"0.1", 1},
      {"123456789012345.", 15},
      // not the element form: the general reading
      {"-1.5", 2},
      {"1 .5", 2},
      {"15.5 ", 2},
      {"15.5x", 2},
      {"1.55", 2},
      {"", 0},
      {"12.5", 7},
      {".5E-3", 0},
      {"+.25", 1},
      {"1234567890123456.", 16},
  };
  for (const Case& c : cases) {
    // No tolerance here: both readings have to give the same double.
    EXPECT_EQ(ParseFixedPoint(c.text, c.point), ParseNumber(c.text)) << '"' << c.text << "\" " << c.point;
  }
  // Eight decimals, read at once: every decimal place holding each digit and the characters
  // next to the digits, reading as the general reading does.
  for (const std::string whole : {"15", "  ", " 1", "1234567"}) {
    for (std::size_t place = 0; place < 8; ++place) {
      // The slash and the colon stand directly before 0 and after 9 in ASCII, where a digit test
      // that is off by one would let them in. The last two bytes are negative where char is
      // signed.
      for (const char c : std::string("0123456789/:.+- a\x80\xff")) {
        std::string text = whole + ".72125391";
        // The 1 steps over the point. With "15" and place 0 the index is 3, so the character 0
        // turns 15.72125391 into 15.02125391.
        text[whole.size() + 1 + place] = c;
        EXPECT_EQ(ParseFixedPoint(text, whole.size()), ParseNumber(text)) << '"' << text << '"';
      }
    }
  }
  // Fixed values as well, because the comparisons above would also pass if both readings were
  // wrong in the same way.
  EXPECT_EQ(ParseFixedPoint(" 51.6416", 3), 51.6416);
  EXPECT_EQ(ParseFixedPoint(".0004239", 0), 0.0004239);
}

// Whole means that the number uses up the text, not that it is an integer: -5.5 qualifies and 5X
// does not. Blank text counts as whole although it has no digit; a bare sign, a bare point or an
// exponent letter without digits does not.
TEST(ParseNumberTest, WholeNumberAnswers) {
  struct Case {
    const char* text;
    bool whole;
  } cases[] = {
      {"", true},       {"   ", true},  {"5", true},       {" -5.5 ", true},    {"+.25", true}, {"1 2", true},
      {"1.5D-3", true}, {"7.", true},   {"5X", false},     {"ABC", false},      {"-", false},   {".", false},
      {"1E", false},    {"1E+", false}, {"12.5.3", false}, {"-11606-4", false}, {"+", false},   {"5,", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWholeNumber(c.text), c.whole) << '"' << c.text << '"';
}

// 2.5 gives 2 and 3.5 gives 4, where a "####" field would show 3 for the first. 4503599627370497
// is 2^52 + 1: doubles are one apart there, so adding 0.5 and taking the floor would move it to
// the next even number.
TEST(IntegerConversionTest, ToIntegerRoundsHalvesToEven) {
  struct Case {
    double value;
    long long integer;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {-3.5, -4},
      {2.4999, 2},
      {2.5001, 3},
      {-2.6, -3},
      {13.5, 14},
      {12.5, 12},
      {15.7, 16},
      {0, 0},
      {-0.0, 0},
      {1e15 + 0.5, 1000000000000000LL},
      {4503599627370497.0, 4503599627370497LL},
  };
  for (const Case& c : cases) EXPECT_EQ(ToInteger(c.value), c.integer) << c.value;
}

// Negative fractions are where this differs from a cast: -3.5 gives -4 and -0.001 gives -1, while
// a cast would cut them to -3 and 0.
TEST(IntegerConversionTest, FloorGoesDown) {
  struct Case {
    double value;
    long long integer;
  } cases[] = {
      {5.5, 5}, {5.0, 5}, {-3.5, -4}, {-3.0, -3}, {0.999, 0}, {-0.001, -1}, {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Floor(c.value), c.integer) << c.value;
}

TEST(IntegerConversionTest, AFieldReadsAsItsRoundedNumberWhateverItHolds) {
  for (const char* text : {"18", "020", "00", "999999999999999", "999999999999999999", " 18", "1 8", "-5", "2.5", "3.5",
                           "", "  ", "x", "1E3", "9999999999999999999"}) {
    // Eighteen nines become 1E18 on their way through a double, so an answer taken straight from
    // the digits would be one too low. Nineteen nines pass the top of long long and are held
    // there.
    EXPECT_EQ(WholeNumberOf(text), ToInteger(ParseNumber(text))) << text;
  }
  // A leading zero does not mean octal, which would give 16.
  EXPECT_EQ(WholeNumberOf("020"), 20);
}

// Casting a double outside the range of long long, or one that is not a number, is undefined in
// C++, so these inputs have to be settled before a cast.
TEST(IntegerConversionTest, ValuesBeyondTheIntegerRangeAreHeldAtItsEnds) {
  EXPECT_EQ(ToInteger(1e30), std::numeric_limits<long long>::max());
  EXPECT_EQ(ToInteger(-1e30), std::numeric_limits<long long>::min());
  EXPECT_EQ(Floor(-1e30), std::numeric_limits<long long>::min());
  EXPECT_EQ(ToInteger(std::nan("")), 0);
}

// A count that does not fit its field is shown whole, never as "%12345", up to the room the
// field has at its place; a page of numbers fills a shorter one to the widest.
TEST(CountField, AWiderCountGrowsToTheRightWithinItsRoom) {
  const struct {
    long long value;
    // The width the count may grow to, with 0 for no limit. Seven digits in a room of six come out
    // as asterisks.
    int room;
    const char* text;
  } cases[] = {
      {12, 0, "  12"},     {1000, 0, "1000"},     {12345, 0, "12345"},    {1000000, 0, "1000000"},
      {12345, 6, "12345"}, {123456, 6, "123456"}, {1000000, 6, "******"}, {7, 6, "   7"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountField("####", c.value, c.room), c.text) << c.value << " " << c.room;
  EXPECT_EQ(CountField("####", 999, 1000, 0), " 999");
  // The third argument is the widest value of the page. 50000 has five digits, so 999 keeps its
  // field of four and gets one blank after it.
  EXPECT_EQ(CountField("####", 999, 50000, 0), " 999 ");
  EXPECT_EQ(CountField("####", 10000, 50000, 0), "10000");
  // The room also caps the fill: 1000000 would ask for seven places, but with a room of six the
  // field of four gets just two blanks.
  EXPECT_EQ(CountField("####", 5, 1000000, 6), "   5  ");
}

}  // namespace
}  // namespace quarvo
