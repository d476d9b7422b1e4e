/*
 * Checks the code page 437 conversions at three levels: single characters to and from Unicode,
 * whole strings to and from UTF-8, and the decoding of one UTF-8 character. The first test takes
 * the character set through a round trip and the second pins chosen characters to known glyphs.
 * The later ones cover input without an exact form: a typed character falls back to a near one or
 * to -1, and the string conversion shows what it cannot convert as a question mark. The tests
 * share no state.
 */
#include "text/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quarvo {
namespace {

TEST(Cp437, EveryCharacterHasItsOwnGlyphAndComesBackFromIt) {
  std::set<char32_t> glyphs;
  // Starts at 1 because 0 shows as a blank, the glyph of character 32, and so cannot come back
  // from it.
  for (int c = 1; c < 256; ++c) {
    char32_t u = cp437::ToUnicode(static_cast<unsigned char>(c));
    EXPECT_TRUE(glyphs.insert(u).second) << "character " << c << " shares its glyph";
    EXPECT_EQ(cp437::FromUnicode(u), c) << "character " << c;
    std::string one(1, static_cast<char>(c));
    EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(one)), one) << "character " << c;
  }
  EXPECT_EQ(cp437::ToUnicode(0), U' ');  // NUL shows as a blank
}

TEST(Cp437, FrameDrawingAndControlGlyphsAreThePcOnes) {
  struct Case {
    unsigned char c;
    char32_t u;
  };
  for (const Case& k :
       {Case{196, U'\u2500'}, Case{179, U'\u2502'}, Case{218, U'\u250C'}, Case{191, U'\u2510'}, Case{192, U'\u2514'},
        Case{217, U'\u2518'}, Case{195, U'\u251C'}, Case{180, U'\u2524'}, Case{24, U'\u2191'},  Case{25, U'\u2193'},
        Case{26, U'\u2192'},  Case{27, U'\u2190'},  Case{17, U'\u25C4'},  Case{1, U'\u263A'},   Case{127, U'\u2302'},
        Case{128, U'\u00C7'}, Case{225, U'\u00DF'}, Case{230, U'\u00B5'}, Case{248, U'\u00B0'}, Case{254, U'\u25A0'},
        Case{255, U'\u00A0'}}) {
    EXPECT_EQ(cp437::ToUnicode(k.c), k.u) << "character " << int{k.c};
  }
  std::string frame = {cp437::kTopLeft, cp437::kHorizontal, cp437::kTopRight,   ' ',
                       cp437::kLeftTee, cp437::kRightTee,   cp437::kBottomLeft, cp437::kBottomRight,
                       cp437::kVertical};
  EXPECT_EQ(cp437::ToUtf8(frame), "┌─┐ ├┤└┘│");
  EXPECT_EQ(cp437::ToUtf8(std::string{cp437::kArrowUp, cp437::kArrowDown, cp437::kArrowRight, cp437::kPointerLeft}),
            "↑↓→◄");
}

TEST(Cp437, TypedCharactersOutsideTheCodePageBecomeTheirNearestCharacter) {
  struct Case {
    char32_t u;
    int c;
  };
  // The fallback runs one way: U+03B2 is accepted as 225, but 225 goes out as U+00DF. A result of
  // -1 means that there is no near character either.
  for (const Case& k : {Case{U'A', 'A'},       Case{U'\r', 13},      Case{U'\x7f', 127},     Case{U'\u2018', '\''},
                        Case{U'\u2019', '\''}, Case{U'\u201C', '"'}, Case{U'\u201D', '"'},   Case{U'\u2013', '-'},
                        Case{U'\u2014', '-'},  Case{U'\u2026', '.'}, Case{U'\u00E3', 'a'},   Case{U'\u00F5', 'o'},
                        Case{U'\u00C3', 'A'},  Case{U'\u00FD', 'y'}, Case{U'\u017E', 'z'},   Case{U'\u0161', 's'},
                        Case{U'\u010D', 'c'},  Case{U'\u0142', 'l'}, Case{U'\u0141', 'L'},   Case{U'\u00D8', 'O'},
                        Case{U'\u00A0', 255},  Case{U'\u00E9', 130}, Case{U'\u03B2', 225},   Case{U'\uFF21', 'A'},
                        Case{U'\u20AC', -1},   Case{U'\u4E2D', -1},  Case{U'\U0001F600', -1}}) {
    EXPECT_EQ(cp437::FromUnicode(k.u), k.c) << "U+" << std::hex << static_cast<int>(k.u);
  }
}

TEST(Cp437, Utf8TextWithoutACodePageFormBecomesQuestionMarks) {
  EXPECT_EQ(cp437::FromUtf8("São Paulo – “Ørsted”"), "Sao Paulo - \"Orsted\"");
  // The expected literal is split because C is a hexadecimal digit and would otherwise be taken
  // into the escape before it.
  EXPECT_EQ(cp437::FromUtf8("Müller °C"),
            "M\x81ller \xF8"
            "C");
  // One question mark stands for a whole character, not for each of its three bytes.
  EXPECT_EQ(cp437::FromUtf8("1€2中3"), "1?2?3");
  // Broken UTF-8: a stray continuation byte, a cut-off character, an overlong form and a
  // start byte followed by plain text.
  EXPECT_EQ(cp437::FromUtf8("a\x80z"), "a?z");
  EXPECT_EQ(cp437::FromUtf8("a\xE2\x94"), "a?");
  EXPECT_EQ(cp437::FromUtf8("\xC0\xAF"), "??");
  // The plain letter after the broken start byte must survive.
  EXPECT_EQ(cp437::FromUtf8("\xE2Q"), "?Q");
}

TEST(Cp437, DecodeUtf8TellsACutOffCharacterFromABrokenOne) {
  cp437::Utf8Char line = cp437::DecodeUtf8("\xE2\x94\x80x");
  EXPECT_TRUE(line.valid);
  EXPECT_EQ(line.code, U'\u2500');
  EXPECT_EQ(line.length, 3u);

  // Three of the four bytes have come and more could still complete the character, which is what
  // complete being false tells a caller.
  cp437::Utf8Char cut = cp437::DecodeUtf8("\xF0\x9F\x98");
  EXPECT_FALSE(cut.valid);
  EXPECT_FALSE(cut.complete);
  EXPECT_EQ(cut.length, 3u);

  // The length stops before the x, so decoding can go on with it.
  cp437::Utf8Char broken = cp437::DecodeUtf8("\xE2\x94x");
  EXPECT_FALSE(broken.valid);
  EXPECT_TRUE(broken.complete);
  EXPECT_EQ(broken.length, 2u);

  // ED followed by A0 would begin a surrogate, which UTF-8 does not allow, so just the first byte
  // is used up.
  cp437::Utf8Char surrogate = cp437::DecodeUtf8("\xED\xA0\x80");
  EXPECT_FALSE(surrogate.valid);
  EXPECT_EQ(surrogate.length, 1u);
}

}  // namespace
}  // namespace quarvo
